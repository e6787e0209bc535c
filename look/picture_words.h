#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The words the pictures tell: the artwork generator draws them into the
// pictures, and the program gives them to a screen reader as the pictures'
// descriptions, so both say the same.
namespace PictureWords {

// The first topic's poster, one aim a row, top to bottom.
inline const std::array<QString, 5> Aims = {
    QStringLiteral("Беречь природу родного края"),
    QStringLiteral("Сохранять память и историю"),
    QStringLiteral("Возрождать народные ремёсла"),
    QStringLiteral("Помогать молодёжи найти себя"),
    QStringLiteral("Объединять неравнодушных людей"),
};

// The history window's picture, one milestone a row, oldest first.
struct Milestone {
    QString year;
    QString caption;
};
inline const std::array<Milestone, 4> History = {{
    {QStringLiteral("2016"), QStringLiteral("Первый субботник на берегу Ливоры")},
    {QStringLiteral("2017"), QStringLiteral("Встречи у старой мельницы стали традицией")},
    {QStringLiteral("2024"), QStringLiteral("Начали собирать школьный музей")},
    {QStringLiteral("2026"), QStringLiteral("«Тарвелии» десять лет: нас уже три района")},
}};

// What a screen reader hears of each picture: its rows, a line each.
inline QString aimsDescription()
{
    return QStringList(Aims.begin(), Aims.end()).join(QLatin1Char('\n'));
}
inline QString historyDescription()
{
    QStringList lines;
    for (const Milestone &milestone : History)
        lines << milestone.year + QStringLiteral(": ") + milestone.caption;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace PictureWords
