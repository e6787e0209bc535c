#include "group_data.h"

const QString GroupAddress = QStringLiteral("tarvelia@example.org");

const QString JoinGreeting =
    QStringLiteral("Примите первоначальную заявку на вступление в инициативную группу \"Тарвелия\".");
const QString JoinSubject = QStringLiteral("Заявка на прием в группу 'Тарвелия'");

const QString MailSiteOpenedMessage = QStringLiteral(
    "Заявка на открытие почтового сервера подана успешно!\r"
    "Подождите немного и, указанная Вами почтовая программа, откроется.");

const std::array<Contact, ContactCount> Contacts = {{
    {QStringLiteral("Светлова Ольга Викторовна, координатор группы"), QStringLiteral("olga@example.org"),
     QStringLiteral("http://www.svetlova.example.org"), QStringLiteral("личная страничка координатора")},
    {QStringLiteral("Ковалёв Андрей Петрович, научный консультант"), QStringLiteral("kovalev@example.net"),
     QStringLiteral("http://www.rodnik-fond.example.net"),
     QStringLiteral("фонд исследований родного края «Родник»")},
    {QStringLiteral("Лебедева Марина Сергеевна, секретарь группы"), GroupAddress,
     QStringLiteral("http://www.tarvelia.example.com"),
     QStringLiteral("региональное отделение группы «Тарвелия»")},
}};
