/*
 * Stands in for the desktop's services: calls that act on the desktop add a line to one shared
 * log, which keeps their order across kinds, and most also keep their argument in a list of their
 * own. Answers come from fields set beforehand, such as openResult, picks and mailResult.
 */
#include "recording_services.h"

#include <QDialog>

namespace {

QString nameOf(ShowMode mode)
{
    switch (mode) {
    case ShowMode::Hidden: return QStringLiteral("hidden");
    case ShowMode::Maximized: return QStringLiteral("maximized");
    }
    // A mode not named above is logged as its number.
    return QString::number(int(mode));
}

}  // namespace

bool RecordingServices::shellOpen(const QString &target, ShowMode showMode)
{
    log << QStringLiteral("open %1: %2").arg(nameOf(showMode), target);
    opened << target;
    // The target is recorded before the result is judged, so refused opens are listed too: 33
    // counts as opened, 32 as failed.
    return openResult(target) > 32;
}

void RecordingServices::errorBox(const QString &text)
{
    log << "error: " + text;
    errorBoxes << text;
}

void RecordingServices::informationBox(const QString &text)
{
    log << "information: " + text;
    informationBoxes << text;
}

void RecordingServices::plainBox(const QString &text)
{
    log << "plain: " + text;
    plainBoxes << text;
}

void RecordingServices::beep()
{
    log << QStringLiteral("beep");
    ++beeps;
}

void RecordingServices::setClipboardText(const QString &text)
{
    log << "clipboard: " + text;
    clipboard = text;
}

std::optional<QString> RecordingServices::pickFile(QWidget *)
{
    log << QStringLiteral("pick");
    // Each call uses up the front answer; with none left, nothing is picked.
    return picks.isEmpty() ? std::nullopt : picks.takeFirst();
}

QList<TopLevelWindow> RecordingServices::topLevelWindows()
{
    return windows;
}

void RecordingServices::moveWindow(QWidget *, Qt::MouseButton button, QPoint)
{
    log << QStringLiteral("move %1").arg(int(button));
    moves << button;
}

void RecordingServices::showModal(QDialog &window)
{
    log << "modal: " + window.objectName();
    window.setVisible(true);
    // No event loop runs here: onModal works on the visible window, and its return ends the modal
    // state.
    if (onModal)
        onModal(window);
    window.setVisible(false);
}

void RecordingServices::halt()
{
    log << QStringLiteral("halt");
    // Throwing keeps the caller's following code from running.
    throw Halted{};
}

void RecordingServices::reportError(const QString &message)
{
    log << "report: " + message;
    reports << message;
}

bool RecordingServices::canSendMail(const MailMessage &message)
{
    // The limit is inclusive, and the question leaves no log line.
    return message.body.size() <= longestBody;
}

bool RecordingServices::canReadAttachment(const MailMessage &)
{
    return attachmentReadable;
}

bool RecordingServices::sendMail(const MailMessage &message)
{
    log << "mail: " + message.recipient;
    mails << message;
    return mailResult == 0;
}

void RecordingServices::clear()
{
    // Only records are reset; prepared answers, unused picks and onModal stay in force.
    log.clear();
    errorBoxes.clear();
    informationBoxes.clear();
    plainBoxes.clear();
    reports.clear();
    opened.clear();
    clipboard.clear();
    mails.clear();
    moves.clear();
    beeps = 0;
}
