#include "unit1.h"

#include "announcer.h"
#include "focus_stop.h"
#include "form1_layout.h"
#include "form1_texts.h"
#include "group_data.h"
#include "topic_menu.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

// The main window by keyboard: Tab goes round the menu, the chooser's
// button, the header icons and whatever the content area shows. The mouse
// works the window exactly as without these: they let the pointer through
// and draw nothing until the keyboard brings the focus to them.

namespace {

// A header icon as the keyboard reaches it: its lit picture, whose click is
// the icon's action and whose hint names it.
struct HeaderIconKey {
    const char *name;
    const char *litPicture;
    void (TForm1::*action)();
};

}  // namespace

void TForm1::setUpKeyboard()
{
    menu_ = new TopicMenu(this,
                          {.hoverTopic = [this] { return state_.HoverTopic; },
                           .currentTopic = [this] { return state_.CurrentTopic; },
                           .selectionShown = [this] { return parts_.Image10.isShown(); }},
                          {.pointAt = [this](TopicNumber topic) { MenuKeyPoint(topic); },
                           .choose = [this] { MenuKeyChoose(); }});
    announcer_ = new Announcer(this);
    const HeaderIconKey icons[] = {
        {"ContactsIcon", "Image7", &TForm1::ContactsKey},
        {"HistoryIcon", "Image23", &TForm1::Image23Click},
        {"ExitIcon", "Image3", &TForm1::Image3Click},
    };
    for (const HeaderIconKey &icon : icons) {
        const Control lit = controls_->control(icon.litPicture);
        auto *stop = new FocusStop(this, QString::fromLatin1(icon.name), lit.place(), lit.spec().hint.trimmed());
        connect(stop, &QAbstractButton::clicked, this, [this, action = icon.action] { (this->*action)(); });
        keyboardRound_ << stop->objectName();
    }
    keyboardRound_.prepend(QStringLiteral("SpeedButton14"));
    keyboardRound_ << QStringLiteral("Memo1");
    for (const char *joinFormControl : {"Edit1", "Edit2", "Edit3", "Memo2", "SpeedButton8", "SpeedButton7", "SpeedButton10"})
        keyboardRound_ << QString::fromLatin1(joinFormControl);
    for (int contact = 0; contact < ContactCount; ++contact)
        keyboardRound_ << contactMailButton(contact) << contactSiteButton(contact);
    applyKeyboardRound();
    // At start the window itself holds the focus, so nothing shows it until
    // the first Tab brings it to the menu.
    setFocus(Qt::OtherFocusReason);
}

// The round in its order, over the controls there are so far; the ones built
// later join it at the next Tab.
void TForm1::applyKeyboardRound()
{
    applyTabOrder();
    raiseFocusOverlays();
}

void TForm1::applyTabOrder()
{
    QWidget *previous = menu_;
    for (const QString &name : keyboardRound_) {
        QWidget *next = roundStop(name);
        if (!next)
            continue;
        setTabOrder(previous, next);
        previous = next;
    }
}

// The menu and the stops are drawn over every control, though they draw
// nothing until focused; only Tab focuses them, so controls built later lie
// over them until the next Tab (raising a shown widget repaints it).
void TForm1::raiseFocusOverlays()
{
    menu_->raise();
    for (QObject *child : children()) {
        if (auto *stop = qobject_cast<FocusStop *>(child))
            stop->raise();
    }
}

// A stop of the round: a stop of the keyboard's own, or a control of the
// layout once built (a name the layout lacks stops the start, as the round
// is first set up there).
QWidget *TForm1::roundStop(const QString &name) const
{
    if (auto *stop = findChild<FocusStop *>(name, Qt::FindDirectChildrenOnly))
        return stop;
    return controls_->control(name).builtWidget();
}

bool TForm1::focusNextPrevChild(bool next)
{
    applyKeyboardRound();
    QWidget *from = QApplication::focusWidget();
    if (from && !from->isVisibleTo(this))
        return passFocusFromHidden(from);
    return QWidget::focusNextPrevChild(next);
}

// The text fields of the round, in its order.
QList<QWidget *> TForm1::textFields() const
{
    QList<QWidget *> fields;
    for (const QString &name : keyboardRound_) {
        QWidget *control = roundStop(name);
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control))
            fields << control;
    }
    return fields;
}

// A text field that hides with the focus (its topic gave way to another)
// hands it on to the next text field on show, as it would with no keyboard
// round: never to the menu, an icon or a button, which would then show the
// focus to a reader who never touched the keyboard.
bool TForm1::passFocusFromHidden(QWidget *from)
{
    const QList<QWidget *> fields = textFields();
    const qsizetype at = fields.indexOf(from);
    for (qsizetype step = 1; step < fields.size(); ++step) {
        QWidget *field = fields[(at + step) % fields.size()];
        if (field->isVisibleTo(this)) {
            field->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

// The window coming to the front with no control focused gives the focus to
// the first text field on show, if any, so that typing goes there; the
// keyboard's own stops are reached by Tab alone.
void TForm1::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason)
        return;
    for (QWidget *field : textFields()) {
        if (field->isVisibleTo(this)) {
            field->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

// Enter in the menu shows the topic as a click on its bar would, and a
// screen reader hears which, and what follows it, the focus staying in the menu.
void TForm1::MenuKeyChoose()
{
    Image9Click();
    if (!parts_.Image10.isShown())
        return;
    const TopicNumber topic = state_.CurrentTopic;
    const TopicKind kind = TopicTable::kind(topic).value_or(TopicKind::Text);
    const QString &follows = kind == TopicKind::Picture    ? Form1Texts::PictureFollows
                             : kind == TopicKind::JoinForm ? Form1Texts::FormFollows
                                                           : Form1Texts::TextFollows;
    announcer_->announce(Form1Texts::topicShownAnnouncement(TopicTable::title(topic), follows));
}

// Enter on the contacts icon shows them, and a screen reader hears the first
// of them, the focus staying on the icon.
void TForm1::ContactsKey()
{
    ShowContacts();
    announcer_->announce(Form1Texts::contactsShownAnnouncement(Contacts[0].name, Contacts[0].mail));
}

// Up, Down, Home and End in the menu: the hover bar goes there and shows,
// and the heading previews the title, as with the pointer over the caption.
void TForm1::MenuKeyPoint(TopicNumber topic)
{
    MenuBarMouseMove(topic);
    ShowHoverTitle();
}
