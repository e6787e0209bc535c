#include "unit1.h"

#include "desktop_services.h"
#include "failure_box.h"
#include "sender_address_check.h"
#include "unit3.h"

#include <QLineEdit>

// The check of a reader's own address, as the three places that need it run
// it: what was typed is kept, and a bad address is reported.
bool TForm1::CheckSenderAddress(const QString &text)
{
    const SenderAddressCheck check = checkSenderAddress(text);
    state_.SenderEmail = text;
    if (check.domain)
        state_.SenderDomain = *check.domain;
    if (!check.passes)
        failureBox(services_, check.badAddressMessage);
    return check.passes;
}

// Asks for the reader's address until the provider's site opens or the
// reader gives up; on success the recipient's address is on the clipboard.
bool TForm1::OpenSenderMailSite(const QString &Recipient)
{
    TForm3 &dialog = *form3_;
    dialog.Edit1.as<QLineEdit>()->clear();
    for (;;) {
        dialog.Label5.setCaption(Recipient);
        dialog.Label6.setCaption(QString());
        services_.showModal(dialog);
        if (dialog.Label6.caption().isEmpty())
            return false;
        if (!CheckSenderAddress(dialog.Edit1.caption()))
            continue;
        if (!services_.shellOpen(state_.MailSiteAddress(), ShowMode::Maximized)) {
            failureBox(services_, state_.BadAddressMessage());
            continue;
        }
        services_.setClipboardText(Recipient);
        return true;
    }
}
