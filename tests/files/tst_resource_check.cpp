// The check of a resource file before Qt is given it: the program's own two
// files pass; every cut of them, damaged headers, trees, names and entries
// and random bytes are refused, or else Qt reads them without stepping
// outside them. Qt reads the bytes from a buffer with an unreadable page on
// either side, so a read past either end ends the test at once.
#include "resource_check.h"
#include "resource_file.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QResource>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Feeds whole, cut, altered and random resource files to resourceDataFlaw, with this limit on
// size, and hands those it passes to Qt. Layout finds the places to damage in a file, putU16 and
// putU32 overwrite them, and readAsQtDoes makes Qt walk the result inside GuardedBytes. For
// altered bytes a pass is no failure in itself: what counts is that Qt's reading then stays within
// the buffer. The order is fixed, since bytes go to Qt only after the check has passed them.
const qint64 Largest = LargestResourceFile;

// A file that can't be opened gives empty bytes, which programFilesPass reports.
QByteArray fileBytes(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes copied to end right where an unreadable page begins, with
// another unreadable page before them.
class GuardedBytes {
public:
    explicit GuardedBytes(const QByteArray &bytes)
    {
        const size_t page = size_t(::sysconf(_SC_PAGESIZE));
        // Rounded up to whole pages, with two more for the guards. With pages of 4096, 5000 bytes
        // take 2 pages and the area 4; data_ is then at 3 * 4096 - 5000 = 7288, and the bytes end
        // at 12288, where the last guard begins.
        const size_t pages = (size_t(bytes.size()) + page - 1) / page;
        length_ = (pages + 2) * page;
        void *area = ::mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED)
            qFatal("no memory for the guarded bytes");
        area_ = static_cast<uchar *>(area);
        ::mprotect(area_, page, PROT_NONE);
        ::mprotect(area_ + (pages + 1) * page, page, PROT_NONE);
        // The end is exact to the byte. In front, the rest of the first open page holds zeros and
        // stays readable, so the front guard is met only beyond it.
        data_ = area_ + (pages + 1) * page - size_t(bytes.size());
        std::memcpy(data_, bytes.constData(), size_t(bytes.size()));
    }
    ~GuardedBytes() { ::munmap(area_, length_); }
    // A copy would unmap the same area a second time.
    GuardedBytes(const GuardedBytes &) = delete;
    GuardedBytes &operator=(const GuardedBytes &) = delete;
    const uchar *data() const { return data_; }

private:
    uchar *area_ = nullptr;
    uchar *data_ = nullptr;
    size_t length_ = 0;
};

// Qt given the bytes (those the check passes): every resource listed, its
// size asked and its stored bytes read. Gives how many entries it found.
int readAsQtDoes(const QByteArray &bytes)
{
    // Qt keeps pointers into these bytes and takes no copy, so they must outlive the registration.
    const GuardedBytes guarded(bytes);
    if (!QResource::registerResource(guarded.data()))
        return -1;
    int entries = 0;
    QDirIterator all(QStringLiteral(":/"), QDir::AllEntries | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        const QResource resource(path);
        const auto *stored = resource.data();
        // The listing covers every resource registered in the process, also any of Qt's own. An
        // entry counts only if its stored bytes begin inside this buffer.
        if (!all.fileInfo().isFile() || stored < guarded.data() || stored >= guarded.data() + bytes.size())
            continue;
        ++entries;
        // Called for its reading alone: for a packed entry Qt looks into the stored bytes to learn
        // the size.
        resource.uncompressedSize();
        quint8 sum = 0;
        // size() is the stored length, still packed, so the loop covers just what the entry claims
        // to hold.
        for (qint64 i = 0; i < resource.size(); ++i)
            sum ^= stored[i];
        Q_UNUSED(sum);
    }
    // Must come before guarded goes, and keeps these entries out of the next call's listing.
    QResource::unregisterResource(guarded.data());
    return entries;
}

// The layout rcc writes, to find the parts a case damages.
struct Layout {
    explicit Layout(const QByteArray &bytes) : bytes(bytes) {}
    // No range is checked here: the caller must know that the bytes at this place exist.
    quint32 u32(qint64 at) const { return qFromBigEndian<quint32>(bytes.constData() + at); }
    quint16 u16(qint64 at) const { return qFromBigEndian<quint16>(bytes.constData() + at); }
    qint64 tree() const { return u32(8); }
    qint64 data() const { return u32(12); }
    qint64 names() const { return u32(16); }
    // A node takes 22 bytes, so node 2 begins 44 after the tree. Within it the name's offset is at
    // 0 and the flags at 4; a folder has its number of entries at 6 and its first entry's index at
    // 10, where a file has its offset into the data.
    qint64 node(int index) const { return tree() + 22 * index; }
    // The first file's node whose flags are these.
    int fileWithFlags(quint16 flags) const
    {
        // Starts at 1 because node 0 is the root folder. It runs to the end of the bytes, so it
        // counts on the tree being the file's last part.
        for (int index = 1; node(index) + 22 <= bytes.size(); ++index) {
            if (u16(node(index) + 4) == flags)
                return index;
        }
        // The cases below use the result unchecked, so the pictures' file must hold an entry with
        // flags 0 and one with 0x04.
        return -1;
    }
    qint64 entry(int index) const { return data() + u32(node(index) + 10); }  // its length, then its bytes
    // Only a reference: the array must outlive the Layout, and changes to it show at once.
    const QByteArray &bytes;
};

void putU32(QByteArray &bytes, qint64 at, quint32 value)
{
    // data() detaches a shared array first, so other copies of the file keep their bytes.
    qToBigEndian(value, bytes.data() + at);
}

void putU16(QByteArray &bytes, qint64 at, quint16 value)
{
    qToBigEndian(value, bytes.data() + at);
}

using Damage = std::function<void(QByteArray &)>;

}  // namespace

// Lets a test table carry a Damage in a column; it has to stand outside any namespace.
Q_DECLARE_METATYPE(Damage)

class ResourceCheckTest : public QObject {
    Q_OBJECT

private slots:
    void programFilesPass_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");
        // The last value is the number of files readAsQtDoes must find, to be changed along with
        // the file's contents.
        QTest::newRow("pictures@2x.rcc") << fileBytes(LIVORADA_DOUBLE_SIZE_PICTURES) << 19;
        QTest::newRow("layout-fonts.rcc") << fileBytes(LIVORADA_BROUGHT_FONTS) << 2;
    }

    void programFilesPass()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        QVERIFY(!bytes.isEmpty());
        const std::optional<QString> flaw = resourceDataFlaw(bytes, Largest);
        QVERIFY2(!flaw, qPrintable(flaw.value_or(QString())));
        // Also fails when Qt refuses the file, as the count is then -1.
        QCOMPARE(readAsQtDoes(bytes), entries);
    }

    void programFilesCutAnywhereAreRefused_data() { programFilesPass_data(); }
    void programFilesCutAnywhereAreRefused()
    {
        QFETCH(QByteArray, bytes);
        // Stops one byte short of the full length, which must pass. A view is cut, so nothing is
        // copied for each length.
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            if (!resourceDataFlaw(QByteArrayView(bytes).first(length), Largest))
                QFAIL(qPrintable(QStringLiteral("cut to %1 bytes of %2, it passed").arg(length).arg(bytes.size())));
        }
    }

    // Every byte of the header, the names and the tree, and of each entry's
    // length and first bytes, changed in four ways: what passes, Qt reads
    // inside the bytes.
    void programFilesChangedByteByByte_data() { programFilesPass_data(); }
    void programFilesChangedByteByByte()
    {
        QFETCH(QByteArray, bytes);
        const Layout layout(bytes);
        QList<qint64> places;
        for (qint64 at = 0; at < 24; ++at)
            places << at;
        // Covers names and tree, whichever comes first, up to the end of the file.
        for (qint64 at = std::min(layout.names(), layout.tree()); at < bytes.size(); ++at)
            places << at;
        for (int index = 1; layout.node(index) + 22 <= bytes.size(); ++index) {
            // 0x02 marks a folder, whose field at 10 is a node index and no place in the data.
            if (layout.u16(layout.node(index) + 4) & 0x02)
                continue;
            // Four bytes of length and the first twelve of the contents, where a packed entry
            // tells its unpacked size.
            for (qint64 at = layout.entry(index); at < layout.entry(index) + 16; ++at)
                places << at;
        }
        int refused = 0;
        for (const qint64 at : places) {
            const char was = bytes[at];
            // All bits turned, the lowest bit turned, and two fixed values. A byte of 0 gives
            // 0xff, 1 and 0x7f; the fourth equals the old value and is skipped.
            for (const char now : {char(~was), char(was ^ 1), char(0), char(0x7f)}) {
                if (now == was)
                    continue;
                QByteArray changed = bytes;
                changed[at] = now;
                // The count Qt finds isn't compared, since a changed name or flag may rightly
                // alter it.
                if (resourceDataFlaw(changed, Largest))
                    ++refused;
                else
                    readAsQtDoes(changed);
            }
        }
        // The header's offsets alone give dozens of changes that must be refused.
        QVERIFY2(refused > 40, qPrintable(QString::number(refused)));
    }

    void damaged_data()
    {
        QTest::addColumn<Damage>("damage");
        // Words the check's answer must contain, so a refusal for another cause fails the case.
        QTest::addColumn<QString>("reason");
        // Captures by value, as the damage is done later, when this function has returned.
        const auto header = [](qint64 at, quint32 value) { return Damage([=](QByteArray &b) { putU32(b, at, value); }); };
        QTest::newRow("no magic") << Damage([](QByteArray &b) { b[0] = 'Q'; }) << "does not begin";
        QTest::newRow("version 0") << header(4, 0) << "version 0";
        QTest::newRow("version 4") << header(4, 4) << "version 4";
        // Read as signed 32-bit numbers, the three offsets here are the largest, -1 and the
        // lowest, so a slip in sign would show.
        QTest::newRow("tree past the end") << header(8, 0x7fffffff) << "header points past";
        QTest::newRow("data past the end") << header(12, 0xffffffff) << "header points past";
        QTest::newRow("names past the end") << header(16, 0x80000000) << "header points past";
        QTest::newRow("unknown packing") << header(20, 0x08) << "packed in an unknown way";
        QTest::newRow("root a file") << Damage([](QByteArray &b) { putU16(b, Layout(b).node(0) + 4, 0); })
                                     << "no root folder";
        // Node 1 is taken to be a folder and node 2 a file in the rows from here on. Its first
        // entry becomes itself, a walk without end unless visited nodes are noted.
        QTest::newRow("folder holds itself") << Damage([](QByteArray &b) { putU32(b, Layout(b).node(1) + 10, 1); })
                                             << "reaches a node twice";
        QTest::newRow("folder holds the root") << Damage([](QByteArray &b) { putU32(b, Layout(b).node(1) + 10, 0); })
                                               << "reaches a node twice";
        // 0xffffffec is -20 when read as signed, which would slip under a plain upper limit.
        QTest::newRow("entries past the end")
            << Damage([](QByteArray &b) { putU32(b, Layout(b).node(1) + 6, 0xffffffec); }) << "tree points past";
        QTest::newRow("first entry past the end")
            << Damage([](QByteArray &b) { putU32(b, Layout(b).node(1) + 10, 0xfffffff0); }) << "tree points past";
        QTest::newRow("name past the end")
            << Damage([](QByteArray &b) { putU32(b, Layout(b).node(2), 0x7ffffff0); }) << "name lies past";
        QTest::newRow("name longer than the file")
            << Damage([](QByteArray &b) { putU16(b, Layout(b).names() + Layout(b).u32(Layout(b).node(2)), 0xffff); })
            << "name lies past";
        QTest::newRow("name \"..\"") << Damage([](QByteArray &b) {
            // A name has its length in characters at 0 and the characters from 6 on, two bytes
            // each, so 6 and 8 are the first two.
            const qint64 name = Layout(b).names() + Layout(b).u32(Layout(b).node(1));
            putU16(b, name, 2);
            putU16(b, name + 6, u'.');
            putU16(b, name + 8, u'.');
        }) << "no name of a file";
        QTest::newRow("name with a slash") << Damage([](QByteArray &b) {
            putU16(b, Layout(b).names() + Layout(b).u32(Layout(b).node(2)) + 8, u'/');
        }) << "no name of a file";
        QTest::newRow("unknown entry flags")
            << Damage([](QByteArray &b) { putU16(b, Layout(b).node(2) + 4, 0x08); }) << "unknown flags";
        // 0x01 for zlib and 0x04 for zstd, set together.
        QTest::newRow("both packings")
            << Damage([](QByteArray &b) { putU16(b, Layout(b).node(2) + 4, 0x05); }) << "unknown flags";
        QTest::newRow("entry past the end")
            << Damage([](QByteArray &b) { putU32(b, Layout(b).node(2) + 10, 0x7fffff00); }) << "bytes lie past";
        QTest::newRow("entry longer than the file") << Damage([](QByteArray &b) {
            putU32(b, Layout(b).entry(Layout(b).fileWithFlags(0)), 0x00ffffff);
        }) << "bytes lie past";
        QTest::newRow("zstd frame that unpacks to 1 TiB") << Damage([](QByteArray &b) {
            // The frame follows the entry's four bytes of length. Its own first four are zstd's
            // magic number, so the byte describing the header is at 4.
            const qint64 frame = Layout(b).entry(Layout(b).fileWithFlags(0x04)) + 4;
            b[frame + 4] = char(0xe0);  // a single segment, its size in 8 bytes
            // With a single segment no window byte comes between, so the size starts at 5; zstd
            // stores it with the lowest byte first.
            qToLittleEndian(quint64(1) << 40, b.data() + frame + 5);
        }) << "unpacks to more than";
        QTest::newRow("zstd frame that does not tell its size") << Damage([](QByteArray &b) {
            // Neither a size field nor a single segment is announced, so the frame has no size to
            // read.
            b[Layout(b).entry(Layout(b).fileWithFlags(0x04)) + 4 + 4] = 0x00;
        }) << "does not tell its size";
        QTest::newRow("no zstd frame") << Damage([](QByteArray &b) {
            b[Layout(b).entry(Layout(b).fileWithFlags(0x04)) + 4] = 0x00;
        }) << "does not tell its size";
        QTest::newRow("zlib entry that unpacks to 4 GiB") << Damage([](QByteArray &b) {
            const int file = Layout(b).fileWithFlags(0);
            // A plain file is relabelled as zlib, and the first four of its bytes then count as
            // the unpacked length.
            putU16(b, Layout(b).node(file) + 4, 0x01);
            putU32(b, Layout(b).entry(file) + 4, 0xffffffff);
        }) << "unpacks to more than";
    }
    // Each of the pictures' file, damaged so that Qt would read outside it
    // or unpack too much, is refused, saying why.
    void damaged()
    {
        QFETCH(Damage, damage);
        QFETCH(QString, reason);
        QByteArray bytes = fileBytes(LIVORADA_DOUBLE_SIZE_PICTURES);
        // The file must pass undamaged, or the refusal below would prove nothing about the damage.
        QVERIFY(!resourceDataFlaw(bytes, Largest));
        damage(bytes);
        const std::optional<QString> flaw = resourceDataFlaw(bytes, Largest);
        QVERIFY2(flaw, "passed");
        QVERIFY2(flaw->contains(reason), qPrintable(*flaw));
    }

    // Random bytes, and the program's files with a few random bytes put
    // anywhere in their header, names and tree: each refused, or read by Qt
    // inside the bytes.
    void randomBytes_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Empty bytes stand for no file: randomBytes then makes up every byte itself.
        QTest::newRow("random") << QByteArray();
        QTest::newRow("pictures@2x.rcc changed at random") << fileBytes(LIVORADA_DOUBLE_SIZE_PICTURES);
        QTest::newRow("layout-fonts.rcc changed at random") << fileBytes(LIVORADA_BROUGHT_FONTS);
    }
    void randomBytes()
    {
        QFETCH(QByteArray, file);
        // A fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator generator(1251);
        const auto randomByte = [&] { return char(generator.bounded(256)); };
        int passed = 0;
        constexpr int Rounds = 3000;
        for (int round = 0; round < Rounds; ++round) {
            QByteArray bytes;
            if (file.isEmpty()) {
                // From 0 to 599 bytes, so empty input and pieces shorter than a header occur too.
                bytes.resize(generator.bounded(600));
                for (char &byte : bytes)
                    byte = randomByte();
            } else {
                bytes = file;
                const qint64 structure = std::min(Layout(file).names(), Layout(file).tree());
                for (int changes = 1 + int(generator.bounded(4)); changes > 0; --changes) {
                    // One change in four falls in the header, the others in names and tree. If
                    // those began at 900 in a file of 1000 bytes, the places would be 900 to 999.
                    const qint64 at = generator.bounded(4) == 0 ? generator.bounded(24)
                                                                : structure + generator.bounded(file.size() - structure);
                    bytes[at] = randomByte();
                }
            }
            if (!resourceDataFlaw(bytes, Largest)) {
                ++passed;
                readAsQtDoes(bytes);
            }
        }
        // Only reported, not tested: it shows how many rounds got as far as Qt.
        qInfo("%d of %d passed the check and were read", passed, Rounds);
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(ResourceCheckTest)
#include "tst_resource_check.moc"
