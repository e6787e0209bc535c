#pragma once

#include <QString>

// The @2x pictures live in a resource file of their own in the program folder
// (DoubleSizePictures::FileName), not in the executable: a screen at 100 %
// never reads them. The file is opened when a @2x picture is first looked up.
namespace DoubleSizePictures {

inline constexpr char FileName[] = "pictures@2x.rcc";

// The file to open, kept losslessly (see file_names.h); unless set, the one
// beside the running executable. Set before the first look-up; opens nothing.
void setFile(const QString &file);

// Whether the @2x picture of that resource name is there, opening the file
// at the first call. GUI thread only.
bool has(const QString &variant);

}  // namespace DoubleSizePictures
