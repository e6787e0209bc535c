#pragma once

#include <QString>
#include <memory>

class DesktopServices;
class TForm3;
struct Unit1State;

// The reader's own address, as the join form and the contacts ask for it:
// checked as typed and kept in the state, or asked for in the address window.
class SenderAddress {
public:
    // Makes the address window.
    SenderAddress(DesktopServices &services, Unit1State &state);
    ~SenderAddress();

    TForm3 &dialog() { return *form3_; }

    // What was typed is kept, and a bad address is reported.
    bool CheckSenderAddress(const QString &text);
    // Asks for the reader's address until the provider's site opens or the
    // reader gives up; on success the recipient's address is on the clipboard.
    bool OpenSenderMailSite(const QString &Recipient);

private:
    DesktopServices &services_;
    Unit1State &state_;
    std::unique_ptr<TForm3> form3_;
};
