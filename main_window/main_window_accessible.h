#pragma once

// Lets a screen reader see the main window as the program's frame, without
// its decorative pictures. Installed once, before the window is first asked
// for its accessible face; harmless to call again.
void installMainWindowAccessibility();
