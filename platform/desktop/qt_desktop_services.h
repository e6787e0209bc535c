#pragma once

#include "desktop_services.h"

#include <memory>

class StartTurn;

// The desktop as the program meets it on a Linux desktop: GIO hands documents
// and web addresses to their registered handlers, Qt widgets make the boxes and
// the file dialog, and the window list comes from the X server.
class QtDesktopServices : public DesktopServices {
public:
    // The application title captions the plain boxes and the error reports.
    explicit QtDesktopServices(QString applicationTitle);
    ~QtDesktopServices() override;

    // The start's turn among copies started together (see StartTurn): taken
    // before the application window is made, ended by the first window list
    // (the single-instance test) or here, whichever comes first.
    void beginStartTurn();
    void endStartTurn();

    // The window every box, secondary window and file picker belongs to from
    // now on; until then a box belongs to no window.
    void setMainWindow(QWidget *window);

    // The show mode is advisory and not passed on: GIO has no such notion.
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

private:
    QString applicationTitle_;
    std::unique_ptr<StartTurn> startTurn_;
    QWidget *mainWindow_ = nullptr;
};
