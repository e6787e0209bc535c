#pragma once

#include "desktop_services.h"

// Stands in for the mail part's header while that part is not in the build.
int handOverMail(const MailMessage &message);
