// The table of topics: what each topic is, where its file lies, where its
// bar and caption are, that numbers outside the menu find nothing, and that
// every title and caption fits where the window shows it.
#include "form1_fixture.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <climits>

// Checks the topic table in two ways: as plain data, and against the widgets of a window that a
// fixture builds. The data tests cover topics 1 to 12 and numbers outside that range, while the
// layout tests look up each bar and caption by name and compare geometry. The text measurements
// come after a font check, since they hold for one font only. The optional kind is declared as a
// metatype so that it can travel in a test data column.
Q_DECLARE_METATYPE(std::optional<TopicKind>)

namespace {

// Widths are measured in the font the reader sees; in another one they would
// prove nothing.
bool rendersIn(QWidget *label, int pixelSize)
{
    // QFontInfo tells which font was really matched; label->font() alone would only tell which one
    // was asked for.
    const QFontInfo font(label->font());
    return font.family() == QStringLiteral("Liberation Serif") && font.bold() && font.pixelSize() == pixelSize;
}

}  // namespace

class TopicTableTest : public QObject {
    Q_OBJECT

private slots:
    void numbersOutsideMenuFindNothing_data()
    {
        QTest::addColumn<int>("number");
        for (int number : {0, -1, TopicTable::Last + 1, TopicTable::Last + 2, int(SHRT_MAX), int(SHRT_MIN), INT_MAX, INT_MIN})
            QTest::addRow("%d", number) << number;
    }
    void numbersOutsideMenuFindNothing()
    {
        QFETCH(int, number);
        QVERIFY(!TopicTable::isTopic(number));
        QCOMPARE(TopicTable::find(number), nullptr);
        QVERIFY(TopicTable::menuCaption(number).isNull());
        QVERIFY(TopicTable::title(number).isNull());
        QCOMPARE(TopicTable::kind(number), std::nullopt);
        QVERIFY(TopicTable::textFile(number).isNull());
        QCOMPARE(TopicTable::barTop(number), std::nullopt);
    }

    void eachTopic_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<std::optional<TopicKind>>("kind");
        // One picture and one join form, the window has one place for each;
        // every other topic is a text.
        for (int topic = TopicTable::First; topic <= TopicTable::Last; ++topic) {
            const TopicKind kind = topic == TopicTable::PictureTopic ? TopicKind::Picture
                                   : topic == TopicTable::JoinTopic  ? TopicKind::JoinForm
                                                                     : TopicKind::Text;
            QTest::addRow("%d", topic) << topic << std::optional(kind);
        }
    }
    void eachTopic()
    {
        QFETCH(int, topic);
        QFETCH(std::optional<TopicKind>, kind);
        QVERIFY(TopicTable::isTopic(topic));
        QVERIFY(TopicTable::find(topic));
        QCOMPARE(TopicTable::kind(topic), kind);
        QVERIFY(!TopicTable::title(topic).isEmpty());
        QVERIFY(!TopicTable::menuCaption(topic).isEmpty());
        const QString file = TopicTable::textFile(topic);
        if (kind != TopicKind::Text) {
            QVERIFY2(file.isEmpty(), qPrintable(file));
            return;
        }
        static const QRegularExpression plainName(QStringLiteral("^text/[A-Za-z ]+\\.txt$"));
        QVERIFY2(plainName.match(file).hasMatch(), qPrintable(file));
        QVERIFY2(QFileInfo(QStringLiteral(LIVORADA_SOURCE_DIR "/") + file).isFile(), qPrintable(file));
    }

    void textFilesDiffer()
    {
        QSet<QString> files;
        int texts = 0;
        for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic) {
            if (TopicTable::kind(topic) == TopicKind::Text) {
                files << TopicTable::textFile(topic);
                ++texts;
            }
        }
        QVERIFY(texts > 0);
        QCOMPARE(files.size(), texts);
    }

    // The bars stand in a column under the menu's heading, 25 high with 2
    // pixels between, inside the menu column of the window's art; each
    // caption sits 6 in from its bar's left and 2 below its top.
    void menuColumn()
    {
        Form1Fixture f;
        const QRect heading = f.w("Label0")->geometry();
        QVERIFY2(f.w(TopicTable::barName(TopicTable::First))->y() > heading.bottom(), "the first bar under the heading");
        for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic) {
            const QByteArray at = "topic " + QByteArray::number(topic);
            QWidget *bar = f.w(TopicTable::barName(topic));
            QWidget *caption = f.w(TopicTable::captionName(topic));
            QVERIFY2(bar->size() == QSize(158, 25), at);
            QVERIFY2(bar->x() == TopicTable::BarLeft, at);
            QVERIFY2(PicturePlaces::MenuColumn.contains(bar->geometry()), at);
            QVERIFY2(TopicTable::barTop(topic) == bar->y(), at);
            if (topic > TopicTable::First) {
                const int gap = bar->y() - f.w(TopicTable::barName(topic - 1))->geometry().bottom() - 1;
                QVERIFY2(gap == 2, at);
            }
            QVERIFY2(caption->pos() == bar->pos() + QPoint(6, 2), at);
            COMPARE_CAPTION(f.c(), caption->objectName(), TopicTable::menuCaption(topic), at);
        }
    }

    // The heading grows with its text and must end short of the header icons.
    void headingFits_data()
    {
        QTest::addColumn<QString>("heading");
        for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic)
            QTest::addRow("topic %d", topic) << TopicTable::title(topic);
        // The contacts heading is no topic's title but goes into the same label, so it needs a row
        // of its own.
        QTest::newRow("contacts") << QString::fromUtf8(ContactsTitle);
    }
    void headingFits()
    {
        QFETCH(QString, heading);
        Form1Fixture f;
        QWidget *label = f.w("Label13");
        QVERIFY(rendersIn(label, 21));
        f.c().setCaption("Label13", heading);
        COMPARE_CAPTION(f.c(), "Label13", heading);
        const int iconsLeft = std::min({f.w("Image2")->x(), f.w("Image6")->x(), f.w("Image7")->x()});
        QCOMPARE(iconsLeft, 834);
        QCOMPARE(label->x(), 188);
        // right() is the label's last column, so from 188 a heading may be at most 646 wide: 188 +
        // 646 - 1 = 833.
        QVERIFY2(label->geometry().right() < iconsLeft,
                 qPrintable(QStringLiteral("ends at %1").arg(label->geometry().right())));
        // The label really is as wide as the text: a longer one would be wider.
        const int width = label->width();
        f.c().setCaption("Label13", heading + QStringLiteral("Ш"));
        QVERIFY(label->width() > width);
    }

    void captionFitsOnBar_data()
    {
        QTest::addColumn<int>("topic");
        for (int topic = TopicTable::First; topic <= TopicTable::Last; ++topic)
            QTest::addRow("%d", topic) << topic;
    }
    void captionFitsOnBar()
    {
        QFETCH(int, topic);
        Form1Fixture f;
        QWidget *caption = f.w(TopicTable::captionName(topic));
        QVERIFY(rendersIn(caption, 16));
        const QRect bar = f.w(TopicTable::barName(topic))->geometry();
        // Both edges are inclusive: a bar at 12 that is 158 wide ends at 169, which leaves a
        // caption starting at 18 at most 152 pixels.
        QVERIFY2(caption->geometry().right() <= bar.right(),
                 qPrintable(QStringLiteral("ends at %1, the bar at %2").arg(caption->geometry().right()).arg(bar.right())));
        // Covers the other three edges too; the check before it is there to report the numbers
        // when a caption is too wide.
        QVERIFY(bar.contains(caption->geometry()));
    }
};

QTEST_MAIN(TopicTableTest)
#include "tst_topic_table.moc"
