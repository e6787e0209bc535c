#pragma once

#include "sender_address_check.h"
#include "topic_table.h"

#include <QString>
#include <optional>

// What the content area shows.
enum class ContentView { TopicPicture, TopicText, JoinForm, ContactList };

// The main window's state, which its handlers share; the widgets are set from it.
struct Unit1State {
    ContentView View = ContentView::TopicPicture;
    // While a text topic's file is read, the panel that was up (the join form
    // or the contacts) stays over the text area; a file that cannot be read
    // leaves it there.
    std::optional<ContentView> PanelOverText;
    TopicNumber HoverTopic = 1;    // the topic last pointed at
    TopicNumber CurrentTopic = 1;  // the topic on display
    bool HoverBarShown = true;     // the yellow bar under the topic pointed at
    bool SelectionBarShown = true; // the green bar under the topic on display
    QString ProgramDir;            // the program file's folder, ending in "/"
    QString AttachPath;            // the file to attach to an application, or empty
    QString SenderEmail;           // the reader's address as last checked, exactly as typed
    QString SenderDomain;          // everything after its first "@"

    // The panel up in the content area (the join form or the contacts), if any.
    std::optional<ContentView> PanelUp() const
    {
        switch (View) {
        case ContentView::JoinForm:
        case ContentView::ContactList: return View;
        case ContentView::TopicText: return PanelOverText;
        case ContentView::TopicPicture: break;
        }
        return std::nullopt;
    }
    bool ContactsUp() const { return PanelUp() == ContentView::ContactList; }
    QString MailSiteAddress() const { return QStringLiteral("http://www.") + SenderDomain; }
    QString BadAddressMessage() const { return badAddressMessage(SenderEmail); }
};
