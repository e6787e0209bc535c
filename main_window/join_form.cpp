#include "join_form.h"

#include "desktop_services.h"
#include "failure_box.h"
#include "form1_parts.h"
#include "form1_texts.h"
#include "group_data.h"
#include "sender_address.h"
#include "typed_breaks.h"
#include "unit1_state.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

// The message's text as it will be once the line is added as its last line,
// its lines joined by CR LF; the form itself stays as it is. Only the
// message's own line ends become CR LF: a line or paragraph separator typed
// (U+2028, U+2029) goes as typed.
QString bodyWithLine(const QPlainTextEdit &message, const QString &line)
{
    const QTextDocument &document = *message.document();
    QString body = textAsTyped(document).replace(QChar::Nbsp, u' ');
    body.replace(u'\n', QStringLiteral("\r\n"));
    if (!document.isEmpty())
        body += QStringLiteral("\r\n");
    return body + line;
}

}  // namespace

JoinForm::JoinForm(QWidget &form, DesktopServices &services, const Form1Parts &parts, Unit1State &state,
                   SenderAddress &sender)
    : form_(form), services_(services), parts_(parts), state_(state), sender_(sender)
{
}

void JoinForm::reset()
{
    parts_.Memo2.setCaption(Form1Texts::JoinGreeting);
    setAttachment({});
}

void JoinForm::SpeedButton8Click()
{
    if (const std::optional<QString> file = services_.pickFile(&form_))
        setAttachment(*file);
}

void JoinForm::setAttachment(const QString &path)
{
    state_.AttachPath = path;
    // Nothing on the form shows the attachment; a screen reader hears the
    // file's name with the button's.
    parts_.SpeedButton8.widget()->setAccessibleDescription(path.isEmpty() ? Form1Texts::AttachHint.trimmed() : QFileInfo(path).fileName());
}

void JoinForm::SpeedButton7Click()
{
    if (!sender_.CheckSenderAddress(parts_.Edit2.caption()))
        return;
    const QString line = parts_.Edit1.caption() + u' ' + parts_.Edit2.caption() + u' ' + parts_.Edit3.caption();
    auto *message = parts_.Memo2.as<QPlainTextEdit>();
    const MailMessage mail{GroupAddress, Form1Texts::JoinSubject, bodyWithLine(*message, line), state_.AttachPath};
    // Looked at before anything changes: a message the mail program cannot be
    // handed, or whose attachment it could not read, leaves the form as it was.
    if (!services_.canSendMail(mail)) {
        services_.plainBox(Form1Texts::TooLongMessage);
        return;
    }
    if (!services_.canReadAttachment(mail)) {
        services_.plainBox(Form1Texts::SendFailedMessage);
        return;
    }
    message->appendPlainText(line);
    SendByMapi(mail.recipient, mail.subject, mail.body, mail.attachmentPath);
}

bool JoinForm::SendByMapi(const QString &Recipient, const QString &Subject, const QString &Body,
                        const QString &AttachPath)
{
    const MailMessage message{Recipient, Subject, Body, AttachPath};
    if (!services_.sendMail(message)) {
        services_.plainBox(Form1Texts::SendFailedMessage);
        return false;
    }
    services_.plainBox(Form1Texts::SentMessage);
    return true;
}

void JoinForm::SpeedButton10Click()
{
    if (!sender_.CheckSenderAddress(parts_.Edit2.caption()))
        return;
    services_.setClipboardText(GroupAddress);
    services_.informationBox(Form1Texts::addressTakenMessage(state_.SenderEmail, GroupAddress));
    if (services_.shellOpen(state_.MailSiteAddress(), ShowMode::Maximized)) {
        services_.informationBox(Form1Texts::MailSiteOpenedMessage);
    } else {
        failureBox(services_, state_.BadAddressMessage());
    }
}
