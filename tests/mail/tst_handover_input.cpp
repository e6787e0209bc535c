/*
 * Injects user input into a real X window while handOverMail() waits, and checks that neither the
 * button nor the shortcut reacts, then or later. Each kind of input is first tried without a wait,
 * to prove that it works, and then again from OnceStarted while the fake keeps running. The tests
 * share one window and its counters, which init() drains and zeroes. Pointer and focus are placed
 * once in initTestCase() and have to stay on the button, because xdotool's input goes wherever
 * they are.
 */
#include "child_processes.h"
#include "fake_xdg_email.h"
#include "mail/mail_handover.h"
#include "native_input_counter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The prefix tells the route: Sent is delivered at once by Qt Test, Posted waits in Qt's event
// queue, and X comes from the X server through xdotool.
enum class Input {
    SentClick, PostedClick, SentDoubleClick, PostedDrag, SentSpaceKey, SentShortcut,
    PostedWheel, PostedContextMenu, XClick, XWheel, XSpaceKey, XShortcut
};

const MailtoMessage someMessage{QStringLiteral("info@example.org"), QStringLiteral("Тема"),
                                QStringLiteral("Текст"), std::nullopt};

// The button of a window that counts whatever of the user's input reaches it.
class InputTarget : public QPushButton {
public:
    InputTarget() : QPushButton(QStringLiteral("Отправить"))
    {
        // Counted apart from the raw events, so a click that came about some other way would show
        // as well.
        connect(this, &QPushButton::clicked, this, [this] { ++clicks; });
    }

    int inputs = 0;
    int clicks = 0;
    int paints = 0;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
            ++inputs;
            break;
        case QEvent::MouseMove:
            // Moves without a button held are left out, since merely placing the pointer causes
            // them.
            if (static_cast<QMouseEvent *>(event)->buttons() != Qt::NoButton)
                ++inputs;
            break;
        default:
            break;
        }
        // The button still handles what was counted; otherwise no click would ever follow.
        return QPushButton::event(event);
    }

    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QPushButton::paintEvent(event);
    }
};

bool xdotool(const QStringList &arguments)
{
    // Blocks until xdotool has ended, so its events are taken in later by the event loop. A failed
    // start or a crash gives a negative result and counts as failure too.
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

}  // namespace

// While a hand-over waits for the mail program, the window goes on painting
// and the user's input is dropped for good.
class HandOverInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void inputDuringTheWaitIsDropped_data();
    void inputDuringTheWaitIsDropped();
    void clickDuringTheWaitStartsNoSecondHandOver();

private:
    bool inject(Input input);
    // One delivered click adds three: press, release and clicked.
    int reactions() const { return target_->inputs + target_->clicks + shortcuts_; }
    void resetCounts();
    static void releaseAndReap(const FakeXdgEmail &fake);

    QWidget window_;
    InputTarget *target_ = nullptr;
    int shortcuts_ = 0;
    // Needs the application object, which QTEST_MAIN creates before the test object.
    NativeInputCounter nativeInput_;
};

void HandOverInputTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "run me through with-xvfb --wm");
    target_ = new InputTarget;
    auto *layout = new QVBoxLayout(&window_);
    // Makes the button a child of window_, which then deletes it.
    layout->addWidget(target_);
    auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+K")), &window_);
    connect(shortcut, &QShortcut::activated, this, [this] { ++shortcuts_; });
    window_.resize(300, 200);
    window_.show();
    QVERIFY(QTest::qWaitForWindowActive(&window_));
    target_->setFocus();
    QTRY_VERIFY(target_->hasFocus());

    // The pointer rests over the button, for the X server's clicks.
    const QPoint centre = target_->mapToGlobal(target_->rect().center());
    // --sync waits for the pointer to move; the window learns of it only through its event loop,
    // hence the retry below.
    QVERIFY(xdotool({"mousemove", "--sync", QString::number(centre.x()), QString::number(centre.y())}));
    QTRY_VERIFY(target_->underMouse());
}

void HandOverInputTest::init()
{
    // Belongs in init() because Qt Test forgets the pattern when a test function ends.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QProcess")));
    // Leftovers of the previous row are handled before the counters are zeroed, or they would
    // count for this one.
    QCoreApplication::processEvents();
    resetCounts();
}

void HandOverInputTest::resetCounts()
{
    target_->inputs = target_->clicks = target_->paints = shortcuts_ = 0;
    nativeInput_.reset();
}

bool HandOverInputTest::inject(Input input)
{
    const QPointF inside = target_->rect().center();
    const QPointF global = target_->mapToGlobal(inside);
    // The event queue takes ownership, so posted events must come from new.
    const auto post = [this](QEvent *event) { QCoreApplication::postEvent(target_, event); };
    switch (input) {
    case Input::SentClick:
        QTest::mouseClick(target_, Qt::LeftButton);
        return true;
    case Input::PostedClick:
        post(new QMouseEvent(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton, {}));
        post(new QMouseEvent(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton, Qt::NoButton, {}));
        return true;
    case Input::SentDoubleClick:
        QTest::mouseDClick(target_, Qt::LeftButton);
        return true;
    case Input::PostedDrag:
        post(new QMouseEvent(QEvent::MouseMove, inside, global, Qt::NoButton, Qt::LeftButton, {}));
        return true;
    case Input::SentSpaceKey:
        QTest::keyClick(target_, Qt::Key_Space);
        return true;
    case Input::SentShortcut:
        // Goes to the window and not the button, so the reaction shows in shortcuts_ and not in
        // inputs.
        QTest::keyClick(&window_, Qt::Key_K, Qt::ControlModifier);
        return true;
    case Input::PostedWheel:
        // An angle delta of 120 is one notch of a usual wheel.
        post(new QWheelEvent(inside, global, QPoint(), QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false));
        return true;
    case Input::PostedContextMenu:
        post(new QContextMenuEvent(QContextMenuEvent::Mouse, inside.toPoint(), global.toPoint()));
        return true;
    case Input::XClick:
        return xdotool({"click", "1"});
    case Input::XWheel:
        // X reports a wheel turned up as button 4, which is why the native counter sees it as a
        // press.
        return xdotool({"click", "4"});
    case Input::XSpaceKey:
        return xdotool({"key", "space"});
    case Input::XShortcut:
        return xdotool({"key", "ctrl+k"});
    }
    return false;
}

void HandOverInputTest::releaseAndReap(const FakeXdgEmail &fake)
{
    // Covers an unexpected second start as well, so that no fake is left running after a failed
    // count.
    for (qint64 pid : fake.pids()) {
        fake.release();
        QTRY_VERIFY_WITH_TIMEOUT(fake.endedOnItsOwn(pid), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reaped(pid), 10000);
    }
}

void HandOverInputTest::inputDuringTheWaitIsDropped_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<bool>("fromTheXServer");

    QTest::newRow("sent click") << Input::SentClick << false;
    QTest::newRow("posted click") << Input::PostedClick << false;
    QTest::newRow("sent double click") << Input::SentDoubleClick << false;
    QTest::newRow("posted drag") << Input::PostedDrag << false;
    QTest::newRow("sent space key") << Input::SentSpaceKey << false;
    QTest::newRow("sent shortcut") << Input::SentShortcut << false;
    QTest::newRow("posted wheel") << Input::PostedWheel << false;
    QTest::newRow("posted context menu") << Input::PostedContextMenu << false;
    QTest::newRow("X click") << Input::XClick << true;
    QTest::newRow("X wheel") << Input::XWheel << true;
    QTest::newRow("X space key") << Input::XSpaceKey << true;
    QTest::newRow("X shortcut") << Input::XShortcut << true;
}

void HandOverInputTest::inputDuringTheWaitIsDropped()
{
    QFETCH(Input, input);
    QFETCH(bool, fromTheXServer);

    // Outside a wait, the very same input gets through.
    QVERIFY(inject(input));
    // Posted and X input arrive only once the event loop runs, so this retries.
    QTRY_VERIFY(reactions() > 0);
    resetCounts();

    const FakeXdgEmail fake = FakeXdgEmail::stayingOpen();
    const ScopedPath path(ScopedPath::withFirst(fake.folder()));
    bool injected = false;
    // Both start at -1, so a wait in which the timer never fired fails: -1 is not above the count
    // taken at injection.
    int paintsBefore = -1;
    int paintsAfter = -1;
    QTimer paintsDuringTheWait;
    connect(&paintsDuringTheWait, &QTimer::timeout, this, [&] { paintsAfter = target_->paints; });
    // Set up before the hand-over, since handOverMail() returns only when its wait is over.
    const OnceStarted duringTheWait(fake, [&] {
        injected = inject(input);
        paintsBefore = target_->paints;
        target_->update();
        paintsDuringTheWait.start(20);
    });

    QCOMPARE(handOverMail(someMessage), 0);
    // The last sample thus dates from the wait itself; a repaint after the return cannot pass for
    // one.
    paintsDuringTheWait.stop();

    QVERIFY(injected);
    QVERIFY2(paintsAfter > paintsBefore, "the window was not painted during the wait");
    // Tells input that arrived and was dropped from input that never came, which would also leave
    // the reactions at zero.
    if (fromTheXServer)
        QVERIFY2(nativeInput_.count() > 0, "the X server's input did not arrive during the wait");
    QCOMPARE(reactions(), 0);
    // Not kept for later either.
    QCoreApplication::sendPostedEvents();
    // The second pass picks up whatever handling the first one queued.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(reactions(), 0);
    QCOMPARE(fake.pids().size(), 1);

    releaseAndReap(fake);
    QCOMPARE(reactions(), 0);
}

void HandOverInputTest::clickDuringTheWaitStartsNoSecondHandOver()
{
    const FakeXdgEmail fake = FakeXdgEmail::stayingOpen();
    const ScopedPath path(ScopedPath::withFirst(fake.folder()));
    QList<int> results;
    // The hand-over runs inside the click's own signal, so the first mouseClick() below returns
    // only after the wait.
    const QMetaObject::Connection sending =
        connect(target_, &QPushButton::clicked, this, [&results] { results << handOverMail(someMessage); });
    bool clickedAgain = false;
    const OnceStarted duringTheWait(fake, [&] {
        // Tries both routes: an event delivered within Qt and a click from the X server.
        QTest::mouseClick(target_, Qt::LeftButton);
        clickedAgain = xdotool({"click", "1"});
    });

    QTest::mouseClick(target_, Qt::LeftButton);
    // The lambda refers to the local results, and no later click may start another hand-over.
    disconnect(sending);

    QVERIFY(clickedAgain);
    // A second click that got through would finish first and put its own result ahead of the 0,
    // giving two entries.
    QCOMPARE(results, QList<int>{0});
    QCOMPARE(target_->clicks, 1);
    QCOMPARE(fake.pids().size(), 1);
    releaseAndReap(fake);
    // Checked again after the end, in case a start had merely been delayed.
    QCOMPARE(fake.pids().size(), 1);
}

QTEST_MAIN(HandOverInputTest)
#include "tst_handover_input.moc"
