#include "unit1.h"

#include "contacts.h"
#include "desktop_services.h"
#include "document_chooser.h"
#include "failure_box.h"
#include "first_frame.h"
#include "form1_layout.h"
#include "form1_texts.h"
#include "group_data.h"
#include "header_icons.h"
#include "join_form.h"
#include "keyboard_round.h"
#include "main_window_accessible.h"
#include "picture_places.h"
#include "sender_address.h"
#include "text_area_text.h"
#include "topic_menu.h"
#include "topic_text.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "window_font.h"

#include <QFocusEvent>
#include <QPlainTextEdit>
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
      bars_(parts_, state_, [this] { keyboard_->menu().sync(); })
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
    // The desktop (taskbar, window list) shows the application title.
    setWindowTitle(applicationTitle_);
    setFont(windowFont());
    setCursor(Qt::SizeAllCursor);
    setFixedSize(PicturePlaces::MainWindow);
    return std::make_unique<FormControls>(this, form1Layout());
}

void TForm1::FormCreate(const QString &programFile)
{
    if (InstanceCheck()) {
        failureBox(services_, Form1Texts::SecondCopyMessage);
        services_.halt();
    }
    for (const Control &field : {parts_.Edit1, parts_.Edit2, parts_.Edit3})
        field.setCaption(QString());
    state_.HoverTopic = 1;
    state_.CurrentTopic = 1;
    bars_.placeAt(1);
    state_.View = ContentView::TopicPicture;
    showContent();

    const qsizetype slash = programFile.lastIndexOf(u'/');
    state_.ProgramDir = programFile.left(slash + 1);
    if (!state_.ProgramDir.endsWith(u'/'))
        state_.ProgramDir += u'/';
}

// True when another copy of this program already has its application window
// up, bearing our title: another program's window of that title (a file
// manager's showing a folder so named) is none. A title that is not there (a
// program file named ".x") names no running copy.
bool TForm1::InstanceCheck()
{
    if (applicationTitle_.isEmpty())
        return false;
    for (const TopLevelWindow &window : services_.topLevelWindows()) {
        if (window.isOwn || window.hasOwner)
            continue;
        if (window.isProgramWindow && window.title == applicationTitle_)
            return true;
    }
    return false;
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
        c.onMouseDown(surface, [this](Qt::MouseButton button, QPoint pressedAt) { DragWindow(button, pressedAt); });

    HeaderIcons &icons = *icons_;
    JoinForm &join = *joinForm_;
    const std::pair<const char *, std::function<void()>> moves[] = {
        {"Image1", call(*this, &TForm1::ResetHover)},   {"Image4", call(*this, &TForm1::ResetHover)},
        {"Image5", call(*this, &TForm1::ResetHover)},   {"Memo1", call(*this, &TForm1::ResetHover)},
        {"Panel2", call(*this, &TForm1::ResetHover)},   {"Memo2", call(*this, &TForm1::ResetHover)},
        {"Image2", call(icons, &HeaderIcons::Image2MouseMove)},  {"Image3", call(icons, &HeaderIcons::Image2MouseMove)},
        {"Image6", call(icons, &HeaderIcons::Image6MouseMove)},  {"Image8", call(icons, &HeaderIcons::Image8MouseMove)},
        {"Label0", call(icons, &HeaderIcons::Label0MouseMove)},  {"Label13", call(icons, &HeaderIcons::Label0MouseMove)},
        {"Label14", call(icons, &HeaderIcons::Label0MouseMove)}, {"Image9", call(bars_, &TopicBars::Image9MouseMove)},
        {"Image10", call(bars_, &TopicBars::Image10MouseMove)},  {"Panel1", call(*this, &TForm1::ShowContacts)},
    };
    for (const auto &[control, handler] : moves)
        c.onMouseMove(control, handler);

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
        c.onClick(control, handler);

    for (TopicNumber k = TopicTable::First; k <= TopicTable::Last; ++k) {
        c.onMouseMove(TopicTable::barName(k), [this, k] { bars_.MenuBarMouseMove(k); });
        c.onMouseMove(TopicTable::captionName(k), [this, k] { bars_.MenuCaptionMouseMove(k); });
        c.onClick(TopicTable::captionName(k), call(*this, &TForm1::Image9Click));
    }
    for (std::size_t contact = 0; contact < Contacts.size(); ++contact) {
        c.onClick(contactMailButton(contact), [this, contact] { contacts_->ContactMailClick(contact); });
        c.onClick(contactSiteButton(contact), [this, contact] { contacts_->ContactSiteClick(contact); });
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

// The one place the content area is switched. The controls go in one order
// for every view, so that a text field losing the focus as it hides hands it
// on the same way whatever came before.
void TForm1::showContent()
{
    const ContentView view = state_.View;
    if (view == ContentView::Contacts)
        bars_.hideBars();
    const std::pair<const Control &, bool> surfaces[] = {
        {parts_.Image4, view == ContentView::TopicPicture},
        {parts_.Image5, view == ContentView::JoinForm || view == ContentView::Contacts},
        {parts_.Memo1, view == ContentView::TopicText},
        {parts_.Panel1, state_.PanelUp() == ContentView::Contacts},
        {parts_.Panel2, state_.PanelUp() == ContentView::JoinForm},
    };
    for (const auto &[surface, shown] : surfaces)
        surface.setShown(shown);
}

// The view, in place of whatever panel was up.
void TForm1::switchTo(ContentView view)
{
    state_.View = view;
    state_.PanelOverText.reset();
    showContent();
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
    switch (*kind) {
    case TopicKind::Picture:
        switchTo(ContentView::TopicPicture);
        return true;
    case TopicKind::Text:
        // The panel up stays over the text area until the text is in.
        state_.PanelOverText = state_.PanelUp();
        state_.View = ContentView::TopicText;
        showContent();
        if (!showTopicText(topic))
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

// Reads the topic's file into the text area; a file that cannot be read
// leaves the area empty and goes to the error report.
bool TForm1::showTopicText(TopicNumber topic)
{
    auto *memo = parts_.Memo1.as<QPlainTextEdit>();
    memo->clear();
    const TopicText text = readTopicText(state_.ProgramDir + TopicTable::textFile(topic));
    if (!text.read) {
        services_.reportError(text.failure);
        return false;
    }
    setTextAreaText(*memo, text.text);
    return true;
}

// The contacts over the backdrop: no topic, so the bars hide while they are up.
void TForm1::ShowContacts()
{
    switchTo(ContentView::Contacts);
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
    return keyboard_->tab([this, next] { return QWidget::focusNextPrevChild(next); });
}

void TForm1::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason)
        keyboard_->focusFirstTextField();
}
