#pragma once

#include <QString>

// The texts the main window shows a reader in its boxes, and the join
// form's greeting and subject. A CR breaks a box's lines.
namespace Form1Texts {

inline const QString SecondCopyMessage = QStringLiteral(
    "Программа \"Ливорада...\" уже открыта!\r\n"
    "Быть может ее иконка на нижнем меню или\r\n"
    "ее окно спрятано за окнами других программ.\r\n");

// A bad address stands between these two.
inline const QString BadAddressBefore = QStringLiteral("Адрес Email ~");
inline const QString BadAddressAfter = QStringLiteral("~ не корректен!\r");

inline const QString JoinGreeting =
    QStringLiteral("Примите первоначальную заявку на вступление в инициативную группу \"Тарвелия\".");
inline const QString JoinSubject = QStringLiteral("Заявка на прием в группу 'Тарвелия'");

inline const QString SendFailedMessage = QStringLiteral(
    "Сбой при отправке сообщения:\r"
    "   - Вы отказалисть от оправки сообщения в почтовой программе;\r"
    "   - у Вас не настроена почтовая программа по умолчанию по протоколу IMAP.\r"
    "Попробуйте отправить предварительную заявку обычной почтой.");
inline const QString SentMessage = QStringLiteral("Сообщение выложено на почтовый сервер!");
inline const QString TooLongMessage = QStringLiteral(
    "Сообщение слишком длинное, чтобы передать его почтовой программе.\r"
    "Сократите его или приложите текст файлом.");

// The reader's address taken and the recipient's on the clipboard, before
// the mail provider's site opens.
inline QString addressTakenMessage(const QString &senderEmail, const QString &recipient)
{
    return QStringLiteral("Ваш Email ~") + senderEmail + QStringLiteral("~ условно принят!\r")
           + QStringLiteral("Email получателя ~") + recipient + QStringLiteral("~ в буфере обмена\r")
           + QStringLiteral("можете его перед отправкой письма вставить в поле \"Кому\"");
}

inline const QString MailSiteOpenedMessage = QStringLiteral(
    "Заявка на открытие почтового сервера подана успешно!\r"
    "Подождите немного и, указанная Вами почтовая программа, откроется.");

inline const QString SiteOpenedMessage = QStringLiteral(
    "Заявка на открытие сайта подана успешно!\r"
    "Подождите немного и, вызываемый Вами сайт, откроется.");
// host is the site's address without its "http://www.".
inline QString siteOpenFailedMessage(const QString &host)
{
    return QStringLiteral("Ошибка при открытие сайта: ") + host + QStringLiteral("!\r");
}

}  // namespace Form1Texts
