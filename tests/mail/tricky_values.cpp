/*
 * Supplies awkward field values and spreads them over a message's fields as test rows.
 * addTrickyFieldRows() crosses the list from trickyValues() with the four fields and lets
 * messageWith() build the message of each row. A value added to the list gets its rows by itself,
 * while a new field needs an enumerator, a case in messageWith() and an entry in the table of
 * fields.
 */
#include "tricky_values.h"

#include <QTest>

#include <utility>

QList<TrickyValue> trickyValues()
{
    return {
        {"double quotes", QStringLiteral("say \"yes\" \"")},
        {"single quotes", QStringLiteral("it's 'here' '")},
        {"command substitution", QStringLiteral("$(echo injected) ${HOME} $HOME")},
        {"backquotes", QStringLiteral("`echo injected`")},
        {"semicolon", QStringLiteral("a; echo injected;")},
        {"ampersand", QStringLiteral("a&b=c&&d")},
        {"percent", QStringLiteral("100% %41 %%25 %0D%0A %")},
        {"query characters", QStringLiteral("a?b#c+d=e?&=")},
        {"backslash", QStringLiteral("a\\b")},
        {"drive path", QStringLiteral("C:\\new\\table")},
        {"backslash c", QStringLiteral("stop\\chere")},
        {"double backslash", QStringLiteral("\\\\server\\share\\\\")},
        {"CR LF inside", QStringLiteral("line one\r\nline two\r\nline three")},
        {"trailing CR LF", QStringLiteral("one line\r\n")},
        {"blanks and tabs", QStringLiteral("  two  blanks\tand a tab  ")},
        {"Cyrillic", QStringLiteral("Ливорада: приглашение на встречу")},
        {"Chinese", QStringLiteral("你好，世界")},
        {"emoji", QStringLiteral("😀 👍🏽 🇷🇺")},
        {"option lookalike", QStringLiteral("--subject -n -e")},
        {"10,000 characters", longMixedValue()},
    };
}

QString longMixedValue()
{
    const QString piece = QStringLiteral("Ё&%\\\r\n?=#+ x😀");
    QString value;
    while (value.size() < 10000)
        value += piece;
    // The piece is 14 UTF-16 units, so 715 of them make 10,010; the cut leaves the first four
    // units of the last piece, ending in a backslash. The check below matters once the piece
    // changes.
    value.truncate(10000);
    // Never cut a surrogate pair in two: such a string has no UTF-8 form.
    if (value.back().isHighSurrogate())
        value.back() = u'.';
    return value;
}

// Works on its own copy of the message. The attachment is optional, so even an empty value makes
// it present.
MailtoMessage messageWith(MailtoMessage message, MessageField field, const QString &value)
{
    switch (field) {
    case MessageField::Recipient: message.recipient = value; break;
    case MessageField::Subject: message.subject = value; break;
    case MessageField::Body: message.body = value; break;
    case MessageField::Attachment: message.attachment = value; break;
    }
    return message;
}

void addTrickyFieldRows(const MailtoMessage &message)
{
    const std::pair<MessageField, const char *> fields[] = {{MessageField::Recipient, "recipient"},
                                                            {MessageField::Subject, "subject"},
                                                            {MessageField::Body, "body"},
                                                            {MessageField::Attachment, "attachment"}};
    // The caller must have added the message column already. Twenty values in four fields give 80
    // rows.
    for (const TrickyValue &tricky : trickyValues()) {
        for (const auto &[field, fieldName] : fields)
            QTest::addRow("%s: %s", fieldName, tricky.name) << messageWith(message, field, tricky.value);
    }
}
