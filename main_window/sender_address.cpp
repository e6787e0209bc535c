#include "unit1.h"

#include "desktop_services.h"
#include "unit3.h"

#include <QLineEdit>

// The one check of a reader's own e-mail address: at least six characters,
// and at least four after the first "@". Nothing is trimmed.
bool TForm1::CheckSenderAddress(const QString &text)
{
    state_.SenderEmail = text;
    const QList<uint> characters = text.toUcs4();
    bool passes = characters.size() >= 6;
    if (passes) {
        bool AfterAt = false;
        state_.SenderDomain.clear();
        for (const uint character : characters) {
            if (AfterAt)
                state_.SenderDomain += QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
            else if (character == u'@')
                AfterAt = true;
        }
        passes = state_.SenderDomain.toUcs4().size() >= 4;
    }
    if (!passes) {
        services_.beep();
        services_.errorBox(state_.BadAddressMessage());
    }
    return passes;
}

// Asks for the reader's address until the provider's site opens or the
// reader gives up; on success the recipient's address is on the clipboard.
bool TForm1::OpenSenderMailSite(const QString &Recipient)
{
    FormControls &dialog = form3_->controls();
    dialog.get<QLineEdit>("Edit1")->clear();
    for (;;) {
        dialog.setCaption("Label5", Recipient);
        dialog.setCaption("Label6", QString());
        services_.showModal(*form3_);
        if (dialog.caption("Label6").isEmpty())
            return false;
        if (!CheckSenderAddress(dialog.caption("Edit1")))
            continue;
        if (!services_.shellOpen(state_.MailSiteAddress(), ShowMode::Maximized)) {
            services_.beep();
            services_.errorBox(state_.BadAddressMessage());
            continue;
        }
        services_.setClipboardText(Recipient);
        return true;
    }
}
