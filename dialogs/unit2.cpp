/*
 * Shows a window laid out from a table, whose picture can be dragged but carries no data. The base
 * class has to be built first, since picture_ is looked up by name among the controls it holds. A
 * left press on the picture runs a drag to its end, and each showing hands the picture the
 * keyboard focus.
 */
#include "unit2.h"

#include "colour_names.h"
#include "form2_texts.h"
#include "picture_places.h"
#include "picture_control.h"
#include "picture_words.h"

#include <QDrag>
#include <QMimeData>

namespace {

using enum ControlKind;

const ControlSpec Form2Layout[] = {
    {.name = "Image1", .role = "backdrop: the history window's background picture",
     .kind = Picture, .place = {0, 0}, .picture = ":/assets/history_backdrop.bmp"},
    {.name = "Image2", .role = "history picture: the group's history in pictures; it can be picked up and dragged",
     .kind = Picture, .place = {PicturePlaces::HistoryPicture.x(), PicturePlaces::HistoryPicture.y()},
     .picture = ":/assets/history_picture.bmp", .spoken = Form2Texts::PictureSpoken, .described = PictureWords::historyDescription()},
    {.name = "Label1", .role = "group name: the group's name over the picture",
     .kind = Label, .place = {24, 8, 356, 21}, .caption = Form2Texts::GroupName,
     .font = tnr(19, Colour::Blue)},
};

// The place counts from the top-left of the owner's monitor and gives way where the framed window
// would leave the work area; false leaves out the minimise button.
const WindowFrame Form2Frame = {"Form2", Form2Texts::Caption, {236, 176}, PicturePlaces::HistoryWindow,
                                false, ":/assets/icons/history_window.png"};

}  // namespace

TForm2::TForm2(DesktopServices &services)
    : SecondaryWindow(services, Form2Frame, Form2Layout), picture_(controls().control("Image2"))
{
    picture_.onMouseDown([this](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton)
            Image2MouseDown();
    });
}

// The window opens on its picture, so that a screen reader reads its words at once.
void TForm2::showEvent(QShowEvent *event)
{
    SecondaryWindow::showEvent(event);
    picture_.widget()->setFocus(Qt::OtherFocusReason);
}

// The picture can be picked up and dragged, but no place takes it.
void TForm2::Image2MouseDown()
{
    auto *drag = new QDrag(this);
    // Qt starts no drag without a mime data object, so an empty one is set, which the drag then
    // owns.
    drag->setMimeData(new QMimeData);
    drag->setPixmap(picture_.as<PictureControl>()->picture().scaledToWidth(64));
    drag->exec(Qt::IgnoreAction);
}
