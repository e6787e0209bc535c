#pragma once

#include "picture_places.h"

#include <QString>
#include <QtGlobal>
#include <iterator>
#include <optional>
#include <string_view>

// A topic number: 1 to the number of topics, menu order from top to bottom.
using TopicNumber = qint16;

enum class TopicKind { Picture, Text, JoinForm };

struct Topic {
    const char *menuCaption;  // the short caption on the topic's bar
    const char *title;        // the full title shown in the heading
    TopicKind kind;
    const char *textFile;     // text topics only: path below the program folder
    const char *barName;      // the main window's names of the topic's orange bar
    const char *captionName;  // and of its caption in the menu
};

namespace TopicTable {

// The group's topics, in menu order; this table alone says how many there
// are and which is which; content/ reads the text files from here. Adding a
// topic asks for a bar in the menu column of the window's art and two names
// no other control of the main window has (README.md, "Names").
inline constexpr Topic Topics[] = {
    {"Наши цели...", "Цели инициативной группы \"Тарвелия\"", TopicKind::Picture, nullptr, "Image11", "Label1"},
    {"Кто мы", "Кто мы и чем занимаемся", TopicKind::Text, "text/about us.txt", "Image12", "Label2"},
    {"Устав группы", "Устав инициативной группы \"Тарвелия\"", TopicKind::Text, "text/charter.txt", "Image13", "Label3"},
    {"Направления...", "Основные направления нашей работы", TopicKind::Text, "text/directions.txt", "Image14", "Label4"},
    {"Проекты...", "Текущие проекты группы \"Тарвелия\"", TopicKind::Text, "text/projects.txt", "Image15", "Label5"},
    {"Экология края", "Экология родного края", TopicKind::Text, "text/ecology.txt", "Image16", "Label6"},
    {"Краеведение...", "Краеведение и история малой родины", TopicKind::Text, "text/local history.txt", "Image17", "Label7"},
    {"Молодёжь и школы", "Работа с молодёжью и школами", TopicKind::Text, "text/youth.txt", "Image18", "Label8"},
    {"Волонтёрам...", "Как стать волонтёром \"Тарвелии\"", TopicKind::Text, "text/volunteers.txt", "Image19", "Label9"},
    {"Партнёры...", "Наши партнёры и друзья", TopicKind::Text, "text/partners.txt", "Image20", "Label10"},
    {"Вопросы и ответы", "Ответы на частые вопросы", TopicKind::Text, "text/faq.txt", "Image21", "Label11"},
    {"Вступить в группу", "Заявка на вступление в группу \"Тарвелия\"", TopicKind::JoinForm, nullptr, "Image22", "Label12"},
};

inline constexpr TopicNumber First = 1;
inline constexpr TopicNumber Last = TopicNumber(std::size(Topics));

// The menu's bars: a column from FirstBarTop down, BarPitch apart.
inline constexpr int BarLeft = 12;
inline constexpr int FirstBarTop = 118;
inline constexpr int BarPitch = 27;
inline constexpr int LastBarBottom = FirstBarTop + BarPitch * (Last - First) + PicturePlaces::MenuBar.height();

// The one topic of a kind that the window has a single place for (the aims
// picture, the join form); 0 where the table has none or more than one.
constexpr TopicNumber onlyTopicOf(TopicKind kind)
{
    TopicNumber found = 0;
    for (TopicNumber topic = First; topic <= Last; ++topic) {
        if (Topics[topic - First].kind == kind) {
            if (found)
                return 0;
            found = topic;
        }
    }
    return found;
}
inline constexpr TopicNumber PictureTopic = onlyTopicOf(TopicKind::Picture);
inline constexpr TopicNumber JoinTopic = onlyTopicOf(TopicKind::JoinForm);

// True where no two topics share a bar's or a caption's name.
constexpr bool namesDiffer()
{
    for (const Topic &a : Topics) {
        for (const Topic &b : Topics) {
            const std::string_view barA(a.barName), captionA(a.captionName);
            if (barA == b.captionName || (&a != &b && (barA == b.barName || captionA == b.captionName)))
                return false;
        }
    }
    return true;
}

static_assert(LastBarBottom <= PicturePlaces::MenuColumn.bottom() + 1,
              "the menu column of the window's background holds no more topic bars: a topic more needs the main "
              "window and its background drawn taller (look/picture_places.h, artwork/), and a bar's and a "
              "caption's name that no other control of the main window has (README.md, \"Names\")");
static_assert(PictureTopic != 0, "the window has one aims picture (Image4): the topic table needs one Picture topic");
static_assert(JoinTopic != 0, "the window has one join form (Panel2): the topic table needs one JoinForm topic");
static_assert(namesDiffer(), "two topics share a bar's or a caption's name: give each its own");

bool isTopic(int number);

// Lookups by number; a number outside the menu finds nothing (a null row,
// empty texts, no kind, no bar top), so a caller does nothing with it.
const Topic *find(int number);
QString menuCaption(int number);
QString title(int number);
std::optional<TopicKind> kind(int number);
QString textFile(int number);
std::optional<int> barTop(int number);

// The names of the topic's bar and menu caption in the main window; empty
// outside the menu.
QString barName(int number);
QString captionName(int number);

}  // namespace TopicTable

// The heading while the contacts are shown; not a topic.
extern const char *const ContactsTitle;
