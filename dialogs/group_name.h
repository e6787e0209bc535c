#pragma once

#include <QString>

// The group's name as the secondary windows head it.
namespace GroupTexts {

inline const QString GroupName = QStringLiteral("Инициативная группа \"Тарвелия\"");

}  // namespace GroupTexts
