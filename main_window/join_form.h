#pragma once

#include <QString>

class DesktopServices;
class QWidget;
class SenderAddress;
struct Form1Parts;
struct Unit1State;

// The join form: the reader's name, address and region, a message and an
// optional attachment, sent through the mail program or the provider's site.
class JoinForm {
public:
    JoinForm(QWidget &form, DesktopServices &services, const Form1Parts &parts, Unit1State &state,
             SenderAddress &sender);

    // The form as its topic shows it: the greeting as the message, nothing attached.
    void reset();

    void SpeedButton8Click();   // attach a file
    void SpeedButton7Click();   // send through the mail program
    void SpeedButton10Click();  // send through the provider's site

private:
    void setAttachment(const QString &path);
    bool SendByMapi(const QString &Recipient, const QString &Subject, const QString &Body,
                    const QString &AttachPath);

    QWidget &form_;
    DesktopServices &services_;
    const Form1Parts &parts_;
    Unit1State &state_;
    SenderAddress &sender_;
};
