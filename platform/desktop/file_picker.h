#pragma once

#include <QString>
#include <optional>

class QWidget;

// Asks the reader for an existing file with Qt's own file dialog, modal over
// owner's window (if any). The full path of the file, or nothing when cancelled.
// The dialog opens in the current folder, later where the reader left it.
std::optional<QString> pickExistingFile(QWidget *owner);
