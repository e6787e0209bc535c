// The main window's header icons and menu, driven with the real pointer:
// icons lighting and going back to rest, the hover bar and the heading's
// preview, selecting every topic, the text topics and the join form.
#include "main_window_look.h"
#include "program_session.h"
#include "program_test.h"
#include "topic_table.h"
#include "windows.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStringDecoder>
#include <QTest>

using namespace main_window;

namespace {

QStringList topicTitles()
{
    QStringList titles;
    for (int topic = 1; topic <= TopicCount; ++topic)
        titles << TopicTable::title(topic);
    titles << QString::fromUtf8(ContactsTitle);
    return titles;
}

QString titleName(int index)
{
    return index < 0 ? QStringLiteral("nothing readable") : topicTitles().value(index);
}

// A topic text as the reader is to see it: the file in the program's text
// folder (written in Windows-1251), its line ends as plain line feeds.
QString topicFileText(int topic)
{
    QFile file(windows::programFolder() + u'/' + TopicTable::textFile(topic));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder("windows-1251");
    QString text = decoder.decode(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.trimmed();
}

bool isInk(const QColor &c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

}  // namespace

class MenuTest : public ProgramTest {
    Q_OBJECT

public:
    MenuTest() : ProgramTest(Background, Desktop::WholeRun) {}

private:
    QImage shot() const { return program->screen(); }
    QPoint at() const { return program->mainGeometry().topLeft(); }

    IconLook look(int icon) const { return iconLook(shot(), at(), Icons[icon]); }
    bool waitForIcon(int icon, IconLook expected) const
    {
        return waitUntil([&] { return look(icon) == expected; }, 5000);
    }
    QString menu() const { return menuLooks(shot(), at()); }
    bool waitForMenu(const QString &expected) const
    {
        return waitUntil([&] { return menu() == expected; }, 5000);
    }
    // The title the heading shows, as its index in topicTitles(); -1 for none.
    int heading() const
    {
        const pictures::LetteringMatch match = readHeading(shot(), at(), topicTitles());
        return match.score >= 0.8 ? match.index : -1;
    }
    bool waitForHeading(int topic) const
    {
        return waitUntil([&] { return heading() == topic - 1; }, 5000);
    }

    // Clicks the topic's caption and waits until its bar bears the selection bar.
    bool select(int topic) const
    {
        program->click(captionPoint(topic));
        program->moveTo(ContentArea);
        if (waitForMenu(expectedMenu(topic)))
            return true;
        qWarning("menu reads %s", qPrintable(menu()));
        return false;
    }

    // What the content area shows, told by its look.
    QString content() const
    {
        const QImage screen = shot();
        const QPoint origin = at();
        if (pictures::shows(screen, origin + QPoint(320, 116), pictures::artwork("topic1_aims.bmp")))
            return QStringLiteral("picture");
        const QImage backdrop = pictures::artwork("backdrop.bmp");
        if (pictures::shows(screen, origin + QPoint(184, 92), backdrop, QRect(0, 0, 681, 18))
            && pictures::shows(screen, origin + QPoint(184, 92), backdrop, QRect(0, 0, 18, 337))
            && pictures::shows(screen, origin + QPoint(218, 120), pictures::artwork("photo.bmp"))
            && screen.pixelColor(origin + JoinSurface) == QColor(Qt::white))
            return QStringLiteral("join form");
        // The text area: white, with black lettering from its first line on.
        int samples = 0, white = 0, ink = 0;
        for (int y = 96; y < 430; y += 2) {
            for (int x = 188; x < 850; x += 2) {
                const QColor c = screen.pixelColor(origin + QPoint(x, y));
                ++samples;
                white += c == QColor(Qt::white);
                ink += isInk(c);
            }
        }
        int firstLineInk = 0;
        for (int x = 188; x < 500; ++x)
            for (int y = 96; y < 116; ++y)
                firstLineInk += isInk(screen.pixelColor(origin + QPoint(x, y)));
        if (white > samples * 6 / 10 && ink > 2000 && firstLineInk > 200)
            return QStringLiteral("text");
        return QStringLiteral("something else");
    }
    static QString contentOf(int topic)
    {
        switch (*TopicTable::kind(topic)) {
        case TopicKind::Picture: return QStringLiteral("picture");
        case TopicKind::Text: return QStringLiteral("text");
        case TopicKind::JoinForm: return QStringLiteral("join form");
        }
        return {};
    }

private slots:
    // Each icon lights under the pointer, alone: the others stay at rest.
    void iconsLight()
    {
        // A window just up may not have painted them yet.
        for (int icon = 0; icon < int(Icons.size()); ++icon)
            QVERIFY2(waitForIcon(icon, IconLook::Rest), qPrintable(QStringLiteral("%1 shows %2").arg(
                                                            Icons[icon].name, describe(look(icon)))));
        program->saveScreenshot("01-icons-at-rest");
        for (int icon = 0; icon < int(Icons.size()); ++icon) {
            program->moveTo(Icons[icon].hover);
            QVERIFY2(waitForIcon(icon, IconLook::Lit), Icons[icon].name);
            program->saveScreenshot(QStringLiteral("02-%1-lit").arg(Icons[icon].name));
            for (int other = 0; other < icon; ++other)
                QCOMPARE(describe(look(other)), describe(IconLook::Lit));
            for (int other = icon + 1; other < int(Icons.size()); ++other)
                QCOMPARE(describe(look(other)), describe(IconLook::Rest));
        }
    }

    // The surfaces put every icon back to rest, the headings the history icon alone.
    void iconsGoBackToRest_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("historyOnly");
        QTest::newRow("background") << 1 << Background << false;
        QTest::newRow("topic picture") << 1 << TopicPicture << false;
        QTest::newRow("text area") << 2 << TextArea << false;
        QTest::newRow("join form backdrop") << 12 << JoinBackdrop << false;
        QTest::newRow("join form surface") << 12 << JoinSurface << false;
        QTest::newRow("message field") << 12 << MessageField << false;
        QTest::newRow("menu heading") << 1 << MenuHeading << true;
        QTest::newRow("topic heading") << 1 << TopicHeading << true;
        QTest::newRow("title") << 1 << Title << true;
    }
    void iconsGoBackToRest()
    {
        QFETCH(int, topic);
        QFETCH(QPoint, point);
        QFETCH(bool, historyOnly);
        QVERIFY(select(topic));
        for (int icon = 0; icon < int(Icons.size()); ++icon) {
            program->moveTo(Icons[icon].hover);
            QVERIFY2(waitForIcon(icon, IconLook::Lit), Icons[icon].name);
        }
        program->moveTo(point);
        QVERIFY2(waitForIcon(HistoryIcon, IconLook::Rest), describe(look(HistoryIcon)));
        const IconLook others = historyOnly ? IconLook::Lit : IconLook::Rest;
        QVERIFY2(waitForIcon(ExitIcon, others), describe(look(ExitIcon)));
        QVERIFY2(waitForIcon(ContactsIcon, others), describe(look(ContactsIcon)));
        program->saveScreenshot(QStringLiteral("03-icons-after-%1").arg(QTest::currentDataTag()).replace(u' ', u'-'));
    }

    // For every topic: the hover bar follows the pointer and the heading
    // previews the title; leaving over the content area tucks the hover bar
    // away and brings the current title back; a click selects the topic.
    void hoverAndSelect_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("byHoverBar");
        for (int topic = 1; topic <= TopicCount; ++topic)
            QTest::addRow("topic %d", topic) << topic << topic % TopicCount + 1 << (topic % 2 == 0);
    }
    void hoverAndSelect()
    {
        QFETCH(int, topic);
        QFETCH(int, current);
        QFETCH(bool, byHoverBar);
        const QString step = QStringLiteral("04-topic%1-").arg(topic, 2, 10, QChar(u'0'));
        QVERIFY(select(current));
        QVERIFY2(waitForHeading(current), qPrintable(titleName(heading())));

        // The bar shows the hover bar; moving on over it previews the title.
        program->moveTo(barPoint(topic));
        QVERIFY2(waitForMenu(expectedMenu(current, topic)), qPrintable(menu()));
        program->moveTo(barPoint(topic) + QPoint(1, 0));
        QVERIFY2(waitForHeading(topic), qPrintable(titleName(heading())));
        program->saveScreenshot(step + "1-hover-bar");

        program->moveTo(ContentArea);
        QVERIFY2(waitForMenu(expectedMenu(current)), qPrintable(menu()));
        QVERIFY2(waitForHeading(current), qPrintable(titleName(heading())));
        program->saveScreenshot(step + "2-left-menu");

        // The caption too brings the hover bar and previews the title.
        program->moveTo(captionPoint(topic));
        QVERIFY2(waitForMenu(expectedMenu(current, topic)), qPrintable(menu()));
        QVERIFY2(waitForHeading(topic), qPrintable(titleName(heading())));
        program->saveScreenshot(step + "3-hover-caption");

        program->click(byHoverBar ? barPoint(topic) : captionPoint(topic));
        QVERIFY2(waitUntil([&] { return content() == contentOf(topic); }, 5000), qPrintable(content()));
        program->moveTo(ContentArea);
        QVERIFY2(waitForMenu(expectedMenu(topic)), qPrintable(menu()));
        QVERIFY2(waitForHeading(topic), qPrintable(titleName(heading())));
        QCOMPARE(content(), contentOf(topic));
        program->saveScreenshot(step + "4-selected");
    }

    // One jump of the pointer onto a bar right of its caption and a click
    // with no move between: the topic shows, and the heading names it while
    // the pointer stays there.
    void jumpAndClickNamesTheTopic()
    {
        constexpr int joinForm = 12;
        constexpr int topic = 2;
        QVERIFY(select(joinForm));
        QVERIFY2(waitForHeading(joinForm), qPrintable(titleName(heading())));
        program->moveTo(barPoint(topic));
        xdotool({"click", "1"});
        QVERIFY2(waitUntil([&] { return content() == contentOf(topic); }, 5000), qPrintable(content()));
        program->saveScreenshot("06-jump-and-click");
        QVERIFY2(waitForHeading(topic), qPrintable(titleName(heading())));
    }

    // A text topic shows its file from the text folder in the white text area.
    void textTopics_data()
    {
        QTest::addColumn<int>("topic");
        for (int topic = 1; topic <= TopicCount; ++topic) {
            if (TopicTable::kind(topic) == TopicKind::Text)
                QTest::addRow("topic %d", topic) << topic;
        }
    }
    void textTopics()
    {
        QFETCH(int, topic);
        const QString expected = topicFileText(topic);
        QVERIFY2(!expected.isEmpty(), qPrintable(TopicTable::textFile(topic)));
        QVERIFY(select(topic));
        QCOMPARE(content(), QStringLiteral("text"));
        QVERIFY2(waitForHeading(topic), qPrintable(titleName(heading())));
        program->saveScreenshot(QStringLiteral("05-text-topic%1").arg(topic, 2, 10, QChar(u'0')));

        // The text copied out of the area is the file's. A press with the right
        // button gives the area the keyboard without the system's move.
        program->moveTo(TextArea);
        program->press(3);
        program->release(3);
        QVERIFY(windows::focus(program->mainWindow()));
        QGuiApplication::clipboard()->clear();
        program->key("ctrl+a");
        program->key("ctrl+c");
        QString copied;
        QVERIFY(waitUntil([&] { return !(copied = clipboardText()).isEmpty(); }, 5000));
        QCOMPARE(copied.trimmed(), expected);
    }

    // The join form: the white panel on its decorated backdrop, with the photo.
    void joinTopic()
    {
        QVERIFY(select(TopicCount));
        QCOMPARE(content(), QStringLiteral("join form"));
        QVERIFY2(waitForHeading(TopicCount), qPrintable(titleName(heading())));
        program->saveScreenshot("06-join-form");
        // Away from the menu, back to the picture: the form goes.
        QVERIFY(select(1));
        QCOMPARE(content(), QStringLiteral("picture"));
        program->saveScreenshot("07-back-to-picture");
    }
};

QTEST_MAIN(MenuTest)
#include "tst_e2e_menu.moc"
