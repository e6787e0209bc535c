#pragma once

#include "desktop_services.h"

// Stands in for the mail library's header while that library is not in the build.
int handOverMail(const MailMessage &message);
