// What the content area shows for each kind of topic, that showing a topic
// leaves the menu alone, that a text is read afresh each time, and how the
// switch ends when a text cannot be read.
#include "form1_probes.h"
#include "program_folder.h"

#include <QLineEdit>
#include <cerrno>
#include <cstring>

namespace {

enum class View { Picture, Text, Join, Contacts };

// Brings up a view; a text is topic 3's.
void bringUp(Form1Fixture &f, View view)
{
    switch (view) {
    case View::Picture: f.clickOn(pictureCaption()); break;
    case View::Text: f.clickOn("Label3"); break;
    case View::Join: f.clickOn(joinCaption()); break;
    case View::Contacts:
        f.moveOver("Image6");
        f.clickOn("Image7");
        break;
    }
}

const QString Greeting =
    QStringLiteral("Примите первоначальную заявку на вступление в инициативную группу \"Тарвелия\".");

// Topic 4's text, with line ends of every kind.
const QByteArray Topic4Bytes = QStringLiteral("Первая строка\r\nВторая\rТретья\n\r\nПятая").toUtf8();
const QStringList Topic4Lines = {"Первая строка", "Вторая", "Третья", "", "Пятая"};

}  // namespace

Q_DECLARE_METATYPE(View)

class TopicDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void eachKindFromEachView_data()
    {
        QTest::addColumn<View>("from");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("content");
        const struct {
            const char *name;
            View view;
        } views[] = {{"picture", View::Picture}, {"text", View::Text}, {"join form", View::Join}, {"contacts", View::Contacts}};
        for (const auto &from : views) {
            QTest::addRow("%s to picture", from.name) << from.view << int(TopicTable::PictureTopic) << "picture";
            QTest::addRow("%s to text", from.name) << from.view << 4 << "text";
            QTest::addRow("%s to join form", from.name) << from.view << int(TopicTable::JoinTopic) << "join form";
        }
    }
    void eachKindFromEachView()
    {
        QFETCH(View, from);
        QFETCH(int, topic);
        QFETCH(QString, content);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        QVERIFY(folder.write(4, Topic4Bytes));
        Form1Fixture f(folder.programFile());
        bringUp(f, from);
        f.clickOn(TopicTable::captionName(topic));
        QCOMPARE(contentView(f), content);
        QCOMPARE(stateView(f), content);
        QCOMPARE(f.state().CurrentTopic, TopicNumber(topic));
        VERIFY_SHOWN(f.c(), "Image10");
        COMPARE_TOP(f.c(), "Image10", barTopOf(f, topic));
        if (content == "text")
            QCOMPARE(memoLines(f), Topic4Lines);
        if (content == "join form") {
            COMPARE_CAPTION(f.c(), "Memo2", Greeting);
            QVERIFY(f.state().AttachPath.isEmpty());
        }
        QVERIFY(f.services.reports.isEmpty());
    }

    // Showing a topic touches neither the heading nor the hover bar, nor
    // whether the selection bar shows: the menu's handlers see to those.
    void showTopicLeavesMenuAlone_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("contacts");
        QTest::addColumn<int>("pointed");
        QTest::addColumn<bool>("keepCurrent");
        QTest::newRow("picture again") << int(TopicTable::PictureTopic) << false << 7 << true;
        QTest::newRow("text again") << 3 << false << 1 << true;
        QTest::newRow("join form again") << int(TopicTable::JoinTopic) << false << 4 << true;
        QTest::newRow("text again, contacts up") << 3 << true << 9 << true;
        QTest::newRow("pointed text, contacts up") << 1 << true << 9 << false;
        QTest::newRow("pointed join form, contacts up") << 1 << true << int(TopicTable::JoinTopic) << false;
        QTest::newRow("pointed picture, contacts up") << 5 << true << int(TopicTable::PictureTopic) << false;
    }
    void showTopicLeavesMenuAlone()
    {
        QFETCH(int, current);
        QFETCH(bool, contacts);
        QFETCH(int, pointed);
        QFETCH(bool, keepCurrent);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        Form1Fixture f(folder.programFile());
        f.clickOn(TopicTable::captionName(current));
        if (contacts)
            bringUp(f, View::Contacts);
        f.moveOver(TopicTable::captionName(pointed));
        const QString heading = f.c().caption("Label13");
        const QPoint hoverBar = f.w("Image9")->pos();
        const bool hoverBarShown = f.c().isShown("Image9");
        const bool selectionBarShown = f.c().isShown("Image10");
        QCOMPARE(selectionBarShown, !contacts);

        QVERIFY(f.form1->ShowTopic(keepCurrent));
        const TopicNumber shown = keepCurrent ? current : pointed;
        QCOMPARE(f.state().CurrentTopic, shown);
        COMPARE_TOP(f.c(), "Image10", barTopOf(f, shown));
        VERIFY_HIDDEN(f.c(), "Panel1");
        COMPARE_CAPTION(f.c(), "Label13", heading);
        QCOMPARE(f.w("Image9")->pos(), hoverBar);
        COMPARE_SHOWN(f.c(), "Image9", hoverBarShown);
        COMPARE_SHOWN(f.c(), "Image10", selectionBarShown);
    }

    // Selecting the text on display again reads its file again: edits in the
    // text area go, and what changed in the file meanwhile comes.
    void textReadAfresh_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("viaOtherTopic");
        QTest::newRow("its caption") << "Label4" << QPoint(-1, -1) << false;
        QTest::newRow("the selection bar") << "Image10" << BarEnd << false;
        QTest::newRow("another topic first") << "Label4" << QPoint(-1, -1) << true;
    }
    void textReadAfresh()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(bool, viaOtherTopic);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        QVERIFY(folder.write(4, Topic4Bytes));
        Form1Fixture f(folder.programFile());
        f.clickOn("Label4");
        QCOMPARE(memoLines(f), Topic4Lines);
        auto *memo = f.c().get<QPlainTextEdit>("Memo1");
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, " typed");
        QCOMPARE(memoLines(f).last(), QStringLiteral("Пятая typed"));
        QVERIFY(folder.write(4, QStringLiteral("Новая редакция\r\nтекста\r\n").toUtf8()));
        if (viaOtherTopic)
            f.clickOn("Label5");
        f.clickOn(control, at);
        QCOMPARE(f.state().CurrentTopic, TopicNumber(4));
        QCOMPARE(memoLines(f), QStringList({"Новая редакция", "текста"}));
    }

    // Selecting the join form again starts a new message and forgets the
    // attachment; the reader's name, address and region stay.
    void joinFormAgain_data()
    {
        QTest::addColumn<bool>("viaOtherTopic");
        QTest::newRow("its caption") << false;
        QTest::newRow("another topic first") << true;
    }
    void joinFormAgain()
    {
        QFETCH(bool, viaOtherTopic);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        Form1Fixture f(folder.programFile());
        f.clickOn(joinCaption());
        const QStringList typed = {"Ivanov", "reader@example.org", "Krutoyar"};
        for (int i = 0; i < 3; ++i)
            QTest::keyClicks(f.c().get<QLineEdit>(QStringLiteral("Edit%1").arg(i + 1)), typed[i]);
        auto *message = f.c().get<QPlainTextEdit>("Memo2");
        message->moveCursor(QTextCursor::End);
        QTest::keyClick(message, Qt::Key_Return);
        QTest::keyClicks(message, "my own words");
        QCOMPARE(message->document()->blockCount(), 2);
        f.services.picks = {QString("/tmp/x")};
        f.clickOn("SpeedButton8");
        QCOMPARE(f.state().AttachPath, QStringLiteral("/tmp/x"));

        if (viaOtherTopic)
            f.clickOn("Label2");
        f.clickOn(joinCaption());
        COMPARE_CAPTION(f.c(), "Memo2", Greeting);
        QCOMPARE(message->document()->blockCount(), 1);
        QVERIFY(f.state().AttachPath.isEmpty());
        for (int i = 0; i < 3; ++i)
            COMPARE_CAPTION(f.c(), QStringLiteral("Edit%1").arg(i + 1), typed[i]);
    }

    // A text that cannot be read stops the switch there: the topic and the
    // selection bar have moved and the text area is up and empty, but the
    // panels stay as they were and the selection bar does not come back. The
    // failure is reported, and the next click works.
    void unreadableTextStopsSwitch_data()
    {
        QTest::addColumn<View>("from");
        QTest::newRow("from the picture") << View::Picture;
        QTest::newRow("from a text") << View::Text;
        QTest::newRow("from the join form") << View::Join;
        QTest::newRow("from the contacts") << View::Contacts;
    }
    void unreadableTextStopsSwitch()
    {
        QFETCH(View, from);
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        QVERIFY(QFile::remove(folder.topicPath(6)));
        Form1Fixture f(folder.programFile());
        bringUp(f, from);
        const bool selectionBarShown = f.c().isShown("Image10");
        const bool contactsShown = f.c().isShown("Panel1");
        const bool joinFormShown = f.c().isShown("Panel2");

        f.clickOn("Label6");
        QCOMPARE(f.services.reports,
                 QStringList("Cannot open file \"" + folder.topicPath(6) + "\". " + QString::fromLocal8Bit(std::strerror(ENOENT))));
        QCOMPARE(f.state().CurrentTopic, TopicNumber(6));
        COMPARE_TOP(f.c(), "Image10", barTopOf(f, 6));
        COMPARE_SHOWN(f.c(), "Image10", selectionBarShown);
        VERIFY_SHOWN(f.c(), "Memo1");
        QVERIFY(memoLines(f).isEmpty());
        VERIFY_HIDDEN(f.c(), "Image4");
        VERIFY_HIDDEN(f.c(), "Image5");
        COMPARE_SHOWN(f.c(), "Panel1", contactsShown);
        COMPARE_SHOWN(f.c(), "Panel2", joinFormShown);

        f.clickOn("Label7");
        QCOMPARE(contentView(f), QStringLiteral("text"));
        QCOMPARE(memoLines(f), QStringList(ProgramFolder::lineNaming(7)));
        VERIFY_SHOWN(f.c(), "Image10");
        COMPARE_TOP(f.c(), "Image10", barTopOf(f, 7));
        QCOMPARE(f.services.reports.size(), 1);
    }

    // The contacts left up over a text area whose file could not be read
    // are still the contacts: a second such text keeps them, the pointer
    // leaving the menu brings back their heading, not a topic's, and hides
    // the hover bar; a text that is read then puts them away.
    void contactsLeftUpOverUnreadableTexts()
    {
        ProgramFolder folder;
        QVERIFY(folder.writeAll());
        QVERIFY(QFile::remove(folder.topicPath(6)));
        QVERIFY(QFile::remove(folder.topicPath(8)));
        Form1Fixture f(folder.programFile());
        bringUp(f, View::Contacts);
        f.clickOn("Label6");
        f.clickOn("Label8");
        QCOMPARE(f.services.reports.size(), 2);
        QCOMPARE(contentView(f), QStringLiteral("Memo1 Panel1"));
        QCOMPARE(f.state().CurrentTopic, TopicNumber(8));
        f.moveOver("Image1", QPoint(2, 448));
        COMPARE_CAPTION(f.c(), "Label13", QString::fromUtf8(ContactsTitle));
        VERIFY_HIDDEN(f.c(), "Image9");
        VERIFY_SHOWN(f.c(), "Panel1");

        f.clickOn("Label7");
        QCOMPARE(contentView(f), QStringLiteral("text"));
        QCOMPARE(stateView(f), QStringLiteral("text"));
        f.moveOver("Image1", QPoint(2, 448));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(7));
    }
};

QTEST_MAIN(TopicDisplayTest)
#include "tst_topic_display.moc"
