#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <Qt>
#include <optional>

class QDialog;
class QWidget;

// A top-level window of the desktop as the single-instance test sees it.
struct TopLevelWindow {
    QString title;          // its first 127 characters
    bool hasOwner = false;  // an owned window (a dialog, a transient) is skipped
    bool isOwn = false;     // created by this very process
    bool isProgramWindow = false;  // marked as this program's application window
};

// How a handed-over document or web address asks to be shown. The desktop's
// handlers choose for themselves; the request carries it all the same.
enum class ShowMode { Hidden = 0, Maximized = 3 };

// A message for the mail program: one recipient, a subject, a body whose
// lines are joined by CR LF, and the attachment path as the reader chose it
// (empty for none). The mail hand-over decides what that path stands for.
struct MailMessage {
    QString recipient;
    QString subject;
    QString body;
    QString attachmentPath;
};

// Every call the program's windows make into the desktop goes through here:
// the real implementation talks to the X server, GIO and xdg-utils, tests put
// a recording stand-in in its place.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Hands a web address or a full document path to the desktop's registered
    // handler: true when the desktop accepted it, false when it refused (no
    // such file, no handler). Never waits for the handler.
    virtual bool shellOpen(const QString &target, ShowMode showMode) = 0;

    virtual void errorBox(const QString &text) = 0;
    virtual void informationBox(const QString &text) = 0;
    virtual void plainBox(const QString &text) = 0;  // captioned with the application title
    virtual void beep() = 0;

    virtual void setClipboardText(const QString &text) = 0;

    // The file-open dialog: the chosen file's full path, or nothing when cancelled.
    virtual std::optional<QString> pickFile(QWidget *owner) = 0;

    // The desktop's top-level windows that bear the program's mark, the only
    // ones the single-instance test counts; the others are not read.
    virtual QList<TopLevelWindow> topLevelWindows() = 0;

    // Moves the window with the pointer while the button that went down (at
    // pressedAt on the screen) stays held, once the pointer has gone past the
    // desktop's drag distance: a press and release in place moves nothing.
    virtual void moveWindow(QWidget *window, Qt::MouseButton button, QPoint pressedAt) = 0;

    // Shows a secondary window modally and returns when it is closed.
    virtual void showModal(QDialog &window) = 0;

    // Ends the process at once with exit code 0.
    [[noreturn]] virtual void halt() = 0;

    // A failure that a handler could not complete: shown in a box captioned
    // with the application title, with the error icon; the program goes on.
    virtual void reportError(const QString &message) = 0;

    // Whether this message can be handed to the mail program at all: each
    // way of handing one over has limits of its own, and says so here.
    virtual bool canSendMail(const MailMessage &message) = 0;

    // Whether the attachment the message carries, if any, is a regular file
    // there to be read (see attachmentReadable).
    virtual bool canReadAttachment(const MailMessage &message) = 0;

    // Hands a message to the reader's mail program for composing: true when
    // it was handed over.
    virtual bool sendMail(const MailMessage &message) = 0;
};
