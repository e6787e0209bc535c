#include "topic_table.h"

const char *const ContactsTitle = "Прямые контакты инициативной группы \"Тарвелия\"";

namespace TopicTable {

bool isTopic(int number)
{
    return number >= First && number <= Last;
}

const Topic *find(int number)
{
    return isTopic(number) ? &Topics[number - First] : nullptr;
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
    const Topic *row = find(number);
    return row ? QString::fromLatin1(row->barName) : QString();
}

QString captionName(int number)
{
    const Topic *row = find(number);
    return row ? QString::fromLatin1(row->captionName) : QString();
}

}  // namespace TopicTable
