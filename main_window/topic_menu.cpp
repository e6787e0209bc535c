#include "topic_menu.h"

#include "focus_frame.h"
#include "form1_texts.h"
#include "picture_places.h"
#include "topic_menu_accessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int BarWidth = PicturePlaces::MenuBar.width();
constexpr int BarHeight = PicturePlaces::MenuBar.height();
constexpr int FrameOutset = 1;  // the bars lie 2 pixels apart; the frame keeps to the gap

// The menu's area in the window: every bar with its frame.
QRect menuArea()
{
    const int top = *TopicTable::barTop(TopicTable::First) - FrameOutset;
    const int bottom = *TopicTable::barTop(TopicTable::Last) + BarHeight + FrameOutset;
    return QRect(TopicTable::BarLeft - FrameOutset, top, BarWidth + 2 * FrameOutset, bottom - top);
}

// The topic that many places from the given one, kept within the menu.
TopicNumber stepped(TopicNumber from, int by)
{
    return TopicNumber(std::clamp(from + by, int(TopicTable::First), int(TopicTable::Last)));
}

}  // namespace

TopicMenu::TopicMenu(QWidget *form, Model model, Actions actions)
    : QWidget(form), model_(std::move(model)), actions_(std::move(actions))
{
    // Before anything asks for the menu's accessible face, which is then kept.
    installTopicMenuAccessibility();
    setObjectName(QStringLiteral("Menu"));
    setAccessibleName(Form1Texts::MenuCaption);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(menuArea());
    heardHover_ = model_.hoverTopic();
    heardSelected_ = model_.selectionShown() ? model_.currentTopic() : 0;
}

TopicMenu::~TopicMenu() = default;

QRect TopicMenu::barRect(TopicNumber topic)
{
    const QRect bar(TopicTable::BarLeft, TopicTable::barTop(topic).value_or(0), BarWidth, BarHeight);
    return bar.translated(-menuArea().topLeft());
}

void TopicMenu::sync()
{
    // Only a shown frame follows the hover bar: a repaint of this layer would
    // repaint the whole menu under it at every pointer move.
    if (showsFocusFrame())
        update();
    const TopicNumber hover = model_.hoverTopic();
    if (hover != heardHover_) {
        heardHover_ = hover;
        if (hasFocus())
            announceFocus();
    }
    const TopicNumber selected = model_.selectionShown() ? model_.currentTopic() : 0;
    if (selected != heardSelected_) {
        const TopicNumber was = heardSelected_;
        heardSelected_ = selected;
        for (const auto &[topic, type] : {std::pair{was, QAccessible::SelectionRemove}, {selected, QAccessible::SelectionAdd}}) {
            if (!TopicTable::isTopic(topic))
                continue;
            QAccessibleEvent event(this, type);
            event.setChild(topic - TopicTable::First);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void TopicMenu::announceFocus()
{
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(model_.hoverTopic() - TopicTable::First);
    QAccessible::updateAccessibility(&event);
}

void TopicMenu::choose(TopicNumber topic)
{
    actions_.pointAt(topic);
    actions_.choose();
    sync();
}

void TopicMenu::paintEvent(QPaintEvent *)
{
    if (!showsFocusFrame())
        return;
    QPainter painter(this);
    drawFocusFrame(painter, barRect(model_.hoverTopic()).adjusted(-FrameOutset, -FrameOutset, FrameOutset, FrameOutset));
}

void TopicMenu::point(TopicNumber topic)
{
    keyboardMark_ = true;
    actions_.pointAt(topic);
    sync();
}

void TopicMenu::keyPressEvent(QKeyEvent *event)
{
    const TopicNumber hover = model_.hoverTopic();
    switch (event->key()) {
    case Qt::Key_Up:
        point(stepped(hover, -1));
        return;
    case Qt::Key_Down:
        point(stepped(hover, 1));
        return;
    case Qt::Key_Home:
        point(TopicTable::First);
        return;
    case Qt::Key_End:
        point(TopicTable::Last);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        keyboardMark_ = true;
        actions_.choose();
        sync();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TopicMenu::focusInEvent(QFocusEvent *event)
{
    // Reached by the keyboard, the menu starts on the topic on display; the
    // focus coming back with the window (a box closed) leaves the menu as it is.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        keyboardMark_ = true;
        actions_.pointAt(model_.currentTopic());
        heardHover_ = model_.hoverTopic();
    }
    update();
    QWidget::focusInEvent(event);
    // A screen reader hears the topic the menu stands on after the list itself.
    QMetaObject::invokeMethod(this, [this] {
        if (hasFocus())
            announceFocus();
    }, Qt::QueuedConnection);
}

void TopicMenu::focusOutEvent(QFocusEvent *event)
{
    // Focus leaving with the window (a box over it) keeps the mark for its return.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboardMark_ = false;
    update();
    QWidget::focusOutEvent(event);
}
