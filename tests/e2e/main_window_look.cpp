/*
 * Reads back from a screenshot what the main window shows: the picture on a header icon, the state
 * of each menu bar, the title in the heading. The readers add fixed window places to the window's
 * corner on the screen and leave the comparing to the pictures namespace. roundTrip instead moves
 * the pointer and takes new screenshots until the icon changes.
 */
#include "main_window_look.h"

#include <QColor>
#include <QFont>

#include <utility>

namespace main_window {

const char *describe(IconLook look)
{
    switch (look) {
    case IconLook::Rest: return "rest";
    case IconLook::Lit: return "lit";
    case IconLook::Neither: break;
    }
    return "neither picture";
}

IconLook iconLook(const QImage &shot, QPoint windowAt, const Icon &icon)
{
    if (pictures::shows(shot, windowAt + icon.litAt, pictures::artwork(icon.litPicture)))
        return IconLook::Lit;
    if (pictures::shows(shot, windowAt + icon.restAt, pictures::artwork(icon.restPicture)))
        return IconLook::Rest;
    return IconLook::Neither;
}

bool roundTrip(const ProgramSession &program)
{
    const auto historyLooks = [&](IconLook look) {
        return waitUntil([&] {
            return iconLook(program.screen(), program.mainGeometry().topLeft(), Icons[HistoryIcon]) == look;
        }, 5000);
    };
    program.moveTo(Icons[HistoryIcon].hover);
    // Lit has to be seen first, as a rest picture alone could date from before the move.
    if (!historyLooks(IconLook::Lit))
        return false;
    program.moveTo(MenuHeading);
    return historyLooks(IconLook::Rest);
}

BarLook barLook(const QImage &shot, QPoint windowAt, int topic)
{
    const QRect strip(150, 0, 7, BarSize.height());
    // Topics count from 1: topic 3 has its top at 118 + 27 * 2 = 172.
    const QPoint at = windowAt + QPoint(BarLeft, barTop(topic));
    const std::pair<const char *, BarLook> looks[] = {
        {"bar_orange.bmp", BarLook::Orange}, {"bar_yellow.bmp", BarLook::Hover}, {"bar_green.bmp", BarLook::Selection}};
    for (const auto &[picture, look] : looks) {
        if (pictures::shows(shot, at, pictures::artwork(picture), strip))
            return look;
    }
    return BarLook::Neither;
}

QString menuLooks(const QImage &shot, QPoint windowAt)
{
    QString looks;
    for (int topic = 1; topic <= TopicCount; ++topic) {
        switch (barLook(shot, windowAt, topic)) {
        case BarLook::Orange: looks += u'o'; break;
        case BarLook::Hover: looks += u'h'; break;
        case BarLook::Selection: looks += u's'; break;
        case BarLook::Neither: looks += u'?'; break;
        }
    }
    return looks;
}

QString expectedMenu(int selected, int hovered)
{
    QString looks(TopicCount, u'o');
    if (hovered > 0)
        looks[hovered - 1] = u'h';
    // Written last, so selection wins over hover on the same bar: (2, 2) gives "osoooooooooo". The
    // selected topic must be 1 to 12.
    looks[selected - 1] = u's';
    return looks;
}

pictures::LetteringMatch readHeading(const QImage &shot, QPoint windowAt, const QStringList &titles)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(21);
    font.setBold(true);
    // With the origin {2, 3}, the text starts at 188,50.
    const QRect area(windowAt + QPoint(186, 47), QSize(640, 32));
    return pictures::readLettering(shot, area, {font, QColor(255, 255, 0), {2, 3}}, titles);
}

}  // namespace main_window
