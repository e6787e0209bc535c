#include "box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

BoxWatcher::BoxWatcher()
{
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::poll);
    timer_.start(10);
}

void BoxWatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
        return;

    Seen seen;
    seen.caption = box->windowTitle();
    seen.icon = box->icon();
    for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (button->isVisible())
            seen.buttons << button->text().remove(QLatin1Char('&'));
    }
    if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        seen.shownText = label->text();
        seen.shownFormat = label->textFormat();
    }
    seen.modality = box->windowModality();
    seen.hasParent = box->parentWidget() != nullptr;
    seen.geometry = box->geometry();
    seen.screenArea = box->screen()->availableGeometry();
    seen_ = seen;

    timer_.stop();
    // The click is delivered at once: a box that obeys it is hidden on return.
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    closedByOk_ = !box->isVisible();
    if (!closedByOk_)
        box->done(QMessageBox::Cancel);
}
