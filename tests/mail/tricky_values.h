#pragma once

#include "mail/mailto_uri.h"

#include <QList>
#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(MailtoMessage)

// Field values that a shell, a launcher or a careless encoder would read
// something into, each with a name for a test row.
struct TrickyValue {
    const char *name;
    QString value;
};

QList<TrickyValue> trickyValues();

// 10,000 characters mixing separators, percent signs, backslashes, line
// breaks and characters outside ASCII.
QString longMixedValue();

// The message with the value in one of its fields, the others as given.
enum class MessageField { Recipient, Subject, Body, Attachment };
MailtoMessage messageWith(MailtoMessage message, MessageField field, const QString &value);

// A test row (of a column "message") for each tricky value in each field of
// the message, tagged "<field>: <value's name>".
void addTrickyFieldRows(const MailtoMessage &message);
