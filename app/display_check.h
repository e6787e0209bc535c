#pragma once

// True when the X server the program is to use can be reached; the program
// cannot run without one (and Qt would abort rather than say why).
bool displayAvailable();
