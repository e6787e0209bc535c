#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// A topic number: 1 to 12, menu order from top to bottom.
using TopicNumber = qint16;

enum class TopicKind { Picture, Text, JoinForm };

struct Topic {
    const char *menuCaption;  // the short caption on the topic's bar
    const char *title;        // the full title shown in the heading
    TopicKind kind;
    const char *textFile;     // text topics only: path below the program folder
};

namespace TopicTable {

inline constexpr TopicNumber First = 1;
inline constexpr TopicNumber Last = 12;
inline constexpr int BarLeft = 12;

bool isTopic(int number);

// Lookups by number; a number outside 1..12 finds nothing (a null row,
// empty texts, no kind, no bar top), so a caller does nothing with it.
const Topic *find(int number);
QString menuCaption(int number);
QString title(int number);
std::optional<TopicKind> kind(int number);
QString textFile(int number);
std::optional<int> barTop(int number);

// The names of the topic's bar and menu caption in the main window.
QString barName(int number);
QString captionName(int number);

}  // namespace TopicTable

// The heading while the contacts are shown; not a topic.
extern const char *const ContactsTitle;
