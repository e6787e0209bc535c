#pragma once

#include "desktop_services.h"

#include <QStringList>
#include <functional>

// Desktop services that do nothing but record what the program asked of them,
// with answers a test can set. Every call is logged in order, e.g. "beep",
// "error: <text>", "open maximized: <target>", "clipboard: <text>", "modal: Form3".
class RecordingServices : public DesktopServices {
public:
    // Thrown by halt(), so a test sees the program end.
    struct Halted {};

    bool shellOpen(const QString &target, ShowMode showMode) override;
    void errorBox(const QString &text) override;
    void informationBox(const QString &text) override;
    void plainBox(const QString &text) override;
    void beep() override;
    void setClipboardText(const QString &text) override;
    std::optional<QString> pickFile(QWidget *owner) override;
    QList<TopLevelWindow> topLevelWindows() override;
    void moveWindow(QWidget *window, Qt::MouseButton button, QPoint pressedAt) override;
    void showModal(QDialog &window) override;
    [[noreturn]] void halt() override;
    void reportError(const QString &message) override;
    bool canSendMail(const MailMessage &message) override;
    bool canReadAttachment(const MailMessage &message) override;
    bool sendMail(const MailMessage &message) override;

    // What the calls were.
    QStringList log;
    QStringList errorBoxes, informationBoxes, plainBoxes, reports;
    QStringList opened;  // targets handed to shellOpen
    QString clipboard;
    QList<MailMessage> mails;
    QList<Qt::MouseButton> moves;
    int beeps = 0;

    // The answers.
    // The code the desktop answers an open with: above 32 accepted, 32 or
    // less refused.
    std::function<int(const QString &target)> openResult = [](const QString &) { return 42; };
    QList<std::optional<QString>> picks;  // consumed in order; empty list: cancelled
    QList<TopLevelWindow> windows;
    int mailResult = 0;  // the mail program's answer: 0 handed over, else failed
    // The longest body, in characters, that the stand-in takes a message
    // with: a limit of its own, far short of any real hand-over's.
    qsizetype longestBody = 4096;
    bool attachmentReadable = true;  // whether the attachment, if any, is there to be read
    // Runs while a window is "shown modally"; it may fill in and press its
    // controls. Without it the window closes at once.
    std::function<void(QDialog &)> onModal;

    void clear();
};
