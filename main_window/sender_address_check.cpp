#include "sender_address_check.h"

#include "form1_texts.h"

#include <QList>

SenderAddressCheck checkSenderAddress(const QString &typed)
{
    SenderAddressCheck check;
    const QList<uint> characters = typed.toUcs4();
    if (characters.size() >= 6) {
        bool AfterAt = false;
        QString domain;
        for (const uint character : characters) {
            if (AfterAt) {
                domain += QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
            } else if (character == u'@') {
                AfterAt = true;
            }
        }
        check.passes = domain.toUcs4().size() >= 4;
        check.domain = domain;
    }
    if (!check.passes)
        check.badAddressMessage = badAddressMessage(typed);
    return check;
}

QString badAddressMessage(const QString &senderEmail)
{
    return Form1Texts::BadAddressBefore + senderEmail + Form1Texts::BadAddressAfter;
}
