#include "unit1.h"

#include "desktop_services.h"
#include "failure_box.h"
#include "form1_texts.h"
#include "group_data.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextDocument>

// The join form: the reader's name, address and region, a message and an
// optional attachment, sent through the mail program or the provider's site.

namespace {

// The message's text as it will be once the line is added as its last line,
// its lines joined by CR LF; the form itself stays as it is. Only the
// message's own line ends become CR LF: a line or paragraph separator typed
// within a line (U+2028, U+2029) goes as typed.
QString bodyWithLine(const QPlainTextEdit &message, const QString &line)
{
    const QTextDocument &document = *message.document();
    // The raw text ends each of the message's lines with U+2029; a U+2029
    // typed there is a line end of the field, as the reader sees it.
    QString body = document.toRawText().replace(QChar::Nbsp, u' ');
    body.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    if (!document.isEmpty())
        body += QStringLiteral("\r\n");
    return body + line;
}

}  // namespace

void TForm1::SpeedButton8Click()
{
    if (const std::optional<QString> file = services_.pickFile(this))
        setAttachment(*file);
}

void TForm1::setAttachment(const QString &path)
{
    state_.AttachPath = path;
    // Nothing on the form shows the attachment; a screen reader hears the
    // file's name with the button's.
    controls_->control(QStringLiteral("SpeedButton8")).widget()
        ->setAccessibleDescription(path.isEmpty() ? Form1Texts::AttachHint.trimmed() : QFileInfo(path).fileName());
}

void TForm1::SpeedButton7Click()
{
    if (!CheckSenderAddress(parts_.Edit2.caption()))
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

bool TForm1::SendByMapi(const QString &Recipient, const QString &Subject, const QString &Body,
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

void TForm1::SpeedButton10Click()
{
    if (!CheckSenderAddress(parts_.Edit2.caption()))
        return;
    services_.setClipboardText(GroupAddress);
    services_.informationBox(Form1Texts::addressTakenMessage(state_.SenderEmail, GroupAddress));
    if (services_.shellOpen(state_.MailSiteAddress(), ShowMode::Maximized))
        services_.informationBox(Form1Texts::MailSiteOpenedMessage);
    else
        failureBox(services_, state_.BadAddressMessage());
}
