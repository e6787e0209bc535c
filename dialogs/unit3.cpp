#include "unit3.h"

#include "colour_names.h"
#include "form3_texts.h"
#include "picture_places.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

using enum ControlKind;

// Controls are looked up by the names given here, so a renamed entry needs the same change in the
// constructor. Label5 and Label6 have no caption in the table, as theirs are set while the program
// runs.
const ControlSpec Form3Layout[] = {
    {.name = "Image1", .role = "backdrop: the dialog's background picture",
     .kind = Picture, .place = {0, 0}, .picture = ":/assets/sender_backdrop.bmp"},
    {.name = "Label1", .role = "group name: the group's name along the top",
     .kind = Label, .place = {88, 8}, .caption = Form3Texts::GroupName,
     .font = tnr(19, Colour::Grey)},
    {.name = "Label3", .role = "recipient label: names the recipient's address",
     .kind = Label, .place = {56, 48}, .caption = Form3Texts::RecipientLabel, .font = tnrBold(19, Colour::Navy)},
    {.name = "Label5", .role = "recipient: the address written to, put on the clipboard",
     .kind = Label, .place = {220, 48}, .font = tnrBold(19, Colour::Blue), .pointer = Pointer::Drag,
     .hint = Form3Texts::RecipientHint},
    {.name = "Label4", .role = "clipboard note: tells that the recipient's address is on the clipboard",
     .kind = Label, .place = {56, 72}, .caption = Form3Texts::ClipboardNote,
     .font = tnrBold(19, Colour::Navy)},
    {.name = "Label2", .role = "address label: names the address field",
     .kind = Label, .place = {56, 106}, .caption = Form3Texts::AddressLabel, .font = tnrBold(19, Colour::Blue)},
    {.name = "Edit1", .role = "address field: the reader's own e-mail address",
     .kind = Edit, .place = {152, 104, 193, 29}, .font = tnr(19, Colour::Navy), .pointer = Pointer::IBeam,
     .hint = Form3Texts::AddressHint, .tabOrder = 0, .label = "Label2"},
    {.name = "SpeedButton1", .role = "send button: takes the address and closes the dialog",
     .kind = FlatButton, .place = {360, 102, 121, 30}, .caption = Form3Texts::SendCaption,
     .picture = ":/assets/mail.bmp", .font = tnrBold(16, Colour::Blue), .pointer = Pointer::Hand},
    {.name = "Label6", .role = "sent flag: hidden; reads \"YES\" once the send button was pressed",
     .kind = Label, .place = {480, 40}, .shown = false},
};

// The false leaves the minimise button out of the title bar.
const WindowFrame Form3Frame = {"Form3", Form3Texts::Caption, {236, 176}, PicturePlaces::SenderWindow,
                                false, ":/assets/icons/sender_window.png"};

}  // namespace

TForm3::TForm3(DesktopServices &services)
    : SecondaryWindow(services, Form3Frame, Form3Layout),
      Edit1(controls().control("Edit1")),
      Label5(controls().control("Label5")),
      Label6(controls().control("Label6")),
      Label3(controls().control("Label3"))
{
    controls().control("SpeedButton1").onClick([this] { SpeedButton1Click(); });
}

// Each showing starts in the address field, where Return sends as the send
// button does. A screen reader hears the recipient's line whole, its label
// with the address: apart, each is too short for a reader that speaks a
// dialog's longer texts as it opens.
void TForm3::showEvent(QShowEvent *event)
{
    SecondaryWindow::showEvent(event);
    const QString recipientLine = Form3Texts::RecipientLabel + Label5.caption();
    Label3.widget()->setAccessibleName(recipientLine);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 speaks a dialog that comes to the front before its field is
    // focused by its name and description alone, at times before it has met
    // the dialog's labels: the description tells the same lines. (Orca 43
    // reads the labels every time, and would hear them twice.)
    setAccessibleDescription(Form3Texts::GroupName + QStringLiteral(". ") + recipientLine + u' ' + Form3Texts::ClipboardNote);
#endif
    Edit1.widget()->setFocus(Qt::OtherFocusReason);
}

// The field leaves Return to its window.
void TForm3::keyPressEvent(QKeyEvent *event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && focusWidget() == Edit1.widget()) {
        SpeedButton1Click();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

// The address is neither read nor checked here; it stays in Edit1. Nothing in this class clears
// the flag either, and the window lives on between showings, so "YES" remains until the caption is
// set anew.
void TForm3::SpeedButton1Click()
{
    Label6.setCaption(QStringLiteral("YES"));
    close();
}
