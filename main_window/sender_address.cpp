/*
 * Passes the reader's address through one check, whether a form or the modal window supplies it,
 * and records it in the state that is then asked for the mail site's address.
 */
#include "sender_address.h"

#include "desktop_services.h"
#include "failure_box.h"
#include "sender_address_check.h"
#include "unit1_state.h"
#include "unit3.h"

#include <QLineEdit>

SenderAddress::SenderAddress(DesktopServices &services, Unit1State &state)
    : services_(services), state_(state), form3_(std::make_unique<TForm3>(services))
{
}

SenderAddress::~SenderAddress() = default;

bool SenderAddress::CheckSenderAddress(const QString &text)
{
    const SenderAddressCheck check = checkSenderAddress(text);
    // Kept even when the check fails; the domain, by contrast, stays as it was when the text is
    // too short to be split.
    state_.SenderEmail = text;
    if (check.domain)
        state_.SenderDomain = *check.domain;
    if (!check.passes)
        failureBox(services_, check.badAddressMessage);
    return check.passes;
}

bool SenderAddress::OpenSenderMailSite(const QString &Recipient)
{
    TForm3 &dialog = *form3_;
    dialog.Edit1.as<QLineEdit>()->clear();
    for (;;) {
        dialog.Label5.setCaption(Recipient);
        // An empty Label6 after the window closes means giving up, so each round starts from an
        // empty one.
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
