#pragma once

// The fonts the program brings along (see layout_fonts.h), as a resource
// file in the executable, for QResource::registerResource; nothing reads it
// until then.
const unsigned char *broughtFontsResource();
