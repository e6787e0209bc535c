#include "box_watcher.h"

#include "x_window_facts.h"

#include <QAccessible>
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

// The window manager may frame and place the box a little after it shows:
// its frame counts once it has stayed put for a while (at most a few seconds).
bool BoxWatcher::frameSettled(WId box)
{
    constexpr int steadyNeeded = 10;
    if (pollsLeft_ == 0)
        pollsLeft_ = 300 * qMax(1, qEnvironmentVariableIntValue("LIVORADA_TIMEOUT_SCALE"));
    const std::optional<QRect> frame = frameOnScreen(box);
    steadyPolls_ = frame == lastFrame_ ? steadyPolls_ + 1 : 0;
    lastFrame_ = frame;
    return steadyPolls_ >= steadyNeeded || --pollsLeft_ <= 0;
}

void BoxWatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
        return;
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    if (onX && !frameSettled(box->winId()))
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
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QLabel *>(label)))
            seen.readText = accessible->text(QAccessible::Name);
    }
    seen.modality = box->windowModality();
    seen.hasParent = box->parentWidget() != nullptr;
    seen.geometry = box->geometry();
    seen.screenArea = box->screen()->availableGeometry();
    if (onX) {
        seen.transientFor = transientFor(box->winId());
        seen.frameOnScreen = lastFrame_;
    }
    seen_ = seen;

    timer_.stop();
    // The click is delivered at once: a box that obeys it is hidden on return.
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        QTest::mouseClick(ok, Qt::LeftButton);
    closedByOk_ = !box->isVisible();
    if (!closedByOk_)
        box->done(QMessageBox::Cancel);
}
