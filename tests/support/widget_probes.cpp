/*
 * Helpers that show a window and find the point where a test's pointer should act on a control.
 * Both pointOnTop() forms share one check and differ only in how a failure names the widgets. A
 * failure is recorded without stopping the test function, so the caller goes on with the point
 * returned.
 */
#include "widget_probes.h"

#include "controls_reader.h"

#include <QTest>
#include <QWidget>
#include <functional>

namespace {

QPoint checkedPointOnTop(QWidget &window, QWidget &control, QPoint at,
                         const std::function<QString(const QString &)> &named)
{
    // Only a negative x selects the middle. The window must be an ancestor of the control for
    // mapTo() to work.
    const QPoint point = control.mapTo(&window, at.x() < 0 ? control.rect().center() : at);
    QWidget *hit = window.childAt(point);
    // childAt() gives null where no child lies, which also fails and is reported as "nothing".
    if (hit != &control && !control.isAncestorOf(hit))
        QTest::qFail(qPrintable(QStringLiteral("%1 is not on top at %2,%3 (%4 is)")
                                    .arg(named(control.objectName())).arg(point.x()).arg(point.y())
                                    .arg(hit ? named(hit->objectName()) : QStringLiteral("nothing"))),
                     __FILE__, __LINE__);
    return point;
}

}  // namespace

void bringUp(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        QTest::qFail(qPrintable(QStringLiteral("%1 did not come up").arg(window.objectName())), __FILE__, __LINE__);
}

QPoint pointOnTop(QWidget &window, QWidget &control, QPoint at)
{
    return checkedPointOnTop(window, control, at, [](const QString &name) { return name; });
}

QPoint pointOnTop(QWidget &window, const ControlsReader &controls, const QString &name, QPoint at)
{
    return checkedPointOnTop(window, *controls.widget(name), at, [&controls](const QString &other) {
        // The widget on top may not be one of the window's named controls, so its role is looked
        // up only when names() has it.
        return controls.names().contains(other) ? controls.named(other) : other;
    });
}
