// The window list on a real X server, with windows of another program (made
// by window_maker) and of this one. With LIVORADA_TEST_WM set, a window manager
// runs and keeps the client list itself. On the offscreen platform the list is
// empty.

#include "desktop/qt_desktop_services.h"
#include "desktop/window_title.h"
#include "desktop/x11_window_list.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>
#include <unistd.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace {

const QString applicationTitle = QStringLiteral("Ливорада");

// Gives a title of exactly 200 characters, longer than the 127 the table expects the list to keep.
// Each piece ends in the length reached so far, so no two pieces are alike and text taken from the
// wrong place would not match.
QString longCyrillicTitle()
{
    QString title;
    // A round adds 36 characters and the digits of the length before it, so the size runs 37, 75,
    // 113, 152, 191, 230; the last 30 are then cut off.
    while (title.size() < 200)
        title += QStringLiteral("Электронная брошюра Ливорада, часть ") + QString::number(title.size());
    return title.left(200);
}

// A window of the other program, and what the list must say of it.
struct OtherWindow {
    // Names the row in the test's output; QTest::newRow takes a plain C string, hence no QString
    // here.
    const char *row;
    const char *flags;  // as window_maker takes them
    QString netName;
    QString wmName;
    // The title the list must give, also the key by which the tests find the window: it has to
    // differ from the title of every other row and of this program's own windows, or positionsOf
    // finds two.
    QString title;
    bool hasOwner;
    bool needsOwnClientList;  // only where no window manager keeps the client list
};

// The order of the rows matters: they are passed to window_maker in this order, and the stacking
// test relies on the "raised" window being made before the one named "below the raised".
const QList<OtherWindow> &otherWindows()
{
    static const QList<OtherWindow> windows = {
        {"unmapped", "-", "Скрытое окно", "Скрытое окно", "Скрытое окно", false, false},
        {"mapped", "m", "Видимое окно", "Видимое окно", "Видимое окно", false, false},
        {"transient", "mt", "Диалог видимого окна", "Диалог видимого окна",
         "Диалог видимого окна", true, false},
        {"200 Cyrillic characters", "m", longCyrillicTitle(), "", longCyrillicTitle().left(127),
         false, false},
        {"WM_NAME only, Latin-1", "ml", "", "Café crème", "Café crème", false, false},
        {"WM_NAME only, UTF-8", "m", "", "Только WM_NAME", "Только WM_NAME", false, false},
        {"_NET_WM_NAME before WM_NAME", "m", "Имя из _NET_WM_NAME", "Name from WM_NAME",
         "Имя из _NET_WM_NAME", false, false},
        {"long WM_NAME", "-", "", QString(150, QLatin1Char('w')), QString(127, QLatin1Char('w')),
         false, false},
        {"raised", "r", "Поднятое окно", "", "Поднятое окно", false, false},
        {"below the raised", "-", "Окно под поднятым", "", "Окно под поднятым", false, false},
        {"in the client list too", "c", "Окно и в списке клиентов", "",
         "Окно и в списке клиентов", false, true},
        {"only in the client list", "pc", "Окно только в списке клиентов", "",
         "Окно только в списке клиентов", false, true},
    };
    return windows;
}

// Only the presence of the variable counts, so an empty value also means that a window manager
// runs.
bool underWindowManager()
{
    return qEnvironmentVariableIsSet("LIVORADA_TEST_WM");
}

// Both the arguments for window_maker and the expectations of the tests come from here, so a row
// left out is neither made nor looked for. Of the 12 rows, the two that need their own client list
// are dropped under a window manager, which leaves 10.
QList<OtherWindow> windowsForThisRun()
{
    QList<OtherWindow> windows;
    for (const OtherWindow &window : otherWindows()) {
        if (!window.needsOwnClientList || !underWindowManager())
            windows << window;
    }
    return windows;
}

// Gives every index rather than the first, so that a caller can tell a missing window (no
// position) from one listed twice (two positions). The indexes ascend and can be compared as
// places in the list.
QList<qsizetype> positionsOf(const QList<TopLevelWindow> &list, const QString &title)
{
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].title == title)
            positions << i;
    }
    return positions;
}

// Text for failure messages, one window to a line, such as 'Диалог видимого окна' owned.
QString describe(const QList<TopLevelWindow> &list)
{
    QStringList lines;
    for (const TopLevelWindow &window : list) {
        // One call with all three values fills the places in a single pass, so a title that itself
        // contains %2 is left as it is.
        lines << QStringLiteral("'%1'%2%3").arg(window.title,
                                               window.hasOwner ? " owned" : "",
                                               window.isOwn ? " own" : "");
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class X11WindowListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The optional switch comes first, then three arguments for each window: flags,
        // _NET_WM_NAME, WM_NAME. An empty name is still passed, as an empty argument, or the
        // groups of three would shift.
        QStringList arguments;
        if (!underWindowManager())
            arguments << "--client-list";
        for (const OtherWindow &window : windowsForThisRun())
            arguments << window.flags << window.netName << window.wmName;
        otherProgram_.start(QStringLiteral(WINDOW_MAKER), arguments);
        QVERIFY2(otherProgram_.waitForStarted(10000), qPrintable(otherProgram_.errorString()));
        // The wait goes in slices of 100 ms until a whole line has come, the process has ended or
        // 10 seconds are over. In the last two cases the line read below is not "ready" and the
        // comparison fails instead of the test hanging.
        const QDeadlineTimer deadline(10000);
        while (!otherProgram_.canReadLine() && otherProgram_.state() == QProcess::Running
               && !deadline.hasExpired())
            otherProgram_.waitForReadyRead(100);
        QCOMPARE(otherProgram_.readLine().trimmed(), QByteArray("ready"));

        shown_.setWindowTitle(QStringLiteral("Окно самой программы"));
        shown_.setGeometry(600, 300, 200, 100);
        shown_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown_));
        hidden_.setWindowTitle(QStringLiteral("Невидимое окно программы"));
        // Asking for the id makes the native window without showing it. Without this call
        // windowHandle() would still be null when it is dereferenced on the next line.
        hidden_.winId();
        markAsProgramWindow(*hidden_.windowHandle());

        // A window manager takes the mapped windows in its own time.
        QTRY_VERIFY2_WITH_TIMEOUT(everyWindowListed(), qPrintable(describe(list())), 10000);
    }

    void listsOtherProgramsWindows_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasOwner");
        for (const OtherWindow &window : windowsForThisRun())
            QTest::newRow(window.row) << window.title << window.hasOwner;
    }
    // Exactly one position is required, which also covers the window that stands both under the
    // root and in the client list: it must not appear twice. The check comes before
    // positions.first(), which needs a non-empty list.
    void listsOtherProgramsWindows()
    {
        QFETCH(QString, title);
        QFETCH(bool, hasOwner);

        const QList<TopLevelWindow> windows = list();
        const QList<qsizetype> positions = positionsOf(windows, title);
        QVERIFY2(positions.size() == 1, qPrintable(describe(windows)));
        QCOMPARE(windows[positions.first()].hasOwner, hasOwner);
        QCOMPARE(windows[positions.first()].isOwn, false);
        QCOMPARE(windows[positions.first()].isProgramWindow, false);
    }

    // The row "_NET_WM_NAME before WM_NAME" sets both names to different texts. That its
    // _NET_WM_NAME is listed is checked with the other rows; here its WM_NAME must not turn up as
    // a title as well.
    void wmNameLosesToNetWmName()
    {
        QVERIFY2(positionsOf(list(), "Name from WM_NAME").isEmpty(), qPrintable(describe(list())));
    }

    // The titles can be read here because initTestCase, which sets them, runs before the data
    // functions.
    void listsThisProgramsWindowsAsOwn_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("marked");
        QTest::newRow("shown") << shown_.windowTitle() << false;
        QTest::newRow("made, never shown, marked") << hidden_.windowTitle() << true;
    }
    // Being the program's own and bearing the mark are separate facts: both windows are own, but
    // only hidden_ went through markAsProgramWindow.
    void listsThisProgramsWindowsAsOwn()
    {
        QFETCH(QString, title);
        QFETCH(bool, marked);

        const QList<TopLevelWindow> windows = list();
        const QList<qsizetype> positions = positionsOf(windows, title);
        QVERIFY2(positions.size() == 1, qPrintable(describe(windows)));
        QCOMPARE(windows[positions.first()].isOwn, true);
        QCOMPARE(windows[positions.first()].hasOwner, false);
        QCOMPARE(windows[positions.first()].isProgramWindow, marked);
    }

    // Another toolkit in this process (a desktop theme's) opens a connection of
    // its own; its windows say which process and machine they belong to.
    void windowsOfThisProcessOnAnotherConnection_data()
    {
        QTest::addColumn<bool>("sameMachine");
        QTest::addColumn<bool>("own");
        QTest::newRow("this process here") << true << true;
        QTest::newRow("same number on another machine") << false << false;
    }
    void windowsOfThisProcessOnAnotherConnection()
    {
        QFETCH(bool, sameMachine);
        QFETCH(bool, own);
        // xcb_connect gives a connection object even when it fails, so the error has to be asked
        // for separately.
        xcb_connection_t *other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
        const xcb_window_t window = xcb_generate_id(other);
        xcb_create_window(other, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const QByteArray title = "Окно другого соединения";
        // With format 8 the length is counted in bytes, which is what QByteArray::size() gives;
        // the Cyrillic title has more bytes than characters. The bytes are UTF-8, and the lookup
        // below decodes them the same way.
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(title.size()), title.constData());
        // The buffer starts zeroed and its last byte is kept out of the call, so the name ends in
        // a zero even if it had to be cut.
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        const QByteArray machine = sameMachine ? QByteArray(host) : QByteArray("elsewhere.example.org");
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            uint32_t(machine.size()), machine.constData());
        const QByteArray pidName = "_NET_WM_PID";
        // The 0 lets the server create the atom if nobody has used the name yet, so the reply
        // carries a usable atom in either case.
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(other, 0, uint16_t(pidName.size()), pidName.constData());
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(other, cookie, nullptr);
        // The process number is the real one in both rows. Only the machine name differs, so the
        // second row shows that the number alone does not make a window this program's own.
        const uint32_t pid = uint32_t(getpid());
        xcb_change_property(other, XCB_PROP_MODE_REPLACE, window, atom->atom, XCB_ATOM_CARDINAL, 32, 1, &pid);
        std::free(atom);
        // Requests are buffered, and the server keeps no order between connections. It answers one
        // connection's requests in order, though, so this reply proves that the window and its
        // properties are there before list() looks for them.
        std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));  // all of it is on the server now

        const QList<TopLevelWindow> windows = list();
        // The server destroys a connection's windows when it closes, so the list is taken first.
        // The checks come after, since a failing one returns at once and would leave the
        // connection open.
        xcb_disconnect(other);
        const QList<qsizetype> positions = positionsOf(windows, QString::fromUtf8(title));
        QVERIFY2(positions.size() == 1, qPrintable(describe(windows)));
        QCOMPARE(windows[positions.first()].isOwn, own);
    }

    // A lower index means lower in the stack, so the window below must have the smaller position.
    void followsTheStackingOrderBottomToTop()
    {
        // Made first, then raised: now above the window made after it.
        const QList<TopLevelWindow> windows = list();
        const QList<qsizetype> raised = positionsOf(windows, "Поднятое окно");
        const QList<qsizetype> below = positionsOf(windows, "Окно под поднятым");
        QVERIFY2(raised.size() == 1 && below.size() == 1, qPrintable(describe(windows)));
        QVERIFY2(below.first() < raised.first(), qPrintable(describe(windows)));
    }

    // A window known only from the client list has no place in the root's stacking order, so it is
    // expected after the windows that have one.
    void clientListAddsWhatTheRootLacksAfterIt()
    {
        if (underWindowManager())
            QSKIP("the window manager keeps the client list; see the run without one");
        const QList<TopLevelWindow> windows = list();
        const QList<qsizetype> onlyListed = positionsOf(windows, "Окно только в списке клиентов");
        QVERIFY2(onlyListed.size() == 1, qPrintable(describe(windows)));
        for (const OtherWindow &window : windowsForThisRun()) {
            // Skips the row with the flag p, the very window the others are compared with.
            if (!QByteArray(window.flags).contains('p')) {
                // A title that is not found counts as -1 and passes: this test is about order,
                // while listsOtherProgramsWindows checks that each window is present.
                QVERIFY2(positionsOf(windows, window.title).value(0, -1) < onlyListed.first(),
                         qPrintable(describe(windows)));
            }
        }
    }

    // The single-instance test reads only the windows that bear the mark:
    // of every other window here, the other program's and this one's
    // unmarked one, none is listed.
    void servicesListOnlyMarkedWindows()
    {
        // Unlike list(), which calls listTopLevelWindows() directly, this goes through the
        // services object. The one window expected is hidden_, marked in initTestCase.
        const QList<TopLevelWindow> windows = QtDesktopServices(applicationTitle).topLevelWindows();
        QVERIFY2(windows.size() == 1, qPrintable(describe(windows)));
        QCOMPARE(windows.first().title, hidden_.windowTitle());
        QVERIFY(windows.first().isProgramWindow);
        QVERIFY(windows.first().isOwn);
        QVERIFY(!windows.first().hasOwner);
    }

    // A copy that ended leaves its window's id in the root window's list; its
    // window is gone, and so is the id from the list once it has been read.
    void endedCopysWindowNotListed()
    {
        // create() makes the native window without showing it; it has to exist before it is
        // marked.
        auto ended = std::make_unique<QWindow>();
        ended->setTitle(QStringLiteral("Окно закрытой копии"));
        ended->create();
        markAsProgramWindow(*ended);
        // Waits until the server has handled the requests so far, so that the count below does not
        // depend on timing.
        QGuiApplication::sync();
        // The two are hidden_ and the window just marked.
        QCOMPARE(QtDesktopServices(applicationTitle).topLevelWindows().size(), 2);
        ended.reset();
        QGuiApplication::sync();
        const QList<TopLevelWindow> windows = QtDesktopServices(applicationTitle).topLevelWindows();
        QVERIFY2(windows.size() == 1 && windows.first().title == hidden_.windowTitle(), qPrintable(describe(windows)));
        // Must follow the call to topLevelWindows() above, as that reading is what drops the dead
        // id. The one left is that of hidden_.
        QCOMPARE(rootListLength(), 1);
    }

    void cleanupTestCase()
    {
        // The end of its input is the only sign given here that the other program should finish;
        // it then has 10 seconds to exit with code 0.
        otherProgram_.closeWriteChannel();
        QVERIFY(otherProgram_.waitForFinished(10000));
        QCOMPARE(otherProgram_.exitCode(), 0);
    }

private:
    QList<TopLevelWindow> list() { return listTopLevelWindows(); }

    // How many windows the root window's list of application windows names.
    static int rootListLength()
    {
        xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const QByteArray name = "_LIVORADA_APPLICATION_WINDOWS";
        // The 1 asks for the atom only if it already exists, so that this check does not create
        // the name itself.
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr);
        // The length is in bytes and a window id takes 4, so two ids give 8 / 4 = 2. Without a
        // reply the result is -1, which cannot be mistaken for an empty list.
        const int length = reply ? xcb_get_property_value_length(reply) / 4 : -1;
        std::free(reply);
        std::free(atom);
        return length;
    }

    // Polled by initTestCase, so it takes a fresh list on each call. It asks only for presence;
    // duplicates are left to the tests.
    bool everyWindowListed()
    {
        const QList<TopLevelWindow> windows = list();
        for (const OtherWindow &window : windowsForThisRun()) {
            if (positionsOf(windows, window.title).isEmpty())
                return false;
        }
        return !positionsOf(windows, shown_.windowTitle()).isEmpty()
               && !positionsOf(windows, hidden_.windowTitle()).isEmpty();
    }

    QProcess otherProgram_;
    // A widget needs a QApplication, so the test object that holds these two may be made only
    // after it, as main does.
    QWidget shown_;
    QWidget hidden_;
};

// Has a class of its own because initTestCase of the X11 test needs an X server and window_maker,
// neither of which is used here.
class OffscreenWindowListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isEmptyOffX11()
    {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Окно программы"));
        window.show();
        // Waiting for the window makes the empty list mean something: there is a window of this
        // program on the screen, and still none is listed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QtDesktopServices(applicationTitle).topLevelWindows().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // The platform is known only once the application object exists. It also takes the options
    // meant for Qt out of argc and argv, so the test gets just the rest.
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        OffscreenWindowListTest test;
        return QTest::qExec(&test, argc, argv);
    }
    X11WindowListTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_list.moc"
