#pragma once

#include <QString>

// What handing a target to the desktop gives back: above 32 accepted, else the
// reason it was refused.
inline constexpr int shellOpenRefusedAtMost = 32;
inline constexpr int shellOpenAccepted = 42;
inline constexpr int shellOpenFileNotFound = 2;
inline constexpr int shellOpenNoHandler = 31;  // and any other refusal

// Hands a URI with a scheme ("http://www.example.ru") or a document path to the
// handler the desktop has registered for it, through GIO, without a shell and
// without waiting for the handler. A path without a leading "/" is taken as
// relative to the current folder.
int openWithDesktopHandler(const QString &target);
