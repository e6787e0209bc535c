// A paste into a text field, in every way a reader pastes, of whatever the
// clipboard or the selection offers: nothing, an empty text, no text at all,
// or an owner that no longer answers. The field keeps what was typed.
#include "form_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <iostream>

namespace {

using enum ControlKind;

// One field of each widget kind, since textOf and paste treat a QLineEdit and a QPlainTextEdit
// differently. The names must match the field column of the test's rows, which looks the controls
// up by them.
const ControlSpec Layout[] = {
    {.name = "Line", .kind = Edit, .place = {10, 10, 200, 24}},
    {.name = "Memo", .kind = Memo, .place = {10, 50, 300, 120}},
};

const QString Typed = QStringLiteral("typed");

// Set in the child that owns the clipboard and the selection for a case.
constexpr const char *OwnerVariable = "LIVORADA_TEXT_PASTE_OWNER";

enum class Way { CtrlV, ShiftInsert, MiddleClick, ContextMenu };
// The first five are made in this process; the last two need an OtherOwner, because only a
// separate process can stop answering or vanish while it holds the clipboard.
enum class Offer { Cleared, NoFormats, EmptyText, NoText, Text, StoppedOwner, GoneOwner };

QClipboard::Mode modeOf(Way way)
{
    return way == Way::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
}

// The object has no parent: both callers hand it straight to setMimeData, which takes ownership.
// NoFormats matches no branch and so leaves the object empty.
QMimeData *offered(Offer offer)
{
    auto *data = new QMimeData;
    if (offer == Offer::EmptyText)
        data->setText(QString());
    else if (offer == Offer::NoText)
        data->setData(QStringLiteral("application/octet-stream"), "\x01\x02");
    else if (offer == Offer::Text)
        data->setText(QStringLiteral("вставка"));
    return data;
}

// Another program on the same X server that owns the clipboard and the
// selection, with a text, until it is stopped or killed.
class OtherOwner {
public:
    // Runs this same program again with OwnerVariable set, which sends main into runOwner instead
    // of the tests. True only once the child has printed its line, by when it has claimed both
    // modes; false if nothing comes within 30 seconds.
    bool start()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(OwnerVariable), QStringLiteral("1"));
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationFilePath(), {});
        return process_.waitForReadyRead(30000) && process_.readLine().trimmed() == "owned";
    }
    // A stopped process keeps its X connection, so it still owns the clipboard but answers no
    // request. Call it only after start has succeeded: without a running child the id is 0, which
    // would signal this program's own process group.
    void stop() { ::kill(pid_t(process_.processId()), SIGSTOP); }
    void kill()
    {
        // The kill also ends a child that is stopped. Waiting for it makes sure the owner is gone
        // before the paste begins.
        process_.kill();
        process_.waitForFinished();
    }
    ~OtherOwner()
    {
        if (process_.state() != QProcess::NotRunning)
            kill();
    }

private:
    QProcess process_;
};

int runOwner(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
        QGuiApplication::clipboard()->setMimeData(offered(Offer::Text), mode);
    // Lets the claims go out before the parent is told of them. The endl below flushes, as a line
    // held back in the pipe's buffer would leave start waiting.
    QCoreApplication::processEvents();
    std::cout << "owned" << std::endl;
    return app.exec();
}

void paste(QWidget *field, Way way)
{
    auto *memo = qobject_cast<QPlainTextEdit *>(field);
    // A QPlainTextEdit takes its mouse events on the viewport, a QLineEdit on itself.
    QWidget *surface = memo ? memo->viewport() : field;
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::MiddleClick:
        // A middle click inserts where it lands. Near the bottom right corner, at (196, 20) in the
        // 200 by 24 line, that is past the typed text, so the paste goes to its end.
        QTest::mouseClick(surface, Qt::MiddleButton, {}, QPoint(surface->width() - 4, surface->height() - 4));
        break;
    case Way::ContextMenu: {
        auto *line = qobject_cast<QLineEdit *>(field);
        // The menu is never shown: its paste action is triggered directly. A disabled one is
        // passed over, which leaves the field as it was. The caller owns the menu, hence the
        // unique_ptr.
        std::unique_ptr<QMenu> menu(memo ? memo->createStandardContextMenu() : line->createStandardContextMenu());
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(QLatin1String("&Paste")) && action->isEnabled())
                action->trigger();
        }
        break;
    }
    }
}

QString textOf(QWidget *field)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    return qobject_cast<QLineEdit *>(field)->text();
}

}  // namespace

class TextPasteTest : public QObject {
    Q_OBJECT

private slots:
    // Each field gets 4 ways times 7 offers, less the 2 skipped for a stopped owner: 26 rows, 52
    // for both fields.
    void pasteKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Way>("way");
        QTest::addColumn<Offer>("offer");
        const std::pair<const char *, Way> ways[] = {{"Ctrl+V", Way::CtrlV},
                                                     {"Shift+Insert", Way::ShiftInsert},
                                                     {"middle click", Way::MiddleClick},
                                                     {"context menu", Way::ContextMenu}};
        const std::pair<const char *, Offer> offers[] = {
            {"nothing", Offer::Cleared},          {"no formats", Offer::NoFormats},
            {"an empty text", Offer::EmptyText},  {"no text", Offer::NoText},
            {"a text", Offer::Text},              {"a gone owner", Offer::GoneOwner},
            {"a stopped owner", Offer::StoppedOwner}};
        for (const char *field : {"Line", "Memo"}) {
            for (const auto &[wayName, way] : ways) {
                for (const auto &[offerName, offer] : offers) {
                    // An owner that does not answer costs Qt's wait each time it
                    // is asked: one way of each mode is enough.
                    if (offer == Offer::StoppedOwner && way != Way::CtrlV && way != Way::MiddleClick)
                        continue;
                    QTest::addRow("%s, %s, %s", field, wayName, offerName) << QString::fromLatin1(field) << way << offer;
                }
            }
        }
    }
    void pasteKeepsWhatWasTyped()
    {
        QFETCH(QString, field);
        QFETCH(Way, way);
        QFETCH(Offer, offer);
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QClipboard::Mode mode = modeOf(way);
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            QSKIP("this platform has no selection");
        const bool otherOwner = offer == Offer::GoneOwner || offer == Offer::StoppedOwner;
        if (otherOwner && QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("another program's clipboard needs an X server");

        QWidget form;
        form.resize(320, 180);
        FormControls controls(&form, Layout);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *target = controls.control(field).widget();
        target->setFocus();
        QTest::keyClicks(target, Typed);

        // Declared outside the branch so that the child lives through the paste; its destructor
        // ends it even when a failed check returns early.
        OtherOwner owner;
        if (otherOwner) {
            QVERIFY(owner.start());
            if (offer == Offer::StoppedOwner)
                owner.stop();
            else
                owner.kill();
        } else if (offer == Offer::Cleared) {
            clipboard->clear(mode);
        } else {
            clipboard->setMimeData(offered(offer), mode);
        }
        paste(target, way);

        // Only a text offered by this process may arrive, making "typed" into "typedвставка". The
        // other owner holds the same text, so a paste that got it after all would show here.
        const QString expected = offer == Offer::Text ? Typed + QStringLiteral("вставка") : Typed;
        QCOMPARE(textOf(target), expected);
        clipboard->clear(mode);
    }
};

int main(int argc, char **argv)
{
    // Decided before any QApplication exists, since runOwner creates its own and a process may
    // have only one.
    if (qEnvironmentVariableIsSet(OwnerVariable))
        return runOwner(argc, argv);
    QApplication app(argc, argv);
    TextPasteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_text_paste.moc"
