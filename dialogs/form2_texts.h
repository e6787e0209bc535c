#pragma once

#include "group_name.h"

#include <QString>

// The texts the history window shows a reader.
namespace Form2Texts {

inline const QString Caption = QStringLiteral("Краткая история образования");
using GroupTexts::GroupName;
inline const QString PictureSpoken = QStringLiteral("История группы в картинках");

}  // namespace Form2Texts
