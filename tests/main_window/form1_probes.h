#pragma once

#include "form1_fixture.h"
#include "text_area_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>

// What the tests read off the main window, and where they point on its menu.

// What the content area shows, named by what is visible there: "picture",
// "text", "join form" or "contacts"; anything else lists the visible surfaces,
// e.g. "Memo1 Panel1", so a failure says what is wrong.
inline QString contentView(Form1Fixture &f)
{
    const struct {
        const char *name;
        QStringList shown;
    } views[] = {
        {"picture", {"Image4"}},
        {"text", {"Memo1"}},
        {"join form", {"Image5", "Panel2"}},
        {"contacts", {"Image5", "Panel1"}},
    };
    QStringList shown;
    for (const char *surface : {"Image4", "Image5", "Memo1", "Panel1", "Panel2"}) {
        if (f.c().isShown(surface))
            shown << surface;
    }
    for (const auto &view : views) {
        if (shown == view.shown)
            return view.name;
    }
    return shown.join(u' ');
}

// The view the main window's state holds, named as contentView names what shows.
inline QString stateView(Form1Fixture &f)
{
    switch (f.state().View) {
    case ContentView::TopicPicture: return QStringLiteral("picture");
    case ContentView::TopicText: return QStringLiteral("text");
    case ContentView::JoinForm: return QStringLiteral("join form");
    case ContentView::ContactList: return QStringLiteral("contacts");
    }
    return {};
}

// The view a topic of the table brings up, named as contentView names it.
inline QString topicView(TopicNumber topic)
{
    switch (TopicTable::kind(topic).value()) {
    case TopicKind::Picture: return QStringLiteral("picture");
    case TopicKind::Text: return QStringLiteral("text");
    case TopicKind::JoinForm: return QStringLiteral("join form");
    }
    return {};
}

// The text area's text as it holds it, its lines joined by LF: the lines
// its paragraphs hold one below the other, and a long line that goes on in
// further paragraphs in one piece again.
inline QString memoText(Form1Fixture &f)
{
    const QTextDocument *document = f.c().get<QPlainTextEdit>("Memo1")->document();
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin() && !continuesLine(block))
            text += u'\n';
        text += block.text().replace(QChar::LineSeparator, u'\n');
    }
    return text;
}

// The text area's lines as it holds them (an empty area has none).
inline QStringList memoLines(Form1Fixture &f)
{
    if (f.c().get<QPlainTextEdit>("Memo1")->document()->isEmpty())
        return {};
    return memoText(f).split(u'\n');
}

// The top of topic k's bar as the window has it.
inline int barTopOf(Form1Fixture &f, TopicNumber topic)
{
    return f.w(TopicTable::barName(topic))->y();
}

// A point on a bar's right end, which its caption leaves uncovered.
inline const QPoint BarEnd(150, 12);
