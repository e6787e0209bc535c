#include "qt_desktop_services.h"

#include "closing_period.h"
#include "file_picker.h"
#include "mail/attachment_check.h"
#include "mail/mail_handover.h"
#include "message_box.h"
#include "other_program_window.h"
#include "shell_open.h"
#include "start_turn.h"
#include "window_mover.h"
#include "window_owner.h"
#include "spare_descriptors.h"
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

// Defined here because the unique_ptr needs the complete StartTurn, which the header only
// declares; a turn still held ends with the object.
QtDesktopServices::~QtDesktopServices() = default;

void QtDesktopServices::beginStartTurn()
{
    startTurn_ = std::make_unique<StartTurn>();
}

void QtDesktopServices::endStartTurn()
{
    startTurn_.reset();
}

bool QtDesktopServices::shellOpen(const QString &target, ShowMode)
{
    // The handler's result is a code, not a flag: a value equal to the limit still counts as
    // refused.
    return openWithDesktopHandler(target) > shellOpenRefusedAtMost;
}

void QtDesktopServices::errorBox(const QString &text)
{
    showMessageBox(QStringLiteral("Error"), QMessageBox::Critical, text, mainWindow_);
}

void QtDesktopServices::informationBox(const QString &text)
{
    showMessageBox(QStringLiteral("Information"), QMessageBox::Information, text, mainWindow_);
}

void QtDesktopServices::plainBox(const QString &text)
{
    showMessageBox(applicationTitle_, QMessageBox::NoIcon, text, mainWindow_);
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
    // Far more than the dialog takes while it is up.
    constexpr int descriptorsForThePicker = 64;
    // Tested before the dialog is made; a shortage is reported in a box, and the caller then gets
    // the same empty result as for a cancelled choice.
    if (!hasSpareDescriptors(descriptorsForThePicker)) {
        errorBox(QStringLiteral("Не удалось открыть окно выбора файла: программе не хватает дескрипторов файлов.\r"
                                "Закройте другие программы или увеличьте ограничение (ulimit -n)."));
        return std::nullopt;
    }
    return pickExistingFile(owner ? owner : mainWindow_);
}

QList<TopLevelWindow> QtDesktopServices::topLevelWindows()
{
    QList<TopLevelWindow> windows = listTopLevelWindows(Listed::ProgramWindows);
    endStartTurn();
    return windows;
}

void QtDesktopServices::moveWindow(QWidget *window, Qt::MouseButton button, QPoint pressedAt)
{
    moveWithPointer(window, button, pressedAt);
}

void QtDesktopServices::setMainWindow(QWidget *window)
{
    // The pointer is kept without ownership, so the window must outlive its use here or be
    // replaced by another or null.
    mainWindow_ = window;
}

void QtDesktopServices::showModal(QDialog &window)
{
    // The owner is set before exec, which shows the window and returns only once it is closed.
    giveOwner(window, mainWindow_);
    window.exec();
}

void QtDesktopServices::halt()
{
    // At once: no destructors, no exit handlers; only what stdio holds goes out.
    std::fflush(nullptr);
    // _Exit flushes no stdio buffers, hence the fflush before it.
    std::_Exit(0);
}

void QtDesktopServices::reportError(const QString &message)
{
    showMessageBox(applicationTitle_, QMessageBox::Critical, withClosingPeriod(message), mainWindow_);
}

bool QtDesktopServices::canSendMail(const MailMessage &message)
{
    return canHandOver(mailtoMessageFor(message));
}

bool QtDesktopServices::canReadAttachment(const MailMessage &message)
{
    return attachmentReadable(mailtoMessageFor(message));
}

bool QtDesktopServices::sendMail(const MailMessage &message)
{
    // A mail program that was not running yet takes seconds to show its
    // composer; the box that follows comes up only after that window (or at
    // most composerPatience later), in front of it, so that the reader's
    // Enter for the box does not go into a composer opening a moment later.
    constexpr std::chrono::milliseconds composerPatience{6000};
    const QList<uint32_t> before = otherProgramsWindows();
    bool starting = false;
    if (handOverMail(mailtoMessageFor(message), &starting) != 0)
        return false;
    if (starting)
        waitForAnotherProgramsWindow(before, composerPatience);
    return true;
}
