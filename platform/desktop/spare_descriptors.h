#pragma once

// Whether the process can still open that many more files. The file dialog
// starts a thread of its own whose event loop GLib gives up on, ending the
// program, when it cannot make its wake-up pipe; and Qt's X11 painting takes
// descriptors of its own.
bool hasSpareDescriptors(int wanted);
