#include "widget_probes.h"

#include <QTest>
#include <QWidget>

void bringUp(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        QTest::qFail(qPrintable(QStringLiteral("%1 did not come up").arg(window.objectName())), __FILE__, __LINE__);
}

QPoint pointOnTop(QWidget &window, QWidget &control, QPoint at)
{
    const QPoint point = control.mapTo(&window, at.x() < 0 ? control.rect().center() : at);
    QWidget *hit = window.childAt(point);
    if (hit != &control && !control.isAncestorOf(hit))
        QTest::qFail(qPrintable(QStringLiteral("%1 is not on top at %2,%3 (%4 is)")
                                    .arg(control.objectName()).arg(point.x()).arg(point.y())
                                    .arg(hit ? hit->objectName() : QStringLiteral("nothing"))),
                     __FILE__, __LINE__);
    return point;
}
