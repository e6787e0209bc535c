#pragma once

#include <string>

// Why the program cannot use the X server and screen it is to use (DISPLAY),
// or an empty text when it can. Without both it cannot run, and Qt would
// abort rather than say why.
std::string displayProblem();
