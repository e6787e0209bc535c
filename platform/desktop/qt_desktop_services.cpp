#include "qt_desktop_services.h"

#include "closing_period.h"
#include "file_picker.h"
#include "mail/mail_handover.h"
#include "message_box.h"
#include "shell_open.h"
#include "window_mover.h"
#include "x11_window_list.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>

#include <cstdio>
#include <cstdlib>

QtDesktopServices::QtDesktopServices(QString applicationTitle)
    : applicationTitle_(std::move(applicationTitle))
{
}

bool QtDesktopServices::shellOpen(const QString &target, ShowMode)
{
    return openWithDesktopHandler(target) > shellOpenRefusedAtMost;
}

void QtDesktopServices::errorBox(const QString &text)
{
    showMessageBox(QStringLiteral("Error"), QMessageBox::Critical, text);
}

void QtDesktopServices::informationBox(const QString &text)
{
    showMessageBox(QStringLiteral("Information"), QMessageBox::Information, text);
}

void QtDesktopServices::plainBox(const QString &text)
{
    showMessageBox(applicationTitle_, QMessageBox::NoIcon, text);
}

void QtDesktopServices::beep()
{
    QApplication::beep();
}

void QtDesktopServices::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

std::optional<QString> QtDesktopServices::pickFile(QWidget *owner)
{
    return pickExistingFile(owner);
}

QList<TopLevelWindow> QtDesktopServices::topLevelWindows()
{
    return listTopLevelWindows();
}

void QtDesktopServices::moveWindow(QWidget *window, Qt::MouseButton button, QPoint pressedAt)
{
    moveWithPointer(window, button, pressedAt);
}

void QtDesktopServices::showModal(QDialog &window)
{
    window.exec();
}

void QtDesktopServices::halt()
{
    // At once: no destructors, no exit handlers; only what stdio holds goes out.
    std::fflush(nullptr);
    std::_Exit(0);
}

void QtDesktopServices::reportError(const QString &message)
{
    showMessageBox(applicationTitle_, QMessageBox::Critical, withClosingPeriod(message));
}

bool QtDesktopServices::canSendMail(const MailMessage &message)
{
    return canHandOver(mailtoMessageFor(message));
}

bool QtDesktopServices::sendMail(const MailMessage &message)
{
    return handOverMail(mailtoMessageFor(message)) == 0;
}
