/*
 * Holds the sender address dialog's wording as shared constants, which the layout table and frame
 * in unit3.cpp take for captions and hints.
 */
#pragma once

#include "group_name.h"

#include <QString>

// The texts the sender address dialog shows a reader.
namespace Form3Texts {

inline const QString Caption = QStringLiteral(" Для отправки Вашего письма введите Ваш Email");
using GroupTexts::GroupName;
inline const QString RecipientLabel = QStringLiteral("Email получателя: ");
inline const QString RecipientHint =
    QStringLiteral(" Это адрес получателя, который вставляется в почтовой программе в поле \"Кому\" ");
// Finishes the sentence that the recipient's label and address begin; the layout puts it on the
// row below them.
inline const QString ClipboardNote = QStringLiteral("занесен в буфер обмена. Возьмите его по \"вставить\".");
inline const QString AddressLabel = QStringLiteral("Ваш Email");
inline const QString AddressHint = QStringLiteral(" Поле обязательного ввода Вашего Email ");
inline const QString SendCaption = QStringLiteral("Отправить");

}  // namespace Form3Texts
