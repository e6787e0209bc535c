// Random pointer and keyboard input over the main window and its panels,
// reproducible from the seed it prints (set LIVORADA_SEED to replay one).
// After every event the window must be in a state the program can be in.
#include "form1_fixture.h"

#include <QDir>
#include <QDrag>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const int EventCount = qEnvironmentVariableIsSet("LIVORADA_EVENTS") ? qEnvironmentVariableIntValue("LIVORADA_EVENTS") : 100000;

const char *const IconPairs[][2] = {{"Image2", "Image3"}, {"Image6", "Image7"}, {"Image8", "Image23"}};
const char *const Views[] = {"Image4", "Image5", "Memo1", "Panel1", "Panel2"};

// A program folder whose texts are the group's, except that one is missing,
// so that failed reads happen too.
QString makeProgramFolder(const QTemporaryDir &dir, const QString &missingText)
{
    QDir(dir.path()).mkpath("text");
    const QDir source(QStringLiteral(LIVORADA_SOURCE_DIR "/text"));
    for (const QString &name : source.entryList({"*.txt"}, QDir::Files)) {
        if (name != missingText)
            QFile::copy(source.filePath(name), dir.filePath("text/" + name));
    }
    return dir.filePath("Livorada");
}

}  // namespace

class RandomEventsTest : public QObject {
    Q_OBJECT

private slots:
    void invariantsHold()
    {
        const quint32 seed = qEnvironmentVariableIsSet("LIVORADA_SEED")
                                 ? qgetenv("LIVORADA_SEED").toUInt()
                                 : QRandomGenerator::global()->generate();
        qInfo("seed %u (LIVORADA_SEED=%u replays this run)", seed, seed);
        QRandomGenerator random(seed);

        QTemporaryDir dir;
        const QString missingText = QStringLiteral("faq.txt");
        const QString programFile = makeProgramFolder(dir, missingText);
        auto fixture = std::make_unique<Form1Fixture>(programFile);
        fixture->services.onModal = [&](QDialog &dialog) { randomModal(dialog, random); };

        // A right click brings up a text field's or a scroll bar's menu, which
        // waits in a loop of its own: close it as a reader would. On an X
        // server a picked-up picture waits for the real button's release,
        // which made-up input never brings: let it go.
        QTimer popupCloser;
        connect(&popupCloser, &QTimer::timeout, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            QDrag::cancel();
        });
        popupCloser.start(0);

        int runs = 1;
        for (int event = 0; event < EventCount; ++event) {
            if (!fixture->form1->isVisible()) {  // the exit icon ended this run
                fixture = std::make_unique<Form1Fixture>(programFile);
                fixture->services.onModal = [&](QDialog &dialog) { randomModal(dialog, random); };
                ++runs;
            }
            const QString done = sendRandomEvent(*fixture, random);
            const QString broken = brokenInvariant(*fixture, missingText);
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2 (%3): %4").arg(seed).arg(event).arg(done, broken)));
        }
        qInfo("%d events in %d runs", EventCount, runs);
    }

private:
    static QPoint randomPoint(Form1Fixture &f, QRandomGenerator &random)
    {
        // Half the time anywhere, half the time on a visible control.
        if (random.bounded(2) == 0)
            return {random.bounded(882), random.bounded(451)};
        const QList<QWidget *> children = f.form1->findChildren<QWidget *>();
        QWidget *child = children.at(random.bounded(children.size()));
        if (!child->isVisible())
            return {random.bounded(882), random.bounded(451)};
        const QRect r = child->rect();
        return child->mapTo(f.form1.get(), QPoint(r.left() + random.bounded(qMax(1, r.width())),
                                                  r.top() + random.bounded(qMax(1, r.height()))));
    }

    static QString sendRandomEvent(Form1Fixture &f, QRandomGenerator &random)
    {
        QWindow *window = f.form1->windowHandle();
        const QPoint at = randomPoint(f, random);
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                           Qt::MiddleButton};
        const Qt::MouseButton button = buttons[random.bounded(5)];
        const QString where = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
        switch (random.bounded(8)) {
        case 0: case 1: case 2:
            QTest::mouseMove(window, at);
            return "move " + where;
        case 3:
            QTest::mousePress(window, button, {}, at);
            return "press " + where;
        case 4:
            QTest::mouseRelease(window, button, {}, at);
            return "release " + where;
        case 5:
            QTest::mouseClick(window, button, {}, at);
            return "click " + where;
        case 6:
            QTest::mouseDClick(window, button, {}, at);
            return "double click " + where;
        default: {
            // Pastes too (Ctrl+V, Shift+Insert), of whatever the clipboard holds.
            const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_A, {}},         {Qt::Key_At, {}},     {Qt::Key_Space, {}},
                {Qt::Key_Tab, {}},       {Qt::Key_Return, {}}, {Qt::Key_Backspace, {}},
                {Qt::Key_Escape, {}},    {Qt::Key_Down, {}},   {Qt::Key_Period, {}},
                {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
            const auto [key, modifiers] = keys[random.bounded(int(std::size(keys)))];
            QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : f.form1.get();
            QTest::keyClick(focused, key, modifiers);
            return QStringLiteral("key %1 (modifiers %2)").arg(int(key)).arg(int(modifiers));
        }
        }
    }

    // A modal window gets a few random clicks of its own, then closes.
    static void randomModal(QDialog &dialog, QRandomGenerator &random)
    {
        for (int i = 0; i < 3 && dialog.isVisible(); ++i) {
            const QPoint at(random.bounded(qMax(1, dialog.width())), random.bounded(qMax(1, dialog.height())));
            if (QWidget *child = dialog.childAt(at); child && child->isEnabled())
                QTest::mouseClick(child, Qt::LeftButton, {}, child->mapFrom(&dialog, at));
        }
        dialog.close();
    }

    static QString brokenInvariant(Form1Fixture &f, const QString &missingText)
    {
        const ControlsReader c = f.c();
        for (const auto &pair : IconPairs) {
            if (c.isShown(pair[0]) == c.isShown(pair[1]))
                return QStringLiteral("icon pair %1/%2 not exactly one shown").arg(pair[0], pair[1]);
        }
        const Unit1State &s = f.state();
        if (!TopicTable::isTopic(s.HoverTopic) || !TopicTable::isTopic(s.CurrentTopic))
            return QStringLiteral("topics %1/%2").arg(s.HoverTopic).arg(s.CurrentTopic);
        // The state holds whether each bar shows: the window reads it there.
        const std::pair<const char *, bool> barsInState[] = {{"Image9", s.HoverBarShown}, {"Image10", s.SelectionBarShown}};
        for (const auto &[bar, inState] : barsInState) {
            if (c.isShown(bar) != inState)
                return QStringLiteral("%1 shown: %2, in the state: %3").arg(bar).arg(c.isShown(bar)).arg(inState);
        }
        for (const char *bar : {"Image9", "Image10"}) {
            const QPoint pos = c.widget(bar)->pos();
            bool onBarTop = false;
            for (TopicNumber k = TopicTable::First; k <= TopicTable::Last; ++k)
                onBarTop |= pos == QPoint(TopicTable::BarLeft, *TopicTable::barTop(k));
            if (!onBarTop)
                return QStringLiteral("%1 at %2,%3").arg(bar).arg(pos.x()).arg(pos.y());
        }
        QStringList shown;
        for (const char *view : Views) {
            if (c.isShown(view))
                shown << view;
        }
        const QString views = shown.join(u'+');
        static const QStringList oneView = {"Image4", "Memo1", "Image5+Panel1", "Image5+Panel2"};
        if (oneView.contains(views))
            return {};
        // A text that could not be read leaves the text area (empty, though the
        // reader may type into it) beside the panel that was up.
        const bool failedRead = (views == "Memo1+Panel1" || views == "Memo1+Panel2")
                                && TopicTable::textFile(s.CurrentTopic).endsWith(missingText);
        if (failedRead)
            return {};
        return "content area shows " + views;
    }
};

QTEST_MAIN(RandomEventsTest)
#include "tst_random_events.moc"
