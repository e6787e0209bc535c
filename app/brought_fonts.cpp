#include "brought_fonts.h"

// The resource file of the fonts, made by rcc --binary, in a section of its
// own: the linker puts it after all the other read-only data, so the pages
// a start reads lie together, and a start that does not bring the fonts
// reads none of these.
asm(".pushsection .livorada_brought_fonts, \"a\"\n"
    ".balign 16\n"
    ".globl livorada_brought_fonts\n"
    ".hidden livorada_brought_fonts\n"
    "livorada_brought_fonts:\n"
    ".incbin \"" LIVORADA_BROUGHT_FONTS_RCC "\"\n"
    ".popsection\n");

extern "C" const unsigned char livorada_brought_fonts[];

const unsigned char *broughtFontsResource()
{
    return livorada_brought_fonts;
}
