#pragma once

#include "form1_texts.h"

#include <QString>
#include <array>

// The group's own fixed data.

// The group's e-mail address: the recipient of every application and the
// third contact's address.
extern const QString GroupAddress;

// The join form's greeting and subject, and the confirmation that the
// reader's mail provider's site was handed to the browser, go with the
// group's data by these names.
using Form1Texts::JoinGreeting;
using Form1Texts::JoinSubject;
using Form1Texts::MailSiteOpenedMessage;

struct Contact {
    QString name;             // the name label above the person's buttons
    QString mail;             // the person's e-mail address
    QString site;             // "http://www." and the host
    QString siteDescription;  // what the site button says after "Сайт: "
};

inline constexpr int ContactCount = 3;
extern const std::array<Contact, ContactCount> Contacts;
