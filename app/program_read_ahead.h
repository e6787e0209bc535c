#pragma once

// Asks the kernel to read, in one go and in the background, the part of the
// executable every start runs and shows: its code, and its data up to the
// fonts it brings (brought_fonts.h). From a stick, the pages a start touches
// one by one would otherwise come in many small reads, each waited for.
// Pages already in memory cost nothing; any failure leaves the start as it
// would have been.
void readProgramAhead();
