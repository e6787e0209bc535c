/*
 * Lists the documents by title and opens the chosen one through the desktop services. The link
 * between title and file is the index alone: the titles fill the radio group in order, and the
 * chosen button's index picks the name from DocumentFiles. Label0 must hold the program folder
 * before the open button is pressed.
 */
#include "unit4.h"

#include "colour_names.h"
#include "document_list.h"
#include "failure_box.h"
#include "form4_texts.h"
#include "picture_places.h"
#include "radio_group_control.h"
#include "window_font.h"

#include <QEvent>

namespace {

using enum ControlKind;

// Keeps the order of DocumentTitles, on which the choice depends: the third title is item 2 and
// opens DocumentFiles[2].
QStringList documentTitles()
{
    QStringList titles;
    for (const char *title : DocumentTitles)
        titles << QString::fromUtf8(title);
    return titles;
}

const ControlSpec Form4Layout[] = {
    {.name = "Label100", .role = "heading: asks the reader to choose a document",
     .kind = Label, .place = {8, 0, 804, 36},
     .caption = Form4Texts::Heading, .font = tnr(32, Colour::Navy)},
    {.name = "Label0", .role = "program folder: hidden; the folder the documents are in",
     .kind = Label, .place = {816, 16}, .shown = false},
    {.name = "RadioGroup1", .role = "document list: the documents by title, one to choose",
     .kind = RadioGroup, .place = {8, 40, 841, 481}, .caption = Form4Texts::ListTitle,
     .font = tnr(19, Colour::Green), .pointer = Pointer::Hand, .items = documentTitles()},
    {.name = "SpeedButton1", .role = "open button: opens the chosen document",
     .kind = FlatButton, .place = {8, 528, 409, 22},
     .caption = Form4Texts::OpenCaption, .font = tnr(19, Colour::Navy), .pointer = Pointer::Hand},
    {.name = "SpeedButton2", .role = "leave button: closes the chooser",
     .kind = FlatButton, .place = {696, 528, 145, 22}, .caption = Form4Texts::LeaveCaption,
     .font = {.pixelSize = WindowFontPixelSize, .bold = false, .colour = std::nullopt, .family = WindowFontFamily}},
};

// With the empty icon path the base class sets no icon of its own on this window.
const WindowFrame Form4Frame = {"Form4", Form4Texts::Caption, {222, 251}, PicturePlaces::ChooserWindow, true, {}};

}  // namespace

TForm4::TForm4(DesktopServices &services)
    : SecondaryWindow(services, Form4Frame, Form4Layout),
      Label0(controls().control("Label0")),
      list_(controls().control("RadioGroup1"))
{
    controls().control("SpeedButton1").onClick([this] { SpeedButton1Click(); });
    controls().control("SpeedButton2").onClick([this] { close(); });
}

// Qt takes the keyboard's mark from a window as it shows and as it takes the
// focus; given back once the window is active, it holds.
void TForm4::changeEvent(QEvent *event)
{
    // The base class handles the event first, so the mark set below comes after its work.
    SecondaryWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && openedByKeyboard_
        && !testAttribute(Qt::WA_KeyboardFocusChange)) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        // The mark alone repaints nothing here, so the focused control is asked to draw itself
        // again; there may be none.
        if (QWidget *focused = focusWidget())
            focused->update();
    }
}

void TForm4::SpeedButton1Click()
{
    const int chosen = list_.as<RadioGroupControl>()->itemIndex();
    // No choice comes as -1, which must be caught before the cast below turns it into a huge
    // index.
    if (chosen < 0 || chosen >= DocumentCount) {
        failureBox(services_, Form4Texts::NothingChosenMessage);
        return;
    }
    const QString name = QString::fromUtf8(DocumentFiles[std::size_t(chosen)]);
    // The folder is joined as it stands, so Label0's caption has to end with a slash: "/app/"
    // gives "/app/text/" and the name.
    const QString path = Label0.caption() + QStringLiteral("text/") + name;
    // The message names the file without its folder. The chooser stays open whether or not the
    // document opened, so the reader can choose another.
    if (!services_.shellOpen(path, ShowMode::Hidden))
        failureBox(services_, Form4Texts::openFailedMessage(name));
}
