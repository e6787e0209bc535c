#pragma once

// The layout is measured in Times New Roman, which this desktop meets with a
// font of the same metrics (Liberation Serif, from fonts-liberation2). A
// program folder carried to a machine without one brings its own: Liberation
// Serif regular and bold travel beside the executable, in the resource file
// BroughtFontsFile, and are read and put to use only where fontconfig finds
// nothing of those metrics.

inline constexpr char BroughtFontsFile[] = "layout-fonts.rcc";

// Needs fontconfig's configuration read (FcInit); safe on any thread.
bool layoutFamilyMissing();

// With the application object made, before any text is measured: registers
// the fonts the program brings and lets them stand in for the layout's family.
void useBroughtLayoutFonts();
