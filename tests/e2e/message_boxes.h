#pragma once

// The program's message boxes as a reader meets them: found, read from the
// screen and closed; and whether the main window takes input again.
#include "program_session.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <optional>

// The error box for an address that fails the program's check.
QString badAddressText(const QString &address);

// The program's box texts break their lines with CR; a box shows LF.
QString shownLines(QString text);

// The program's boxes bear the titles "Error", "Information" and the
// program's own, which the main window has as well.
inline const QString AnyBoxTitle = QStringLiteral("(Error|Information|Livorada)");

// The visible windows with the title, the main window left out.
QStringList boxesTitled(const QString &titlePattern, const ProgramSession &program);

// Waits (bounded) until such a box shows; the last one found.
std::optional<QString> waitForBox(const QString &title, const ProgramSession &program, int timeoutMs = 10000);

// Gives the window the keyboard, through the window manager when there is one.
bool focusWindow(const QString &window);

// Presses the box's OK button with Return on the real keyboard and waits
// until the box is gone.
bool closeBox(const QString &box, const QString &titlePattern = AnyBoxTitle);

// Whether the box on the screen shows exactly the text, as plain text: its
// text area is compared, pixel for pixel, with a box of the same kind that
// this process draws off the screen (same Qt, style and fonts). A text read
// as markup, or any other text, looks different. On a mismatch both pictures
// go to the artefacts folder under the name given.
bool boxShowsText(const QString &box, QMessageBox::Icon icon, const QString &text, const QString &name);

// Whether the main window takes the pointer again, which it does only while
// no modal window of the program is up: the history icon lights under it.
bool mainWindowResponds(const ProgramSession &program);
