#include "group_data.h"

// Kept short: each address, after "Электронная почта " and the mail picture,
// must fit its contact button whole.
const QString GroupAddress = QStringLiteral("tarvelia@example.org");

const std::array<Contact, ContactCount> Contacts = {{
    {QStringLiteral("Белозёрова Анна Сергеевна, координатор группы"), QStringLiteral("asb@example.org"),
     QStringLiteral("http://www.belozerova.example.org"), QStringLiteral("личная страничка координатора")},
    {QStringLiteral("Ковалёв Михаил Петрович, руководитель краеведов"), QStringLiteral("kovalev@example.net"),
     QStringLiteral("http://www.rodnik-fond.example.net"),
     QStringLiteral("фонд изучения родного края «Родник»")},
    {QStringLiteral("Лебедева Ирина Николаевна, секретарь совета группы"), GroupAddress,
     QStringLiteral("http://www.tarvelia.example.org"),
     QStringLiteral("региональное отделение группы «Тарвелия»")},
}};
