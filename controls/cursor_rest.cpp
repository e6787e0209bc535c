/*
 * Keeps one timer running against the application's input: each key, click, wheel turn or touch
 * restarts it, and when it runs out the cursor flash time of the whole application is set to 0
 * until the next input.
 */
#include "cursor_rest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

}  // namespace

CursorRest::CursorRest(std::chrono::milliseconds after) : after_(after)
{
    QCoreApplication::instance()->installEventFilter(this);
    timer_.start(int(after_.count()), this);
}

CursorRest::~CursorRest()
{
    // The flash time outlives this object, so a rest still on now would leave the cursors steady
    // for good.
    wake();
}

bool CursorRest::eventFilter(QObject *, QEvent *event)
{
    if (isInput(event->type())) {
        wake();
        timer_.start(int(after_.count()), this);
    }
    return false;
}

void CursorRest::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer_.timerId())
        return;
    timer_.stop();
    QStyleHints *hints = QGuiApplication::styleHints();
    // Read anew at each rest, so that wake puts back the pace in force just before it.
    desktopFlashTime_ = hints->cursorFlashTime();
    resting_ = true;
    // Every field's blink follows the pace as it changes.
    hints->setCursorFlashTime(0);
}

void CursorRest::wake()
{
    if (!resting_)
        return;
    resting_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime_);
}
