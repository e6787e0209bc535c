#pragma once

#include <QString>

// The texts the document chooser shows a reader; the documents' titles are
// in the document list.
namespace Form4Texts {

inline const QString Caption = QStringLiteral("Открытие документа по выбору");
inline const QString Heading = QStringLiteral("Выберите и откройте документ из следующего списка тем:");
inline const QString ListTitle = QStringLiteral(" Список тем ");
inline const QString OpenCaption = QStringLiteral("Открыть документ, выбранный из списка тем");
inline const QString LeaveCaption = QStringLiteral("Покинуть опцию выбора");

inline const QString NothingChosenMessage = QStringLiteral("Вы не выбрали документа!\r");
// name is the document's file name.
inline QString openFailedMessage(const QString &name)
{
    return QStringLiteral("Ошибка при открытие файла: ") + name + u'\r';
}

}  // namespace Form4Texts
