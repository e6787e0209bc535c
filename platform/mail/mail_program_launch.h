#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

// Starts the mail program and waits for it at most `patience`, while every
// window of the program goes on painting and the user's input is dropped.
// Ended in time: its exit code, or 1 when it could not start or crashed.
// Still running then: 0, as it holds the message in its composer; it goes on
// running on its own and is reaped when it ends, and stillRunning (if given)
// is set.
int launchMailProgram(const QString &program, const QStringList &arguments,
                      std::chrono::milliseconds patience, bool *stillRunning = nullptr);
