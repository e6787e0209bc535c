#pragma once

// Where the join form and the contacts panel lie on the main window, and
// clicks of the real pointer on them.
#include "program_session.h"

#include <QPoint>
#include <QRect>
#include <QString>

// A point of the main window clear of every control. Hover effects need a
// move onto a control, so the pointer goes here first: it may have been left
// over the same spot of the window before.
inline constexpr QPoint ClearOfControls{3, 448};

// The join form and the contacts panel lie at one place of the main window.
inline constexpr QPoint PanelOrigin{204, 112};
// White on either panel, free of their controls, where the first topic's
// picture (on show at the start) is tinted.
inline constexpr QPoint PanelWhiteSpot = PanelOrigin + QPoint(500, 117);
// The middle of a control given by its place on the panel.
inline QPoint onPanel(const QRect &control) { return PanelOrigin + control.center(); }

// A click of the real pointer at a point of the screen, and at a point of a
// window (its own area, without a frame).
void clickOnScreen(const ProgramSession &program, QPoint screenPoint);
void clickInWindow(const ProgramSession &program, const QString &window, QPoint windowPoint);
