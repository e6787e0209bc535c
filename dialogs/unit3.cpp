#include "unit3.h"

#include "colour_names.h"
#include "form3_texts.h"
#include "picture_places.h"

namespace {

using enum ControlKind;

const ControlSpec Form3Layout[] = {
    {.name = "Image1", .kind = Picture, .place = {0, 0}, .picture = ":/assets/sender_backdrop.bmp"},
    {.name = "Label1", .kind = Label, .place = {88, 8}, .caption = Form3Texts::GroupName,
     .font = tnr(19, Colour::Grey)},
    {.name = "Label3", .kind = Label, .place = {56, 48}, .caption = Form3Texts::RecipientLabel, .font = tnrBold(19, Colour::Navy)},
    {.name = "Label5", .kind = Label, .place = {220, 48}, .font = tnrBold(19, Colour::Blue), .pointer = Pointer::Drag,
     .hint = Form3Texts::RecipientHint},
    {.name = "Label4", .kind = Label, .place = {56, 72}, .caption = Form3Texts::ClipboardNote,
     .font = tnrBold(19, Colour::Navy)},
    {.name = "Label2", .kind = Label, .place = {56, 106}, .caption = Form3Texts::AddressLabel, .font = tnrBold(19, Colour::Blue)},
    {.name = "Edit1", .kind = Edit, .place = {152, 104, 193, 29}, .font = tnr(19, Colour::Navy), .pointer = Pointer::IBeam,
     .hint = Form3Texts::AddressHint, .tabOrder = 0, .label = "Label2"},
    {.name = "SpeedButton1", .kind = FlatButton, .place = {360, 102, 121, 30}, .caption = Form3Texts::SendCaption,
     .picture = ":/assets/mail.bmp", .font = tnrBold(16, Colour::Blue), .pointer = Pointer::Hand},
    {.name = "Label6", .kind = Label, .place = {480, 40}, .shown = false},
};

const WindowFrame Form3Frame = {"Form3", Form3Texts::Caption, {236, 176}, PicturePlaces::SenderWindow,
                                false, ":/assets/icons/sender_window.png"};

}  // namespace

TForm3::TForm3(DesktopServices &services)
    : SecondaryWindow(services, Form3Frame, Form3Layout),
      Edit1(controls().control("Edit1")),
      Label5(controls().control("Label5")),
      Label6(controls().control("Label6"))
{
    controls().onClick("SpeedButton1", [this] { SpeedButton1Click(); });
}

void TForm3::SpeedButton1Click()
{
    Label6.setCaption(QStringLiteral("YES"));
    close();
}
