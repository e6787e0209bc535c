#include "unit1.h"

#include "desktop_services.h"
#include "group_data.h"
#include "topic_menu.h"

// The contacts view over the backdrop: three persons, each with an e-mail and
// a site button. It is no topic: the bars hide while it is up.

void TForm1::ShowContacts()
{
    controls_->hide("Image9");
    controls_->hide("Image10");
    controls_->show("Image5");
    controls_->hide("Image4");
    controls_->hide("Memo1");
    controls_->show("Panel1");
    controls_->hide("Panel2");
    controls_->setCaption("Label13", QString::fromUtf8(ContactsTitle));
    menu_->sync();
}

void TForm1::ContactMailClick(int contact)
{
    if (OpenSenderMailSite(Contacts.at(contact).mail))
        services_.informationBox(MailSiteOpenedMessage);
}

void TForm1::ContactSiteClick(int contact)
{
    const QString &site = Contacts.at(contact).site;
    if (services_.shellOpen(site, ShowMode::Maximized)) {
        services_.informationBox(QStringLiteral("Заявка на открытие сайта подана успешно!\r"
                                                "Подождите немного и, вызываемый Вами сайт, откроется."));
        return;
    }
    const QString prefix = QStringLiteral("http://www.");
    const QString host = site.startsWith(prefix) ? site.mid(prefix.size()) : site;
    services_.beep();
    services_.errorBox(QStringLiteral("Ошибка при открытие сайта: ") + host + u'!' + u'\r');
}
