/*
 * Keeps the menu's topics as one constant table and answers questions about them by number. Each
 * lookup into the table goes through isTopic, directly or by way of find, so a bad number yields
 * an empty answer and does not read past the array. The array's order is the numbering: moving a
 * row renumbers topics and shifts their bars, and its length has to agree with First and Last.
 */
#include "topic_table.h"

#include <array>

namespace {

// The group's twelve topics, in menu order; content/ reads the text files from here.
constexpr std::array<Topic, 12> Topics = {{
    {"Наши цели...", "Цели инициативной группы \"Тарвелия\"", TopicKind::Picture, nullptr},
    {"Кто мы", "Кто мы и чем занимаемся", TopicKind::Text, "text/about us.txt"},
    {"Устав группы", "Устав инициативной группы \"Тарвелия\"", TopicKind::Text, "text/charter.txt"},
    {"Направления...", "Основные направления нашей работы", TopicKind::Text, "text/directions.txt"},
    {"Проекты...", "Текущие проекты группы \"Тарвелия\"", TopicKind::Text, "text/projects.txt"},
    {"Экология края", "Экология родного края", TopicKind::Text, "text/ecology.txt"},
    {"Краеведение...", "Краеведение и история малой родины", TopicKind::Text, "text/local history.txt"},
    {"Молодёжь и школы", "Работа с молодёжью и школами", TopicKind::Text, "text/youth.txt"},
    {"Волонтёрам...", "Как стать волонтёром \"Тарвелии\"", TopicKind::Text, "text/volunteers.txt"},
    {"Партнёры...", "Наши партнёры и друзья", TopicKind::Text, "text/partners.txt"},
    {"Вопросы и ответы", "Ответы на частые вопросы", TopicKind::Text, "text/faq.txt"},
    {"Вступить в группу", "Заявка на вступление в группу \"Тарвелия\"", TopicKind::JoinForm, nullptr},
}};

constexpr int FirstBarTop = 118;
constexpr int BarPitch = 27;

}  // namespace

const char *const ContactsTitle = "Прямые контакты инициативной группы \"Тарвелия\"";

namespace TopicTable {

bool isTopic(int number)
{
    return number >= First && number <= Last;
}

const Topic *find(int number)
{
    // Numbers start at 1 and the array at 0, so topic 12 is row 11. The row is static: callers may
    // keep the pointer and must not free it.
    return isTopic(number) ? Topics.data() + (number - First) : nullptr;
}

QString menuCaption(int number)
{
    const Topic *row = find(number);
    return row ? QString::fromUtf8(row->menuCaption) : QString();
}

QString title(int number)
{
    const Topic *row = find(number);
    return row ? QString::fromUtf8(row->title) : QString();
}

std::optional<TopicKind> kind(int number)
{
    const Topic *row = find(number);
    return row ? std::optional(row->kind) : std::nullopt;
}

QString textFile(int number)
{
    const Topic *row = find(number);
    // The picture and join form rows have no file, so they give the same empty text as an unknown
    // number.
    return row && row->textFile ? QString::fromUtf8(row->textFile) : QString();
}

std::optional<int> barTop(int number)
{
    if (!isTopic(number))
        return std::nullopt;
    // Topic 1 lies at 118, topic 2 at 145 and topic 12 at 118 + 27 * 11 = 415.
    return FirstBarTop + BarPitch * (number - First);
}

QString barName(int number)
{
    // Topic 1 has "Image11" and topic 12 "Image22"; any number gets a name, so callers keep to
    // First..Last.
    return QStringLiteral("Image%1").arg(10 + number);
}

QString captionName(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

}  // namespace TopicTable
