#pragma once
#include <array>

inline constexpr int DocumentCount = 11;

// File names of the group's documents in the program's text/ folder, in chooser order.
extern const std::array<const char *, DocumentCount> DocumentFiles;
// The titles the chooser lists, in the same order; a title need not read like its file's name.
extern const std::array<const char *, DocumentCount> DocumentTitles;
