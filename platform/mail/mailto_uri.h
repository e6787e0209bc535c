#pragma once

#include "desktop_services.h"

#include <QString>
#include <optional>

// What the mail program is handed: one recipient, a subject, a body whose
// lines are joined by CR LF, and at most one attachment.
struct MailtoMessage {
    QString recipient;
    QString subject;
    QString body;
    std::optional<QString> attachment;
};

// The message the mail program is handed for the program's message: the same
// fields, with the attachment its stored path stands for (see attachmentFor).
MailtoMessage mailtoMessageFor(const MailMessage &message);

// The one mailto: address that carries a whole message to the mail program.
// Every field is percent-encoded as UTF-8, all but the unreserved characters
// (A-Z a-z 0-9 - . _ ~; and @ in the recipient), so no launcher on the way
// can read a separator, a quote, a backslash or a line break into it. The
// attachment goes as its attachmentUrl.
QString mailtoUri(const MailtoMessage &message);

// How the attachment is named to the mail program: a path from the root as a
// file: URL, its bytes percent-encoded but for the unreserved characters and
// '/'. xdg-email hands Thunderbird the attachment decoded once, inside
// -compose "...,attachment='...'", which Thunderbird splits at every comma;
// the URL keeps commas, quotes, blanks and '%' encoded there, and Thunderbird,
// Claws Mail and Evolution all read a file: URL as the file. Any other path
// (it names no file from the root) goes as it is.
QString attachmentUrl(const QString &path);

// Whether the message's mailto: address can be handed over at all: it goes
// to the mail program as one argument, and Linux takes none longer than 32
// pages with its closing NUL (MAX_ARG_STRLEN, 128 KiB on 4 KiB pages).
bool canHandOver(const MailtoMessage &message);

// The attachment a stored path stands for: none when the path is empty once
// blanks and control characters are trimmed off both ends, otherwise the
// stored path exactly as it is.
std::optional<QString> attachmentFor(const QString &storedPath);
