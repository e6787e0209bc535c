#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Qt reads a resource file (rcc --binary) by the offsets written in it and
// trusts every one of them: a damaged file would have it read outside the
// bytes, or unpack an entry into more memory than there is. Checked here
// first: the header ("qres", format version 1 to 3, the three offsets), every
// node of the tree reachable from its root, each once, each name and each
// entry's bytes inside the bytes given, each name one of a file or folder
// (not empty, "." or "..", no "/"), the entries' flags known, and a packed
// entry's unpacked size told and at most `largestEntry`.
// Gives why the bytes may not be handed to Qt, as a sentence for a reader of
// standard error; nothing where they may.
std::optional<QString> resourceDataFlaw(QByteArrayView bytes, qint64 largestEntry);
