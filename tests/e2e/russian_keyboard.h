#pragma once

// xdotool types a character missing from the keymap by binding it to a spare
// key for a moment, and Qt reads the keymap back too late to see most of
// them. So the Russian letters get keys of their own (with Shift the capitals),
// and so do the line and paragraph separators (U+2028, with Shift U+2029),
// on keys nothing here uses; the program must start after this.
bool addRussianLetters();
