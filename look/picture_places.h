#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the pictures sit in their windows. The windows' layout tables place
// them here, and the artwork is drawn for these places: the main window's
// background under all of it, the header icons on its band, the backdrop's
// margin around the panels of the join form and the contacts, the history
// backdrop's frame around the history picture.
namespace PicturePlaces {

inline constexpr QSize MainWindow{882, 451};
inline constexpr QSize HistoryWindow{400, 357};
inline constexpr QSize SenderWindow{550, 164};
// The document chooser, the largest window.
inline constexpr QSize ChooserWindow{860, 560};

inline constexpr QPoint ExitIcon{834, 12};
inline constexpr QPoint HistoryIcon{15, 10};
inline constexpr QPoint ContactsIconAtRest{842, 52};
inline constexpr QPoint ContactsIconLit{838, 48};

// The background's menu column, which the topics' bars stand in.
inline constexpr QRect MenuColumn{QPoint(8, 83), QPoint(174, 443)};
static_assert(MenuColumn.bottom() < MainWindow.height(), "the menu column lies inside the main window");
// One bar of the topic menu; the menu's focus frame goes round it.
inline constexpr QSize MenuBar{158, 25};

inline constexpr QPoint FormBackdrop{184, 92};
// The join form's and the contacts' panel, in the main window.
inline constexpr QRect FormPanel{204, 112, 622, 292};

inline constexpr QPoint HistoryPicture{10, 40};
inline constexpr QSize HistoryPictureSize{380, 308};

}  // namespace PicturePlaces
