#include "unit1.h"

#include "desktop_services.h"
#include "failure_box.h"
#include "form1_texts.h"
#include "group_data.h"
#include "topic_menu.h"

// The contacts view over the backdrop: three persons, each with an e-mail and
// a site button. It is no topic: the bars hide while it is up.

void TForm1::ShowContacts()
{
    state_.View = ContentView::Contacts;
    state_.PanelOverText.reset();
    showContent();
    parts_.Label13.setCaption(QString::fromUtf8(ContactsTitle));
    menu_->sync();
}

void TForm1::ContactMailClick(int contact)
{
    if (OpenSenderMailSite(Contacts.at(contact).mail))
        services_.informationBox(Form1Texts::MailSiteOpenedMessage);
}

void TForm1::ContactSiteClick(int contact)
{
    const QString &site = Contacts.at(contact).site;
    if (services_.shellOpen(site, ShowMode::Maximized)) {
        services_.informationBox(Form1Texts::SiteOpenedMessage);
        return;
    }
    const QString prefix = QStringLiteral("http://www.");
    const QString host = site.startsWith(prefix) ? site.mid(prefix.size()) : site;
    failureBox(services_, Form1Texts::siteOpenFailedMessage(host));
}
