#pragma once

// The main window as a reader finds it: where its icons, menu and content
// lie, and what they show, read from the screen.
#include "pictures.h"
#include "program_session.h"
#include "topic_table.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace main_window {

// --- Places ---------------------------------------------------------------

inline constexpr QPoint Background{3, 300};           // the frame left of the menu
inline constexpr QPoint ContentArea{250, 300};        // inside whatever the content area shows
inline constexpr QPoint OpenGroupButton{92, 61};      // "Открыть группу"
inline constexpr QPoint TopicPicture{529, 260};
inline constexpr QPoint TextArea{500, 300};
inline constexpr QPoint JoinBackdrop{190, 100};       // the decorated ground round the join form
inline constexpr QPoint JoinSurface{504, 227};        // the join form's panel, clear of its fields
inline constexpr QPoint JoinPhoto{250, 150};
inline constexpr QPoint MessageField{504, 292};
inline constexpr QPoint NameField{400, 140};
inline constexpr QPoint AttachButton{300, 372};
inline constexpr QPoint MenuHeading{40, 96};          // "Основное меню"
inline constexpr QPoint TopicHeading{200, 60};
inline constexpr QPoint Title{300, 20};
inline constexpr QPoint ContactsSurface{814, 232};   // the contacts panel, clear of its buttons

// The menu as the program's topic table lays it out.
inline constexpr int TopicCount = TopicTable::Last;
inline constexpr int JoinTopic = TopicTable::JoinTopic;
inline constexpr int BarLeft = TopicTable::BarLeft;
inline constexpr QSize BarSize{158, 25};

inline int barTop(int topic) { return TopicTable::barTop(topic).value(); }
// A spot on the topic's bar right of the longest caption.
inline QPoint barPoint(int topic) { return {165, barTop(topic) + 12}; }
// A spot on the topic's caption, over its first letters.
inline QPoint captionPoint(int topic) { return {22, barTop(topic) + 11}; }

// --- Header icons ---------------------------------------------------------

struct Icon {
    const char *name;
    const char *restPicture;
    QPoint restAt;
    const char *litPicture;
    QPoint litAt;
    QPoint hover;  // over the rest picture
};

inline constexpr std::array<Icon, 3> Icons = {{
    {"exit", "exit_rest.bmp", {834, 12}, "exit_lit.bmp", {834, 12}, {849, 21}},
    {"contacts", "contacts_rest.bmp", {842, 52}, "contacts_lit.bmp", {838, 48}, {850, 60}},
    {"history", "history_rest.bmp", {15, 10}, "history_lit.bmp", {15, 10}, {30, 20}},
}};
inline constexpr int ExitIcon = 0, ContactsIcon = 1, HistoryIcon = 2;

enum class IconLook { Rest, Lit, Neither };

const char *describe(IconLook look);

// Which picture the icon shows in the screenshot of the window at windowAt.
IconLook iconLook(const QImage &shot, QPoint windowAt, const Icon &icon);

// Lights the history icon and puts it back to rest, waiting (bounded) for
// each: once both show, the program has handled all input sent before.
bool roundTrip(const ProgramSession &program);

// --- Menu bars ------------------------------------------------------------

enum class BarLook { Orange, Hover, Selection, Neither };

// Each bar read in a strip right of the captions, where only the bar's own picture shows.
BarLook barLook(const QImage &shot, QPoint windowAt, int topic);

// The menu as a string, one letter a bar: o orange, h hover, s selection, ? neither.
QString menuLooks(const QImage &shot, QPoint windowAt);

// The menu with the selection bar on one topic and the hover bar, if it
// shows on its own, on another (0 for none).
QString expectedMenu(int selected, int hovered = 0);

// --- The heading ----------------------------------------------------------

// The yellow heading at 188,50 on the dark band; the area starts two pixels
// to its left, on bare band.
pictures::LetteringMatch readHeading(const QImage &shot, QPoint windowAt, const QStringList &titles);

}  // namespace main_window
