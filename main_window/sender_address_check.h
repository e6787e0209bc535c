#pragma once

#include <QString>
#include <optional>

// The one check of a reader's own e-mail address: at least six characters,
// and at least four after the first "@", counted as code points. Nothing is
// trimmed.
struct SenderAddressCheck {
    bool passes = false;
    // Everything after the first "@": split off once the address is long
    // enough, whether or not it then passes.
    std::optional<QString> domain;
    // The error text for an address that fails; empty when it passes.
    QString badAddressMessage;
};

SenderAddressCheck checkSenderAddress(const QString &typed);

// The error text for a bad address: the address between tildes, exactly as typed.
QString badAddressMessage(const QString &senderEmail);
