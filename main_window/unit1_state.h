#pragma once

#include "topic_table.h"

#include <QString>

// The program-wide state the main window's handlers share.
struct Unit1State {
    TopicNumber HoverTopic = 1;    // the topic last pointed at
    TopicNumber CurrentTopic = 1;  // the topic on display
    QString ProgramDir;            // the program file's folder, ending in "/"
    QString AttachPath;            // the file to attach to an application, or empty
    QString SenderEmail;           // the reader's address as last checked, exactly as typed
    QString SenderDomain;          // everything after its first "@"

    QString MailSiteAddress() const { return QStringLiteral("http://www.") + SenderDomain; }
    QString BadAddressMessage() const
    {
        return QStringLiteral("Адрес Email ~") + SenderEmail + QStringLiteral("~ не корректен!") + u'\r';
    }
};
