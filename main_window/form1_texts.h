#pragma once

#include <QString>
#include <QStringList>

// The texts the main window shows a reader: its boxes (a CR breaks a box's
// lines), the join form's greeting and subject, and its layout's texts. The
// topics' titles are the topic table's, the contacts' names the group's data.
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

// The layout's captions and hints, and the names a screen reader hears.
// The header and the menu:
inline const QString WindowHeading = QStringLiteral("Ливорада инициативной группы \"Тарвелия\"");
inline const QString BackgroundSpoken = QStringLiteral("Фон окна");
inline const QString ExitHint = QStringLiteral(" Выход в операционную систему ");
// The resting header icons have no hint of their own; they are spoken of as their lit ones.
inline const QString ContactsHint = QStringLiteral(" Как нас найти ");
inline const QString HistoryHint = QStringLiteral(" Краткая история образования ");
inline const QString MenuCaption = QStringLiteral("Основное меню");  // also the menu's name when spoken
inline const QString HoverBarSpoken = QStringLiteral("Тема под указателем");
inline const QString SelectionBarSpoken = QStringLiteral("Открытая тема");
inline const QString ChooserCaption = QStringLiteral("Открыть группу");
// The content area:
inline const QString BackdropSpoken = QStringLiteral("Фон анкеты");
inline const QString TopicTextSpoken = QStringLiteral("Текст темы");
// The join form:
inline const QString PhotoSpoken = QStringLiteral("Фотография");
inline const QString NameLabel = QStringLiteral("Ваши ФИО");
inline const QString NameHint = QStringLiteral(" Не обязательно ");
inline const QString EmailLabel = QStringLiteral("Ваш Email");
inline const QString EmailHint = QStringLiteral(" Обязательно к заполненияю");
inline const QString RegionLabel = QStringLiteral("Ваш регион");
inline const QString RegionHint = QStringLiteral(" Не обязательно  ");
inline const QString MessageLabel = QStringLiteral("Текст сообщения:");
inline const QString MessageHint = QStringLiteral(" Не обязательно ");
inline const QString AttachCaption = QStringLiteral("Прикрепить файл");
inline const QString AttachHint = QStringLiteral("Не обязательно ");
inline const QString SendByMailProgramCaption = QStringLiteral("Отправить по IMAP");
inline const QString SendByMailProgramHint = QStringLiteral(" Используется по желанию ");
inline const QString SendByPostCaption = QStringLiteral(" Отправить обычной почтой");
inline const QString SendByPostHint = QStringLiteral(" Самый простой способ отправки сообщений ");
// The contacts' buttons, before a person's address and site.
inline const QString MailButtonPrefix = QStringLiteral("Электронная почта ");
inline const QString SiteButtonPrefix = QStringLiteral("Сайт: ");

// What a screen reader hears once a choice by keyboard has shown a view,
// the focus staying where it was: the topic's title and what follows it,
// or the contacts and the first of them.
inline const QString TextFollows = QStringLiteral("Далее текст темы.");
inline const QString PictureFollows = QStringLiteral("Далее картинка с целями группы.");
inline const QString FormFollows = QStringLiteral("Далее анкета для вступления.");
inline QString topicShownAnnouncement(const QString &title, const QString &follows)
{
    return title + QStringLiteral(". ") + follows;
}
// The picture's words follow its announcement, a sentence each.
inline QString pictureShownAnnouncement(const QString &title, const QStringList &words)
{
    return topicShownAnnouncement(title, PictureFollows) + u' ' + words.join(QStringLiteral(". ")) + u'.';
}

// What a screen reader calls the main window, the brochure's own name (the
// desktop's window list shows the program's file name), and what it tells
// of it first: whose it is, the menu and how to reach it, the topic shown.
inline const QString WindowSpoken = QStringLiteral("Ливорада");
inline QString windowDescription(const QString &groupName, const QString &topicTitle)
{
    return QStringLiteral("Брошюра: ") + groupName
           + QStringLiteral(". Основное меню из двенадцати тем: клавиша Tab переходит в меню, стрелки вверх и вниз "
                            "выбирают тему, Enter её открывает. Открыта тема: ")
           + topicTitle + u'.';
}
inline QString contactsShownAnnouncement(const QString &firstName, const QString &firstMail)
{
    return QStringLiteral("Контакты. ") + firstName + QStringLiteral(", ") + MailButtonPrefix + firstMail;
}

}  // namespace Form1Texts
