#pragma once

#include <QMessageBox>
#include <QString>

// A modal box with one OK button, centred on the screen, that shows its text
// literally (never as markup) and returns when it is closed.
void showMessageBox(const QString &caption, QMessageBox::Icon icon, const QString &text);
