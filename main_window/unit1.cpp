#include "unit1.h"

#include "contacts.h"
#include "content_area.h"
#include "desktop_services.h"
#include "document_chooser.h"
#include "failure_box.h"
#include "first_frame.h"
#include "fixed_size.h"
#include "form1_layout.h"
#include "form1_texts.h"
#include "group_data.h"
#include "group_name.h"
#include "header_icons.h"
#include "instance_check.h"
#include "join_form.h"
#include "keyboard_round.h"
#include "main_window_accessible.h"
#include "picture_places.h"
#include "sender_address.h"
#include "topic_menu.h"
#include "window_font.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <utility>

namespace {

// The controls whose mouse down moves the window.
constexpr const char *DragSurfaces[] = {"Image1", "Label0", "Image4", "Image5", "Label13", "Label14",
                                        "Memo1",  "Panel2", "Image24", "Memo2", "Panel1"};

// A handler of a part, as a control's handler.
template <class Part>
std::function<void()> call(Part &part, void (Part::*handler)())
{
    return [&part, handler] { (part.*handler)(); };
}

}  // namespace

TForm1::TForm1(DesktopServices &services, const QString &applicationTitle, const QString &programFile)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      services_(services),
      applicationTitle_(applicationTitle),
      controls_(buildFrame()),
      parts_(*controls_),
      bars_(parts_, state_),
      content_(services_, parts_, state_, bars_)
{
    FormCreate(programFile);
    makeParts();
    bindEvents();
    // What shows later (the lit icons, the text area, the join form, the
    // contacts) is built once the window is up; it joins the round at once,
    // and the menu and the stops come over it at the next Tab, so nothing
    // shown is drawn again now.
    afterFirstFrame(*this, [this] {
        controls_->buildAll();
        keyboard_->applyTabOrder();
    });
}

TForm1::~TForm1() = default;

TForm2 &TForm1::form2() { return icons_->history(); }
TForm3 &TForm1::form3() { return sender_->dialog(); }
TForm4 &TForm1::form4() { return chooser_->chooser(); }

std::unique_ptr<FormControls> TForm1::buildFrame()
{
    // Before a control's coming into being asks for the window's accessible face.
    installMainWindowAccessibility();
    setObjectName(QStringLiteral("Form1"));
    // The desktop (taskbar, window list) shows the application title; a
    // screen reader names the brochure.
    setWindowTitle(applicationTitle_);
    setAccessibleName(Form1Texts::WindowSpoken);
    setFont(windowFont());
    setCursor(Qt::SizeAllCursor);
    setFixedSize(PicturePlaces::MainWindow);
    keepFixedSize(*this);
    return std::make_unique<FormControls>(this, form1Layout());
}

void TForm1::FormCreate(const QString &programFile)
{
    if (InstanceCheck(services_, applicationTitle_)) {
        failureBox(services_, Form1Texts::SecondCopyMessage);
        services_.halt();
    }
    for (const Control &field : {parts_.Edit1, parts_.Edit2, parts_.Edit3})
        field.setCaption(QString());
    // The window opens on the first topic, the aims picture.
    static_assert(TopicTable::PictureTopic == TopicTable::First, "the window opens on its picture, the first topic");
    state_.HoverTopic = TopicTable::First;
    state_.CurrentTopic = TopicTable::First;
    bars_.placeAt(TopicTable::First);
    state_.View = ContentView::TopicPicture;
    content_.showContent();
    describeForScreenReaders();

    const qsizetype slash = programFile.lastIndexOf(u'/');
    state_.ProgramDir = programFile.left(slash + 1);
    if (!state_.ProgramDir.endsWith(u'/'))
        state_.ProgramDir += u'/';
}

// The single-instance test has let the start go on: the other windows come
// into being after the main window, with the parts that show them.
void TForm1::makeParts()
{
    icons_ = std::make_unique<HeaderIcons>(*this, services_, parts_);
    sender_ = std::make_unique<SenderAddress>(services_, state_);
    joinForm_ = std::make_unique<JoinForm>(*this, services_, parts_, state_, *sender_);
    contacts_ = std::make_unique<ContactsPanel>(services_, *sender_);
    chooser_ = std::make_unique<DocumentChooser>(*this, services_, state_);
    keyboard_ = std::make_unique<KeyboardRound>(
        *this, *controls_, state_, bars_,
        KeyboardRound::Actions{.choose = call(*this, &TForm1::Image9Click),
                               .showContacts = call(*this, &TForm1::ShowContacts),
                               .showHistory = call(*icons_, &HeaderIcons::Image23Click),
                               .exit = call(*icons_, &HeaderIcons::Image3Click)});
}

void TForm1::bindEvents()
{
    FormControls &c = *controls_;
    for (const char *surface : DragSurfaces)
        c.control(surface).onMouseDown([this](Qt::MouseButton button, QPoint pressedAt) { DragWindow(button, pressedAt); });

    HeaderIcons &icons = *icons_;
    JoinForm &join = *joinForm_;
    // The pointer over the background or the content area: the icons and the bars back to rest.
    for (const char *surface : {"Image1", "Image4", "Image5", "Memo1", "Panel2", "Memo2"})
        c.control(surface).onMouseMove(call(*this, &TForm1::ResetHover));
    const std::pair<const char *, std::function<void()>> moves[] = {
        {"Image2", call(icons, &HeaderIcons::Image2MouseMove)},  {"Image3", call(icons, &HeaderIcons::Image2MouseMove)},
        {"Image6", call(icons, &HeaderIcons::Image6MouseMove)},  {"Image8", call(icons, &HeaderIcons::Image8MouseMove)},
        {"Label0", call(icons, &HeaderIcons::Label0MouseMove)},  {"Label13", call(icons, &HeaderIcons::Label0MouseMove)},
        {"Label14", call(icons, &HeaderIcons::Label0MouseMove)}, {"Image9", call(bars_, &TopicBars::Image9MouseMove)},
        {"Image10", call(bars_, &TopicBars::Image10MouseMove)},  {"Panel1", call(*this, &TForm1::ShowContacts)},
    };
    for (const auto &[control, handler] : moves)
        c.control(control).onMouseMove(handler);

    const std::pair<const char *, std::function<void()>> clicks[] = {
        {"Image3", call(icons, &HeaderIcons::Image3Click)},
        {"Image7", call(*this, &TForm1::ShowContacts)},
        {"Image23", call(icons, &HeaderIcons::Image23Click)},
        {"Image9", call(*this, &TForm1::Image9Click)},
        {"Image10", call(*this, &TForm1::Image10Click)},
        {"SpeedButton14", call(*chooser_, &DocumentChooser::SpeedButton14Click)},
        {"SpeedButton7", call(join, &JoinForm::SpeedButton7Click)},
        {"SpeedButton8", call(join, &JoinForm::SpeedButton8Click)},
        {"SpeedButton10", call(join, &JoinForm::SpeedButton10Click)},
    };
    for (const auto &[control, handler] : clicks)
        c.control(control).onClick(handler);

    for (TopicNumber k = TopicTable::First; k <= TopicTable::Last; ++k) {
        // The menu's keyboard face follows the topic pointed at.
        c.control(TopicTable::barName(k)).onMouseMove([this, k] {
            bars_.MenuBarMouseMove(k);
            keyboard_->menu().sync();
        });
        c.control(TopicTable::captionName(k)).onMouseMove([this, k] {
            bars_.MenuCaptionMouseMove(k);
            keyboard_->menu().sync();
        });
        c.control(TopicTable::captionName(k)).onClick(call(*this, &TForm1::Image9Click));
    }
    for (std::size_t contact = 0; contact < Contacts.size(); ++contact) {
        c.control(contactMailButton(contact)).onClick([this, contact] { contacts_->ContactMailClick(contact); });
        c.control(contactSiteButton(contact)).onClick([this, contact] { contacts_->ContactSiteClick(contact); });
    }
}

void TForm1::DragWindow(Qt::MouseButton button, QPoint pressedAt)
{
    services_.moveWindow(this, button, pressedAt);
}

void TForm1::ResetHover()
{
    icons_->rest();
    bars_.rest();
}

// The view, in place of whatever panel was up.
void TForm1::switchTo(ContentView view)
{
    state_.View = view;
    state_.PanelOverText.reset();
    content_.showContent();
}

bool TForm1::ShowTopic(bool KeepCurrent)
{
    if (!KeepCurrent)
        state_.CurrentTopic = state_.HoverTopic;
    const TopicNumber topic = state_.CurrentTopic;
    const std::optional<TopicKind> kind = TopicTable::kind(topic);
    if (!kind)
        return true;
    bars_.markCurrent();
    describeForScreenReaders();
    switch (*kind) {
    case TopicKind::Picture:
        switchTo(ContentView::TopicPicture);
        return true;
    case TopicKind::Text:
        // The panel up stays over the text area until the text is in.
        state_.PanelOverText = state_.PanelUp();
        state_.View = ContentView::TopicText;
        content_.showContent();
        if (!content_.showTopicText(topic))
            return false;
        switchTo(ContentView::TopicText);
        return true;
    case TopicKind::JoinForm:
        switchTo(ContentView::JoinForm);
        joinForm_->reset();
        return true;
    }
    return true;
}

void TForm1::describeForScreenReaders()
{
    setAccessibleDescription(Form1Texts::windowDescription(GroupTexts::GroupName, TopicTable::title(state_.CurrentTopic)));
}

// The contacts over the backdrop: no topic, so the bars hide while they are up.
void TForm1::ShowContacts()
{
    switchTo(ContentView::ContactList);
    bars_.showContactsTitle();
    keyboard_->menu().sync();
}

void TForm1::Image9Click()
{
    // The heading names the topic shown, though no move over the bar may
    // have come to say which it is (a pointer that arrived without moving).
    if (ShowTopic(false))
        bars_.showSelection();
    keyboard_->menu().sync();
}

void TForm1::Image10Click()
{
    ShowTopic(true);
}

bool TForm1::focusNextPrevChild(bool next)
{
    return keyboard_->tab(next, [this, next] { return QWidget::focusNextPrevChild(next); });
}

void TForm1::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason)
        keyboard_->focusFirstTextField();
}

// The window back in front (a secondary window or a box closed): a screen
// reader hears again where the focus is, which Qt from 6.8 on does not tell
// it, the focus having never left the window. (Orca takes a second word of
// the same focus, from an older Qt, as one.)
void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 no longer reads a window's description as the window comes to
    // the front: at the first coming, the window tells it.
    if (!descriptionTold_) {
        descriptionTold_ = true;
        QAccessibleAnnouncementEvent told(this, accessibleDescription());
        QAccessible::updateAccessibility(&told);
    }
#endif
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused == this || focused->window() != this)
        return;
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
