#include "unit1.h"

#include "desktop_services.h"
#include "group_data.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

// The join form: the reader's name, address and region, a message and an
// optional attachment, sent through the mail program or the provider's site.

namespace {

const QString SendFailedMessage = QStringLiteral(
    "Сбой при отправке сообщения:\r"
    "   - Вы отказалисть от оправки сообщения в почтовой программе;\r"
    "   - у Вас не настроена почтовая программа по умолчанию по протоколу IMAP.\r"
    "Попробуйте отправить предварительную заявку обычной почтой.");
const QString SentMessage = QStringLiteral("Сообщение выложено на почтовый сервер!");
const QString TooLongMessage = QStringLiteral(
    "Сообщение слишком длинное, чтобы передать его почтовой программе.\r"
    "Сократите его или приложите текст файлом.");

// The message's text as it will be once the line is added as its last line,
// its lines joined by CR LF; the form itself stays as it is.
QString bodyWithLine(const QPlainTextEdit &message, const QString &line)
{
    const std::unique_ptr<QTextDocument> after(message.document()->clone());
    QTextCursor end(after.get());
    end.movePosition(QTextCursor::End);
    if (!after->isEmpty())
        end.insertBlock();
    end.insertText(line);
    return after->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

}  // namespace

void TForm1::SpeedButton8Click()
{
    if (const std::optional<QString> file = services_.pickFile(this))
        state_.AttachPath = *file;
}

void TForm1::SpeedButton7Click()
{
    FormControls &c = *controls_;
    if (!CheckSenderAddress(c.caption("Edit2")))
        return;
    const QString line = c.caption("Edit1") + u' ' + c.caption("Edit2") + u' ' + c.caption("Edit3");
    auto *message = c.get<QPlainTextEdit>("Memo2");
    const QString body = bodyWithLine(*message, line);
    // Measured before anything changes: a message the mail program cannot be
    // handed leaves the form as it was.
    if (!services_.canSendMail({GroupAddress, JoinSubject, body, state_.AttachPath})) {
        services_.plainBox(TooLongMessage);
        return;
    }
    message->appendPlainText(line);
    SendByMapi(GroupAddress, JoinSubject, body, state_.AttachPath);
}

bool TForm1::SendByMapi(const QString &Recipient, const QString &Subject, const QString &Body,
                        const QString &AttachPath)
{
    const MailMessage message{Recipient, Subject, Body, AttachPath};
    if (!services_.sendMail(message)) {
        services_.plainBox(SendFailedMessage);
        return false;
    }
    services_.plainBox(SentMessage);
    return true;
}

void TForm1::SpeedButton10Click()
{
    if (!CheckSenderAddress(controls_->caption("Edit2")))
        return;
    services_.setClipboardText(GroupAddress);
    services_.informationBox(QStringLiteral("Ваш Email ~") + state_.SenderEmail + QStringLiteral("~ условно принят!")
                             + u'\r' + QStringLiteral("Email получателя ~") + GroupAddress
                             + QStringLiteral("~ в буфере обмена") + u'\r'
                             + QStringLiteral("можете его перед отправкой письма вставить в поле \"Кому\""));
    if (services_.shellOpen(state_.MailSiteAddress(), ShowMode::Maximized)) {
        services_.informationBox(MailSiteOpenedMessage);
    } else {
        services_.beep();
        services_.errorBox(state_.BadAddressMessage());
    }
}
