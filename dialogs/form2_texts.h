#pragma once

#include <QString>

// The texts the history window shows a reader.
namespace Form2Texts {

inline const QString Caption = QStringLiteral("Краткая история образования");
inline const QString GroupName = QStringLiteral("Инициативная группа \"Тарвелия\"");
inline const QString PictureSpoken = QStringLiteral("История группы в картинках");

}  // namespace Form2Texts
