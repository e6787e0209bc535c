#pragma once

#include "mailto_uri.h"

// Hands the message to the reader's mail program, which opens its composer
// with it. 0: handed over; anything else: failure.
int handOverMail(const MailtoMessage &message);
