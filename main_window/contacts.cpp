/*
 * Answers clicks on the contacts panel. The index picks a row of Contacts, whose address or site
 * is handed on to be opened, and a box follows each success.
 */
#include "contacts.h"

#include "desktop_services.h"
#include "failure_box.h"
#include "form1_texts.h"
#include "group_data.h"
#include "sender_address.h"

ContactsPanel::ContactsPanel(DesktopServices &services, SenderAddress &sender)
    : services_(services), sender_(sender)
{
}

void ContactsPanel::ContactMailClick(std::size_t contact)
{
    if (sender_.OpenSenderMailSite(Contacts.at(contact).mail))
        services_.informationBox(Form1Texts::MailSiteOpenedMessage);
}

void ContactsPanel::ContactSiteClick(std::size_t contact)
{
    const QString &site = Contacts.at(contact).site;
    if (services_.shellOpen(site, ShowMode::Maximized)) {
        services_.informationBox(Form1Texts::SiteOpenedMessage);
        return;
    }
    // The prefix is 11 characters, so mid(11) leaves the bare host; a site without it is named
    // whole.
    const QString prefix = QStringLiteral("http://www.");
    const QString host = site.startsWith(prefix) ? site.mid(prefix.size()) : site;
    failureBox(services_, Form1Texts::siteOpenFailedMessage(host));
}
