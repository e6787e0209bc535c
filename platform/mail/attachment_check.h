#pragma once

#include "mailto_uri.h"

// Whether the message's attachment, if it has one, is there for the mail
// program to read: a regular file that this program can open for reading,
// of any size. A file deleted since it was picked, a folder, a named pipe, a
// device or a file without read permission is not; a message without an
// attachment has nothing to check.
bool attachmentReadable(const MailtoMessage &message);
