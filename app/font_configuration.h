#pragma once

// Reads fontconfig's configuration and its list of fonts, as FcInit does, and
// makes them the ones the program (and Qt in it) sees. Where a machine has two
// versions of a Liberation face (Debian 12's fonts-liberation 1.07 beside
// fonts-liberation2, both "Liberation Serif"), fontconfig's own match takes
// the newer, but Qt's font database takes either: so the older ones are left
// out of the program's list, in memory only, and the program draws with the
// version its layout and pictures were made with. A machine with one version
// of each sees no change. Needs no application object.
void readFontConfiguration();
