#pragma once

#include "mailto_uri.h"

// Hands the message to the reader's mail program, which opens its composer
// with it. 0: handed over; anything else: failure. starting (if given) tells
// whether the mail program was still on its way then: one that was not
// running yet keeps the hand-over waiting until its composer closes.
int handOverMail(const MailtoMessage &message, bool *starting = nullptr);
