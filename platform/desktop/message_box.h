#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A modal box with one OK button, centred on the screen with its frame, that
// shows its text literally (never as markup) and returns when it is closed.
// It belongs to owner's window; with no owner it belongs to none.
void showMessageBox(const QString &caption, QMessageBox::Icon icon, const QString &text,
                    QWidget *owner);
