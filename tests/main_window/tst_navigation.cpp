// The menu under a real pointer: the yellow hover bar and the heading follow
// what is pointed at, a click selects a topic under the green selection bar,
// and leaving the menu puts both back on the topic on display.
#include "form1_probes.h"

#include <QFile>

namespace {

const QString ContactsHeading = QStringLiteral("Прямые контакты инициативной группы \"Тарвелия\"");

enum class View { Picture, Text, Join, Contacts, TextAfterContacts };

// Brings up a view; returns the topic then current.
TopicNumber bringUp(Form1Fixture &f, View view)
{
    switch (view) {
    case View::Picture: return TopicTable::PictureTopic;
    case View::Text: f.clickOn("Label3"); return 3;
    case View::Join: f.clickOn(joinCaption()); return TopicTable::JoinTopic;
    case View::Contacts:
        f.moveOver("Image6");
        f.clickOn("Image7");
        return 1;
    case View::TextAfterContacts:
        // Straight from the contacts onto a caption: the hover bar stays hidden.
        bringUp(f, View::Contacts);
        f.clickOn("Label5");
        return 5;
    }
    return 0;
}

// The topic's editable source, which its file in text/ is made from.
QString sourceText(TopicNumber topic)
{
    QFile file(QStringLiteral(LIVORADA_SOURCE_DIR "/content/topics/") + TopicTable::textFile(topic).section(u'/', 1));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no source %1)").arg(file.fileName());
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(View)

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    // The selection bar lies over the hover bar, the captions over both.
    void layering()
    {
        Form1Fixture f;
        QCOMPARE(f.w("Image9")->geometry(), f.w("Image10")->geometry());
        QCOMPARE(f.form1->childAt(f.w("Image11")->mapTo(f.form1.get(), BarEnd)), f.w("Image10"));
        QCOMPARE(f.form1->childAt(f.w("Label1")->geometry().center()), f.w("Label1"));
        f.moveOver("Label4");
        QCOMPARE(f.form1->childAt(f.w("Image14")->mapTo(f.form1.get(), BarEnd)), f.w("Image9"));
        QCOMPARE(f.form1->childAt(f.w("Label4")->geometry().center()), f.w("Label4"));
    }

    // A bar's uncovered end brings the hover bar there and shows it; the
    // heading keeps its text until the pointer reaches the hover bar itself.
    void barShowsHoverBar_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("topic");
        QTest::newRow("picture, bar 2") << View::Picture << 2;
        QTest::newRow("join form, bar 11") << View::Join << 11;
        QTest::newRow("text, the last bar") << View::Text << int(TopicTable::Last);
        QTest::newRow("contacts, bar 1") << View::Contacts << 1;
        QTest::newRow("contacts, bar 7") << View::Contacts << 7;
    }
    void barShowsHoverBar()
    {
        QFETCH(View, view);
        QFETCH(int, topic);
        Form1Fixture f;
        const TopicNumber current = bringUp(f, view);
        const QString heading = f.c().caption("Label13");
        const QString bar = TopicTable::barName(topic);
        f.moveOver(bar, BarEnd);
        COMPARE_TOP(f.c(), "Image9", barTopOf(f, topic));
        VERIFY_SHOWN(f.c(), "Image9");
        QCOMPARE(f.state().HoverTopic, TopicNumber(topic));
        COMPARE_CAPTION(f.c(), "Label13", heading);
        QCOMPARE(f.state().CurrentTopic, current);
        // One pixel on, the pointer is over the hover bar.
        f.moveOver("Image9", BarEnd + QPoint(1, 0));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(topic));
        QCOMPARE(f.state().CurrentTopic, current);
    }

    // One jump of the pointer onto a bar's uncovered end and a click there,
    // with no move over the hover bar the jump brought: the topic shows, and
    // the heading names it.
    void clickAfterAJumpNamesTheTopic_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("topic");
        QTest::newRow("join form, bar 2") << View::Join << 2;
        QTest::newRow("picture, bar 7") << View::Picture << 7;
        QTest::newRow("text, the last bar") << View::Text << int(TopicTable::Last);
    }
    void clickAfterAJumpNamesTheTopic()
    {
        QFETCH(View, view);
        QFETCH(int, topic);
        Form1Fixture f;
        bringUp(f, view);
        const QPoint point = f.windowPoint(TopicTable::barName(topic), BarEnd);
        QTest::mouseMove(f.form1->windowHandle(), point);
        QTest::mouseClick(f.form1->windowHandle(), Qt::LeftButton, {}, point);
        QCOMPARE(f.state().CurrentTopic, TopicNumber(topic));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(topic));
    }

    // A caption brings the hover bar to its bar, shown or hidden as it was,
    // and previews the title.
    void captionPreviewsTitle_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("hoverBarShown");
        QTest::newRow("picture, caption 9") << View::Picture << 9 << true;
        QTest::newRow("text, caption 1") << View::Text << 1 << true;
        QTest::newRow("contacts, caption 4") << View::Contacts << 4 << false;
        QTest::newRow("contacts, the last caption") << View::Contacts << int(TopicTable::Last) << false;
        QTest::newRow("after contacts, caption 2") << View::TextAfterContacts << 2 << false;
    }
    void captionPreviewsTitle()
    {
        QFETCH(View, view);
        QFETCH(int, topic);
        QFETCH(bool, hoverBarShown);
        Form1Fixture f;
        const TopicNumber current = bringUp(f, view);
        const QString caption = TopicTable::captionName(topic);
        f.moveOver(caption);
        COMPARE_TOP(f.c(), "Image9", barTopOf(f, topic));
        COMPARE_SHOWN(f.c(), "Image9", hoverBarShown);
        QCOMPARE(f.state().HoverTopic, TopicNumber(topic));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(topic));
        QCOMPARE(f.state().CurrentTopic, current);
        f.moveOver(caption, {2, 2});
        COMPARE_SHOWN(f.c(), "Image9", hoverBarShown);
    }

    // A click on a caption or on the hover bar selects the topic and shows the
    // selection bar on it, also when the contacts had hidden both bars.
    void clickSelects_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("onHoverBar");
        QTest::addColumn<QString>("content");
        QTest::newRow("caption 6") << View::Picture << 6 << false << "text";
        QTest::newRow("join form's hover bar") << View::Text << int(TopicTable::JoinTopic) << true << "join form";
        QTest::newRow("contacts, caption 6") << View::Contacts << 6 << false << "text";
        QTest::newRow("contacts, the picture's caption") << View::Contacts << int(TopicTable::PictureTopic) << false << "picture";
        QTest::newRow("contacts, join form's hover bar") << View::Contacts << int(TopicTable::JoinTopic) << true << "join form";
        QTest::newRow("contacts, the picture's hover bar") << View::Contacts << int(TopicTable::PictureTopic) << true << "picture";
    }
    void clickSelects()
    {
        QFETCH(View, view);
        QFETCH(int, topic);
        QFETCH(bool, onHoverBar);
        QFETCH(QString, content);
        Form1Fixture f;
        bringUp(f, view);
        if (onHoverBar) {
            f.moveOver(TopicTable::barName(topic), BarEnd);
            f.clickOn("Image9", BarEnd + QPoint(1, 0));
        } else {
            f.clickOn(TopicTable::captionName(topic));
        }
        QCOMPARE(f.state().CurrentTopic, TopicNumber(topic));
        VERIFY_SHOWN(f.c(), "Image10");
        COMPARE_TOP(f.c(), "Image10", barTopOf(f, topic));
        QCOMPARE(contentView(f), content);
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(topic));
        QVERIFY(f.services.reports.isEmpty());
    }

    // Pointing at topic 7 and then at the selection bar of topic 3 tucks the
    // hover bar under the selection bar, the heading still saying topic 7;
    // a click there shows topic 3 afresh, not topic 7.
    void selectionBarKeepsCurrentTopic()
    {
        Form1Fixture f;
        f.clickOn("Label3");
        f.moveOver("Label7");
        QTest::keyClicks(f.c().get<QPlainTextEdit>("Memo1"), "typed over");
        QVERIFY(f.c().caption("Memo1") != sourceText(3));
        f.moveOver("Image10", BarEnd);
        COMPARE_TOP(f.c(), "Image9", barTopOf(f, 3));
        VERIFY_SHOWN(f.c(), "Image9");
        QCOMPARE(f.state().HoverTopic, TopicNumber(7));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(7));
        f.clickOn("Image10", BarEnd);
        QCOMPARE(f.state().CurrentTopic, TopicNumber(3));
        QCOMPARE(f.state().HoverTopic, TopicNumber(7));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(7));
        COMPARE_TOP(f.c(), "Image10", barTopOf(f, 3));
        COMPARE_CAPTION(f.c(), "Memo1", sourceText(3));
    }

    // Leaving the menu for a content surface or the background rests the
    // header icons and brings the hover bar and the heading back to the topic
    // on display; over the contacts the hover bar hides and the heading names
    // the contacts.
    void leavingMenu_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("crossBar");
        QTest::addColumn<bool>("hoverBarShown");
        const QPoint centre(-1, -1);
        QTest::newRow("picture, background") << View::Picture << "Image1" << QPoint(500, 435) << true << true;
        QTest::newRow("picture, topic picture") << View::Picture << "Image4" << centre << true << true;
        QTest::newRow("text, text area") << View::Text << "Memo1" << QPoint(300, 200) << true << true;
        QTest::newRow("join form, backdrop") << View::Join << "Image5" << QPoint(5, 5) << true << true;
        QTest::newRow("join form, surface") << View::Join << "Panel2" << QPoint(610, 200) << true << true;
        QTest::newRow("join form, message") << View::Join << "Memo2" << QPoint(300, 50) << true << true;
        QTest::newRow("after contacts, hover bar still hidden") << View::TextAfterContacts << "Memo1"
                                                                << QPoint(300, 200) << false << false;
        QTest::newRow("contacts, background") << View::Contacts << "Image1" << QPoint(500, 435) << true << false;
        QTest::newRow("contacts, backdrop") << View::Contacts << "Image5" << QPoint(5, 5) << true << false;
        QTest::newRow("contacts, caption only") << View::Contacts << "Image1" << QPoint(500, 435) << false << false;
    }
    void leavingMenu()
    {
        QFETCH(View, view);
        QFETCH(QString, surface);
        QFETCH(QPoint, at);
        QFETCH(bool, crossBar);
        QFETCH(bool, hoverBarShown);
        Form1Fixture f;
        const TopicNumber current = bringUp(f, view);
        const TopicNumber pointed = current == 8 ? 9 : 8;
        if (crossBar) {
            f.moveOver(TopicTable::barName(pointed), BarEnd);
            VERIFY_SHOWN(f.c(), "Image9");
        }
        f.moveOver(TopicTable::captionName(pointed));
        f.moveOver("Image2");
        f.moveOver("Image8");
        if (f.c().isShown("Image6"))  // else still lit from opening the contacts
            f.moveOver("Image6");
        for (const char *lit : {"Image3", "Image23", "Image7"})
            VERIFY_SHOWN(f.c(), lit);
        f.moveOver(surface, at);
        for (const auto &[rest, lit] : {std::pair{"Image2", "Image3"}, {"Image6", "Image7"}, {"Image8", "Image23"}}) {
            VERIFY_SHOWN(f.c(), rest);
            VERIFY_HIDDEN(f.c(), lit);
        }
        COMPARE_SHOWN(f.c(), "Image9", hoverBarShown);
        if (view == View::Contacts) {
            COMPARE_CAPTION(f.c(), "Label13", ContactsHeading);
        } else {
            COMPARE_TOP(f.c(), "Image9", barTopOf(f, current));
            COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(current));
        }
        QCOMPARE(f.state().HoverTopic, pointed);
        QCOMPARE(f.state().CurrentTopic, current);
    }

    // Every topic in turn, as a reader would go down the menu: its bar, then
    // its caption, then a click. Topic 1 comes last, so that no bar is under
    // the other two when the pointer reaches it.
    void wholeMenu()
    {
        Form1Fixture f;
        QList<TopicNumber> order;
        for (TopicNumber topic = TopicTable::First + 1; topic <= TopicTable::Last; ++topic)
            order << topic;
        order << TopicTable::First;
        for (const TopicNumber topic : order) {
            const QByteArray at = "topic " + QByteArray::number(topic);
            const QString heading = f.c().caption("Label13");
            f.moveOver(TopicTable::barName(topic), BarEnd);
            COMPARE_TOP(f.c(), "Image9", barTopOf(f, topic), at);
            COMPARE_SHOWN(f.c(), "Image9", true, at);
            COMPARE_CAPTION(f.c(), "Label13", heading, at);

            f.moveOver(TopicTable::captionName(topic));
            COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(topic), at);
            QVERIFY2(f.state().HoverTopic == topic, at);

            f.clickOn(TopicTable::captionName(topic));
            QVERIFY2(f.state().CurrentTopic == topic, at);
            COMPARE_SHOWN(f.c(), "Image10", true, at);
            COMPARE_TOP(f.c(), "Image10", barTopOf(f, topic), at);
            COMPARE_TOP(f.c(), "Image9", barTopOf(f, topic), at);
            const QString content = contentView(f);
            switch (*TopicTable::kind(topic)) {
            case TopicKind::Picture: QVERIFY2(content == "picture", at + ": " + content.toUtf8()); break;
            case TopicKind::Text:
                QVERIFY2(content == "text", at + ": " + content.toUtf8());
                COMPARE_CAPTION(f.c(), "Memo1", sourceText(topic), at);
                break;
            case TopicKind::JoinForm: QVERIFY2(content == "join form", at + ": " + content.toUtf8()); break;
            }
        }
        QVERIFY(f.services.reports.isEmpty());
    }
};

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
