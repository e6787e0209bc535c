#include "unit4.h"

#include "desktop_services.h"
#include "document_list.h"
#include "radio_group_control.h"
#include "colour_names.h"

namespace {

using enum ControlKind;

QStringList documentTitles()
{
    QStringList titles;
    for (const char *title : DocumentTitles)
        titles << QString::fromUtf8(title);
    return titles;
}

const ControlSpec Form4Layout[] = {
    {.name = "Label100", .kind = Label, .place = {8, 0, 804, 36},
     .caption = "Выберите и откройте документ из следующего списка тем:", .font = tnr(32, Colour::Navy)},
    {.name = "Label0", .kind = Label, .place = {816, 16}, .shown = false},
    {.name = "RadioGroup1", .kind = RadioGroup, .place = {8, 40, 841, 481}, .caption = " Список тем ",
     .font = tnr(19, Colour::Green), .pointer = Pointer::Hand, .items = documentTitles()},
    {.name = "SpeedButton1", .kind = FlatButton, .place = {8, 528, 409, 22},
     .caption = "Открыть документ, выбранный из списка тем", .font = tnr(19, Colour::Navy), .pointer = Pointer::Hand},
    {.name = "SpeedButton2", .kind = FlatButton, .place = {696, 528, 145, 22}, .caption = "Покинуть опцию выбора"},
};

const WindowFrame Form4Frame = {"Form4", "Открытие документа по выбору", {222, 251}, {860, 560}, false, true, {}};

}  // namespace

TForm4::TForm4(DesktopServices &services) : SecondaryWindow(services, Form4Frame, Form4Layout)
{
    controls().onClick("SpeedButton1", [this] { SpeedButton1Click(); });
    controls().onClick("SpeedButton2", [this] { close(); });
}

void TForm4::SpeedButton1Click()
{
    const int chosen = controls().get<RadioGroupControl>("RadioGroup1")->itemIndex();
    if (chosen < 0 || chosen >= DocumentCount) {
        services_.beep();
        services_.errorBox(QStringLiteral("Вы не выбрали документа!\r"));
        return;
    }
    const QString name = QString::fromUtf8(DocumentFiles[chosen]);
    const QString path = controls().caption("Label0") + QStringLiteral("text/") + name;
    if (!services_.shellOpen(path, ShowMode::Hidden)) {
        services_.beep();
        services_.errorBox(QStringLiteral("Ошибка при открытие файла: ") + name + u'\r');
    }
}
