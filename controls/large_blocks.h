#pragma once

// Has every large block of memory the program takes (from 128 KiB) mapped
// on its own and handed back to the system as soon as it is let go. The C
// library would otherwise raise that bar to the size of each large block
// let go, up to 32 MiB, and serve later ones from its heap, which keeps what
// it once held: a topic text of many megabytes, shown twice, would leave its
// copies resident, and the area's own copy, grown as the text is handed
// over, would leave the memory it grew out of.
void handBackLargeBlocks();
