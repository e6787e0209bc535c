#include "resource_check.h"

#include <QtEndian>
#include <vector>

namespace {

// A node's flags, as rcc writes them.
constexpr quint16 ZlibPacked = 0x01;
constexpr quint16 Folder = 0x02;
constexpr quint16 ZstdPacked = 0x04;

// Reads big-endian numbers at offsets that have been found inside the bytes.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes) : bytes_(bytes) {}
    qint64 size() const { return bytes_.size(); }
    // Whether `count` bytes from `at` lie inside.
    bool holds(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && at <= size() && count <= size() - at; }
    quint32 u32(qint64 at) const { return qFromBigEndian<quint32>(bytes_.data() + at); }
    quint16 u16(qint64 at) const { return qFromBigEndian<quint16>(bytes_.data() + at); }
    const uchar *at(qint64 offset) const { return reinterpret_cast<const uchar *>(bytes_.data()) + offset; }

private:
    QByteArrayView bytes_;
};

// The size a zstd frame says it unpacks to, read from its header; nothing
// where the header is cut short or does not tell it.
std::optional<quint64> zstdContentSize(const uchar *frame, qint64 length)
{
    if (length < 5 || qFromLittleEndian<quint32>(frame) != 0xFD2FB528u)
        return std::nullopt;
    const uchar descriptor = frame[4];
    const bool singleSegment = descriptor & 0x20;
    if (descriptor & 0x08)  // reserved
        return std::nullopt;
    constexpr int DictionaryIdSizes[] = {0, 1, 2, 4};
    constexpr int ContentSizeSizes[] = {0, 2, 4, 8};
    const int sizeFlag = descriptor >> 6;
    const int sizeBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : ContentSizeSizes[sizeFlag];
    const qint64 sizeAt = 5 + (singleSegment ? 0 : 1) + DictionaryIdSizes[descriptor & 0x03];
    if (sizeBytes == 0 || sizeAt + sizeBytes > length)
        return std::nullopt;
    quint64 size = 0;
    for (int i = sizeBytes - 1; i >= 0; --i)
        size = size << 8 | frame[sizeAt + i];
    return sizeBytes == 2 ? size + 256 : size;
}

// Whether the name (UTF-16, big-endian) can be a part of a path: one that is
// empty, "." or "..", or holds a "/", would have Qt's walk through the
// folders go round or find nothing.
bool isPathPart(const uchar *name, qint64 length)
{
    if (length == 0)
        return false;
    bool dotsOnly = length <= 2;
    for (qint64 i = 0; i < length; ++i) {
        const char16_t c = qFromBigEndian<quint16>(name + 2 * i);
        if (c == u'/')
            return false;
        dotsOnly = dotsOnly && c == u'.';
    }
    return !dotsOnly;
}

// What is wrong with an entry's bytes, at `at` (its length, then its bytes).
std::optional<QString> entryFlaw(const Bytes &bytes, qint64 at, quint16 flags, qint64 largestEntry)
{
    if (!bytes.holds(at, 4) || !bytes.holds(at + 4, bytes.u32(at)))
        return QStringLiteral("An entry's bytes lie past its end");
    const qint64 length = bytes.u32(at);
    const uchar *packed = bytes.at(at + 4);
    std::optional<quint64> unpacked;
    if (flags == ZlibPacked && length >= 4) {
        unpacked = qFromBigEndian<quint32>(packed);  // the size qUncompress is told
    } else if (flags == ZstdPacked) {
        unpacked = zstdContentSize(packed, length);
    } else if (flags == 0) {
        return std::nullopt;
    }
    if (!unpacked)
        return QStringLiteral("A packed entry does not tell its size");
    if (*unpacked > quint64(largestEntry))
        return QStringLiteral("A packed entry unpacks to more than %1 MiB").arg(largestEntry / (1024 * 1024));
    return std::nullopt;
}

}  // namespace

std::optional<QString> resourceDataFlaw(QByteArrayView view, qint64 largestEntry)
{
    const Bytes bytes(view);
    if (!bytes.holds(0, 20) || view.first(4) != "qres")
        return QStringLiteral("It does not begin as a resource file");
    const quint32 version = bytes.u32(4);
    if (version < 1 || version > 3)
        return QStringLiteral("Its format version %1 is unknown").arg(version);
    const qint64 tree = bytes.u32(8);
    const qint64 data = bytes.u32(12);
    const qint64 names = bytes.u32(16);
    if (version >= 3 && !bytes.holds(0, 24))
        return QStringLiteral("It ends inside its header");
    if (version >= 3 && (bytes.u32(20) & ~quint32(ZlibPacked | ZstdPacked)))
        return QStringLiteral("It is packed in an unknown way");
    if (!bytes.holds(tree, 1) || !bytes.holds(data, 1) || !bytes.holds(names, 1))
        return QStringLiteral("Its header points past its end");

    // Walked from the root, each node at most once: a tree that leads back
    // into itself or outside is refused before Qt follows it.
    const qint64 nodeSize = version >= 2 ? 22 : 14;
    const qint64 nodes = (bytes.size() - tree) / nodeSize;
    std::vector<bool> reached(size_t(nodes), false);
    std::vector<qint64> toVisit{0};
    while (!toVisit.empty()) {
        const qint64 node = toVisit.back();
        toVisit.pop_back();
        if (node >= nodes)
            return QStringLiteral("Its tree points past its end");
        if (reached[size_t(node)])
            return QStringLiteral("Its tree reaches a node twice");
        reached[size_t(node)] = true;
        const qint64 at = tree + node * nodeSize;
        const qint64 name = names + bytes.u32(at);
        if (!bytes.holds(name, 6) || !bytes.holds(name + 6, 2 * qint64(bytes.u16(name))))
            return QStringLiteral("A name lies past its end");
        if (!isPathPart(bytes.at(name + 6), bytes.u16(name)))
            return QStringLiteral("A name is no name of a file or folder");
        const quint16 flags = bytes.u16(at + 4);
        if (flags == Folder) {
            const qint64 count = bytes.u32(at + 6);
            const qint64 first = bytes.u32(at + 10);
            if (count > nodes || first + count > nodes)
                return QStringLiteral("Its tree points past its end");
            for (qint64 child = first; child < first + count; ++child)
                toVisit.push_back(child);
        } else if (node == 0 || (flags != 0 && flags != ZlibPacked && flags != ZstdPacked)) {
            return node == 0 ? QStringLiteral("Its tree has no root folder")
                             : QStringLiteral("An entry has unknown flags");
        } else if (const std::optional<QString> flaw = entryFlaw(bytes, data + bytes.u32(at + 10), flags, largestEntry)) {
            return flaw;
        }
    }
    return std::nullopt;
}
