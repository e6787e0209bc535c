#pragma once

// Asks the kernel to read, in one go and in the background, all of the
// executable that is loaded with it: its code and data, which a start touches
// page by page. From a stick those pages would otherwise come in many small
// reads, each waited for. Pages already in memory cost nothing; any failure
// leaves the start as it would have been.
void readProgramAhead();
