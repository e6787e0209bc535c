#pragma once

#include <QPoint>
#include <QString>

class ControlsReader;
class QWidget;

// Brings a window of the program up as the program shows it, and fails the
// test when it does not come on the screen.
void bringUp(QWidget &window);

// The point of the window over the control's point `at` (its middle when `at`
// is left out). The control itself, or a part of it such as a text area's
// viewport, must lie on top there, as a real pointer would find it; otherwise
// the test fails, since it would be about another control.
QPoint pointOnTop(QWidget &window, QWidget &control, QPoint at = {-1, -1});
// The same for the window's control of that name; a failure names the
// controls by their roles.
QPoint pointOnTop(QWidget &window, const ControlsReader &controls, const QString &name, QPoint at = {-1, -1});
