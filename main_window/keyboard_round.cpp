#include "keyboard_round.h"

#include "announcer.h"
#include "focus_stop.h"
#include "form1_layout.h"
#include "form_controls.h"
#include "form1_texts.h"
#include "group_data.h"
#include "picture_words.h"
#include "topic_bars.h"
#include "topic_menu.h"
#include "unit1_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

KeyboardRound::KeyboardRound(QWidget &form, FormControls &controls, const Unit1State &state, TopicBars &bars,
                             Actions actions)
    : form_(form), controls_(controls), state_(state), bars_(bars), actions_(std::move(actions))
{
    menu_ = new TopicMenu(&form_,
                          {.hoverTopic = [this] { return state_.HoverTopic; },
                           .currentTopic = [this] { return state_.CurrentTopic; },
                           .selectionShown = [this] { return state_.SelectionBarShown; }},
                          {.pointAt = [this](TopicNumber topic) { MenuKeyPoint(topic); },
                           .choose = [this] { MenuKeyChoose(); }});
    announcer_ = new Announcer(&form_);
    // A header icon as the keyboard reaches it: its lit picture, whose click
    // is the icon's action and whose hint names it.
    const struct {
        const char *name;
        const char *litPicture;
        std::function<void()> action;
    } icons[] = {
        {"ContactsIcon", "Image7", [this] { ContactsKey(); }},
        {"HistoryIcon", "Image23", actions_.showHistory},
        {"ExitIcon", "Image3", actions_.exit},
    };
    // What the content area shows comes first after the menu, in the order
    // of its views (one shows at a time), then the header: the chooser's
    // button and the icons.
    round_ << QStringLiteral("Image4") << QStringLiteral("Memo1");
    for (const char *joinFormControl : {"Edit1", "Edit2", "Edit3", "Memo2", "SpeedButton8", "SpeedButton7", "SpeedButton10"})
        round_ << QString::fromLatin1(joinFormControl);
    for (std::size_t contact = 0; contact < Contacts.size(); ++contact)
        round_ << contactMailButton(contact) << contactSiteButton(contact);
    round_ << QStringLiteral("SpeedButton14");
    for (const auto &icon : icons) {
        auto *stop = new FocusStop(&form_, QString::fromLatin1(icon.name), controls_.control(icon.litPicture).place(),
                                   controls_.control(icon.litPicture).spec().hint.trimmed());
        QObject::connect(stop, &QAbstractButton::clicked, &form_, icon.action);
        round_ << stop->objectName();
    }
    applyKeyboardRound();
    // At start the window itself holds the focus, so nothing shows it until
    // the first Tab brings it to the menu.
    form_.setFocus(Qt::OtherFocusReason);
}

// The round in its order, over the controls there are so far; the ones built
// later join it at the next Tab.
void KeyboardRound::applyKeyboardRound()
{
    applyTabOrder();
    raiseFocusOverlays();
}

void KeyboardRound::applyTabOrder()
{
    QWidget *previous = menu_;
    for (const QString &name : round_) {
        QWidget *next = roundStop(name);
        if (!next)
            continue;
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// The menu and the stops are drawn over every control, though they draw
// nothing until focused; only Tab focuses them, so controls built later lie
// over them until the next Tab (raising a shown widget repaints it).
void KeyboardRound::raiseFocusOverlays()
{
    menu_->raise();
    for (QObject *child : form_.children()) {
        if (auto *stop = qobject_cast<FocusStop *>(child))
            stop->raise();
    }
}

// A stop of the round: a stop of the keyboard's own, or a control of the
// layout once built (a name the layout lacks stops the start, as the round
// is first set up there).
QWidget *KeyboardRound::roundStop(const QString &name) const
{
    if (auto *stop = form_.findChild<FocusStop *>(name, Qt::FindDirectChildrenOnly))
        return stop;
    return controls_.control(name).builtWidget();
}

bool KeyboardRound::tab(bool forward, const std::function<bool()> &moveOn)
{
    applyKeyboardRound();
    QWidget *from = QApplication::focusWidget();
    if (from && !from->isVisibleTo(&form_))
        return passFocusFromHidden(from);
    const QString announced = std::exchange(announcedNext_, QString());
    QWidget *next = forward && from == announcedFrom_ && !announced.isEmpty() ? roundStop(announced) : nullptr;
    if (next && next->isVisibleTo(&form_)) {
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return moveOn();
}

// After an announcement the next Tab goes to what it told of, from where the
// focus stayed.
void KeyboardRound::announce(const QString &message, const QString &nextStop)
{
    announcer_->announce(message);
    announcedFrom_ = QApplication::focusWidget();
    announcedNext_ = nextStop;
}

// The text fields of the round, in its order.
QList<QWidget *> KeyboardRound::textFields() const
{
    QList<QWidget *> fields;
    for (const QString &name : round_) {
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
bool KeyboardRound::passFocusFromHidden(QWidget *from)
{
    const QList<QWidget *> fields = textFields();
    const qsizetype at = fields.indexOf(from);
    for (qsizetype step = 1; step < fields.size(); ++step) {
        QWidget *field = fields[(at + step) % fields.size()];
        if (field->isVisibleTo(&form_)) {
            field->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

// The window coming to the front with no control focused gives the focus to
// the first text field on show, if any, so that typing goes there; the
// keyboard's own stops are reached by Tab alone.
void KeyboardRound::focusFirstTextField()
{
    for (QWidget *field : textFields()) {
        if (field->isVisibleTo(&form_)) {
            field->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
    }
}

// Enter in the menu shows the topic as a click on its bar would, and a
// screen reader hears which, and what follows it, the focus staying in the menu.
void KeyboardRound::MenuKeyChoose()
{
    actions_.choose();
    if (!state_.SelectionBarShown)
        return;
    const TopicNumber topic = state_.CurrentTopic;
    const TopicKind kind = TopicTable::kind(topic).value_or(TopicKind::Text);
    const QString title = TopicTable::title(topic);
    if (kind == TopicKind::Picture) {
        const QStringList aims(PictureWords::Aims.begin(), PictureWords::Aims.end());
        announce(Form1Texts::pictureShownAnnouncement(title, aims), QStringLiteral("Image4"));
        return;
    }
    if (kind == TopicKind::JoinForm) {
        announce(Form1Texts::topicShownAnnouncement(title, Form1Texts::FormFollows), QStringLiteral("Edit1"));
    } else {
        announce(Form1Texts::topicShownAnnouncement(title, Form1Texts::TextFollows), QStringLiteral("Memo1"));
    }
}

// Enter on the contacts icon shows them, and a screen reader hears the first
// of them, the focus staying on the icon.
void KeyboardRound::ContactsKey()
{
    actions_.showContacts();
    announce(Form1Texts::contactsShownAnnouncement(Contacts[0].name, Contacts[0].mail), contactMailButton(0));
}

// Up, Down, Home and End in the menu: the hover bar goes there and shows,
// and the heading previews the title, as with the pointer over the caption.
void KeyboardRound::MenuKeyPoint(TopicNumber topic)
{
    bars_.MenuBarMouseMove(topic);
    bars_.ShowHoverTitle();
}
