#include "unit1.h"

#include "desktop_services.h"
#include "failure_box.h"
#include "first_frame.h"
#include "form1_layout.h"
#include "form1_texts.h"
#include "group_data.h"
#include "main_window_accessible.h"
#include "picture_places.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "window_font.h"

#include <QFileInfo>

namespace {

// The controls whose mouse down moves the window.
constexpr const char *DragSurfaces[] = {"Image1", "Label0", "Image4", "Image5", "Label13", "Label14",
                                        "Memo1",  "Panel2", "Image24", "Memo2", "Panel1"};

}  // namespace

TForm1::TForm1(DesktopServices &services, const QString &applicationTitle, const QString &programFile)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      services_(services),
      applicationTitle_(applicationTitle),
      controls_(buildFrame()),
      parts_(*controls_)
{
    bindEvents();
    FormCreate(programFile);
    setUpKeyboard();
    // What shows later (the lit icons, the text area, the join form, the
    // contacts) is built once the window is up; it joins the round at once,
    // and the menu and the stops come over it at the next Tab, so nothing
    // shown is drawn again now.
    afterFirstFrame(*this, [this] {
        controls_->buildAll();
        applyTabOrder();
    });
    // The single-instance test has let the start go on: the other windows
    // come into being after the main window.
    form2_ = std::make_unique<TForm2>(services_);
    form3_ = std::make_unique<TForm3>(services_);
    form4_ = std::make_unique<TForm4>(services_);
}

TForm1::~TForm1() = default;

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
    parts_.Image9.widget()->move(TopicTable::BarLeft, *TopicTable::barTop(1));
    parts_.Image10.widget()->move(TopicTable::BarLeft, *TopicTable::barTop(1));
    state_.HoverTopic = 1;
    state_.CurrentTopic = 1;
    parts_.Label13.setCaption(TopicTable::title(1));
    state_.View = ContentView::TopicPicture;
    showContent();

    const int slash = programFile.lastIndexOf(u'/');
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

void TForm1::bindEvents()
{
    FormControls &c = *controls_;
    for (const char *surface : DragSurfaces)
        c.control(surface).onMouseDown([this](Qt::MouseButton button, QPoint at) { DragWindow(button, at); });

    struct MoveBinding {
        const char *control;
        void (TForm1::*handler)();
    };
    const MoveBinding moves[] = {
        {"Image1", &TForm1::ResetHover},       {"Image4", &TForm1::ResetHover},
        {"Image5", &TForm1::ResetHover},       {"Memo1", &TForm1::ResetHover},
        {"Panel2", &TForm1::ResetHover},       {"Memo2", &TForm1::ResetHover},
        {"Image2", &TForm1::Image2MouseMove},  {"Image3", &TForm1::Image2MouseMove},
        {"Image6", &TForm1::Image6MouseMove},  {"Image8", &TForm1::Image8MouseMove},
        {"Label0", &TForm1::Label0MouseMove},  {"Label13", &TForm1::Label0MouseMove},
        {"Label14", &TForm1::Label0MouseMove}, {"Image9", &TForm1::Image9MouseMove},
        {"Image10", &TForm1::Image10MouseMove}, {"Panel1", &TForm1::ShowContacts},
    };
    for (const MoveBinding &binding : moves)
        c.control(binding.control).onMouseMove([this, h = binding.handler] { (this->*h)(); });

    const MoveBinding clicks[] = {
        {"Image3", &TForm1::Image3Click},         {"Image7", &TForm1::ShowContacts},
        {"Image23", &TForm1::Image23Click},       {"Image9", &TForm1::Image9Click},
        {"Image10", &TForm1::Image10Click},       {"SpeedButton14", &TForm1::SpeedButton14Click},
        {"SpeedButton7", &TForm1::SpeedButton7Click}, {"SpeedButton8", &TForm1::SpeedButton8Click},
        {"SpeedButton10", &TForm1::SpeedButton10Click},
    };
    for (const MoveBinding &binding : clicks)
        c.control(binding.control).onClick([this, h = binding.handler] { (this->*h)(); });

    for (TopicNumber k = TopicTable::First; k <= TopicTable::Last; ++k) {
        c.control(TopicTable::barName(k)).onMouseMove([this, k] { MenuBarMouseMove(k); });
        c.control(TopicTable::captionName(k)).onMouseMove([this, k] { MenuCaptionMouseMove(k); });
        c.control(TopicTable::captionName(k)).onClick([this] { Image9Click(); });
    }
    for (int contact = 0; contact < ContactCount; ++contact) {
        c.control(contactMailButton(contact)).onClick([this, contact] { ContactMailClick(contact); });
        c.control(contactSiteButton(contact)).onClick([this, contact] { ContactSiteClick(contact); });
    }
}

void TForm1::DragWindow(Qt::MouseButton button, QPoint pressedAt)
{
    services_.moveWindow(this, button, pressedAt);
}
