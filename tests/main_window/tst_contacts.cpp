// The contacts view: how it comes up and goes, its buttons, its captions,
// and the menu's hover bar while it is up.
#include "form1_fixture.h"
#include "group_data.h"
#include "typing.h"

#include <algorithm>
#include <utility>

namespace {

// Checks the contacts view against the window's captions and the contact table. Helpers bring the
// view up through the header icon and check what the content area shows. The tests then move the
// pointer, select topics or press the panel's buttons, and read the outcome from the window state,
// the captions or the log of recorded service calls. Button tests clear that log once the view is
// up, so it holds just what the press caused. Buttons and Contacts share one index, which ties a
// contact's data to its controls.
const QString ContactsHeading = QStringLiteral("Прямые контакты инициативной группы \"Тарвелия\"");
// Log entries are compared whole: the kind of box, a colon, then the text with its "\r" break, so
// a change of one character in the program's message fails the test.
const QString MailSiteOpened = QStringLiteral(
    "information: Заявка на открытие почтового сервера подана успешно!\r"
    "Подождите немного и, указанная Вами почтовая программа, откроется.");
const QString SiteOpened = QStringLiteral(
    "information: Заявка на открытие сайта подана успешно!\r"
    "Подождите немного и, вызываемый Вами сайт, откроется.");

// Image6 is the icon at rest and Image7 the same icon lit. The move has to come first, because it
// is what swaps the hidden Image7 in for the click.
void showContacts(Form1Fixture &f)
{
    f.moveOver("Image6");
    f.clickOn("Image7");
}

// The contacts are up and nothing else of the content area is.
void verifyContactsShown(Form1Fixture &f)
{
    // Both bars must be gone, along with the picture, the text and the join form. The selection
    // bar Image10 is hidden although a topic is still current.
    for (const char *hidden : {"Image9", "Image10", "Image4", "Memo1", "Panel2"})
        VERIFY_HIDDEN(f.c(), hidden);
    // The join form has Image5 behind it too, so this check alone would not tell the two views
    // apart; Panel1 does.
    VERIFY_SHOWN(f.c(), "Image5");
    VERIFY_SHOWN(f.c(), "Panel1");
    COMPARE_CAPTION(f.c(), "Label13", ContactsHeading);
}

// One contact's label and its two buttons, by object name. The numbers follow no formula (the
// second contact has SpeedButton2 and SpeedButton5), so the names have to be listed.
struct ContactButtons {
    const char *name, *mail, *site;
};
// Entry i must describe the controls of Contacts[i]: Label16 goes with Contacts[1]. If
// ContactCount grows without a new entry here, the language fills the rest with null names.
constexpr ContactButtons Buttons[ContactCount] = {
    {"Label15", "SpeedButton1", "SpeedButton3"},
    {"Label16", "SpeedButton2", "SpeedButton5"},
    {"Label17", "SpeedButton4", "SpeedButton6"},
};

}  // namespace

class ContactsTest : public QObject {
    Q_OBJECT

private slots:
    // The contacts come up over any topic, which stays the current one.
    void showOverTopic_data()
    {
        QTest::addColumn<int>("topic");
        // The casts give the streamed value the column's exact type, int, which Qt Test requires.
        QTest::newRow("picture") << int(TopicTable::PictureTopic);
        QTest::newRow("text") << 7;
        QTest::newRow("join form") << int(TopicTable::JoinTopic);
    }
    void showOverTopic()
    {
        QFETCH(int, topic);
        Form1Fixture f;
        f.clickOn(TopicTable::captionName(topic));
        showContacts(f);
        verifyContactsShown(f);
        // The view covers the topic without deselecting it, so the number clicked before is still
        // the current one.
        QCOMPARE(f.state().CurrentTopic, TopicNumber(topic));
    }

    // A move over the panel's own surface brings the contacts view back
    // whole, hiding the hover bar that crossing the menu showed.
    void panelSurfaceShowsContacts()
    {
        Form1Fixture f;
        showContacts(f);
        // The point is counted from the bar's own corner and lies at the end its caption leaves
        // uncovered.
        f.moveOver("Image15", {150, 12});
        VERIFY_SHOWN(f.c(), "Image9");
        // The panel is 622 wide, so x = 615 is a spot just inside its right edge.
        f.moveOver("Panel1", {615, 100});
        verifyContactsShown(f);
        // No topic was clicked here: 1 is the topic a new window starts with, and passing over a
        // bar does not change it.
        QCOMPARE(f.state().CurrentTopic, TopicNumber(1));
    }

    // Selecting any topic hides the contacts and shows the topic.
    void topicHidesContacts_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("content");
        QTest::newRow("picture") << int(TopicTable::PictureTopic) << "Image4";
        QTest::newRow("text") << 2 << "Memo1";
        QTest::newRow("last text") << 11 << "Memo1";
        QTest::newRow("join form") << int(TopicTable::JoinTopic) << "Panel2";
    }
    void topicHidesContacts()
    {
        QFETCH(int, topic);
        QFETCH(QString, content);
        Form1Fixture f;
        showContacts(f);
        f.clickOn(TopicTable::captionName(topic));
        VERIFY_HIDDEN(f.c(), "Panel1");
        VERIFY_SHOWN(f.c(), content);
        // The selection bar was hidden with the contacts up, so selecting a topic has to bring it
        // back as well.
        VERIFY_SHOWN(f.c(), "Image10");
        QCOMPARE(f.state().CurrentTopic, TopicNumber(topic));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(topic));
    }

    // The join form hides under the contacts and comes back reset.
    void joinFormBehindContacts()
    {
        Form1Fixture f;
        f.clickOn(joinCaption());
        f.c().setCaption("Memo2", "Моё сообщение");
        // The answer for the file picker must be queued before the click that opens it.
        f.services.picks = {"/tmp/анкета.pdf"};
        f.clickOn("SpeedButton8");
        showContacts(f);
        VERIFY_HIDDEN(f.c(), "Panel2");
        f.clickOn(joinCaption());
        VERIFY_SHOWN(f.c(), "Panel2");
        VERIFY_HIDDEN(f.c(), "Panel1");
        COMPARE_CAPTION(f.c(), "Memo2", JoinGreeting);
        QVERIFY(f.state().AttachPath.isEmpty());
    }

    // With the contacts up the menu still previews and selects topics.
    void hoverWithContacts()
    {
        Form1Fixture f;
        f.clickOn("Label4");
        showContacts(f);
        f.moveOver("Image16", {150, 12});
        VERIFY_SHOWN(f.c(), "Image9");
        // The result of barTop is dereferenced, so the topic asked about must have a bar.
        COMPARE_TOP(f.c(), "Image9", *TopicTable::barTop(6));
        f.moveOver("Image1", {500, 435});
        VERIFY_HIDDEN(f.c(), "Image9");
        // Leaving the menu restores the contacts' heading and not the title of topic 4, although
        // topic 4 is still current.
        COMPARE_CAPTION(f.c(), "Label13", ContactsHeading);
        QCOMPARE(f.state().CurrentTopic, TopicNumber(4));

        f.moveOver("Image13", {150, 12});
        VERIFY_SHOWN(f.c(), "Image9");
        f.moveOver("Label3");
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(3));
        // Previewing changes the heading while the panel stays up; the click below is what takes
        // the panel down.
        VERIFY_SHOWN(f.c(), "Panel1");
        f.clickOn("Label3");
        VERIFY_SHOWN(f.c(), "Image10");
        COMPARE_TOP(f.c(), "Image10", *TopicTable::barTop(3));
        QCOMPARE(f.state().CurrentTopic, TopicNumber(3));
        VERIFY_HIDDEN(f.c(), "Panel1");
    }

    // An e-mail button asks for the reader's address for that contact.
    void mailButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<bool>("sent");
        // The third address is expected to be the group's own; thirdContactIsTheGroup checks that
        // the table agrees.
        const std::pair<const char *, QString> recipients[] = {
            {"SpeedButton1", Contacts[0].mail}, {"SpeedButton2", Contacts[1].mail}, {"SpeedButton4", GroupAddress}};
        for (const auto &[button, recipient] : recipients) {
            QTest::addRow("%s sent", button) << button << recipient << true;
            QTest::addRow("%s given up", button) << button << recipient << false;
        }
    }
    void mailButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, recipient);
        QFETCH(bool, sent);
        Form1Fixture f;
        showContacts(f);
        f.services.clear();
        QString offered;
        // The callback runs while the click is being handled, so it must be set beforehand. It
        // copies the caption out for a later comparison, since a failing QCOMPARE inside it would
        // return from the callback alone.
        f.services.onModal = [&f, &offered, sent](QDialog &) {
            const ControlsReader dialog = controlsOf(f.form3);
            offered = dialog.caption("Label5");
            typeText(dialog.widget("Edit1"), "reader@mail.example.com");
            if (sent)
                QTest::mouseClick(dialog.widget("SpeedButton1"), Qt::LeftButton);
        };
        f.clickOn(button);
        QCOMPARE(offered, recipient);
        const QStringList log = sent ? QStringList{"modal: Form3", "open maximized: http://www.mail.example.com",
                                                   "clipboard: " + recipient, MailSiteOpened}
                                     : QStringList{"modal: Form3"};
        QCOMPARE(f.services.log, log);
    }

    // A site button hands the contact's site to the browser.
    void siteButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("openResult");
        QTest::addColumn<bool>("accepted");
        for (int i = 0; i < ContactCount; ++i) {
            QTest::addRow("%s accepted", Buttons[i].site) << Buttons[i].site << Contacts[i].site << 42 << true;
            QTest::addRow("%s refused", Buttons[i].site) << Buttons[i].site << Contacts[i].site << 2 << false;
        }
        // The limit lies between these two rows: a result of 33 counts as opened and 32 as
        // refused.
        QTest::newRow("accepted at 33") << Buttons[0].site << Contacts[0].site << 33 << true;
        QTest::newRow("refused at 32") << Buttons[0].site << Contacts[0].site << 32 << false;
    }
    void siteButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, site);
        QFETCH(int, openResult);
        QFETCH(bool, accepted);
        Form1Fixture f;
        showContacts(f);
        f.services.clear();
        f.services.openResult = [openResult](const QString &) { return openResult; };
        f.clickOn(button);
        // The error names the host alone.
        QVERIFY(site.startsWith("http://www."));
        const QString host = site.sliced(QStringLiteral("http://www.").size());
        const QStringList ending = accepted
            ? QStringList{SiteOpened}
            : QStringList{"beep", "error: Ошибка при открытие сайта: " + host + "!\r"};
        // The attempt is logged first in both cases; the result decides just what follows it.
        QCOMPARE(f.services.log, QStringList{"open maximized: " + site} + ending);
    }

    // Every button says what it does, whole: a caption wider than its
    // button would be cut short.
    void buttonCaptions_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        for (int i = 0; i < ContactCount; ++i) {
            QTest::newRow(Buttons[i].mail) << Buttons[i].mail << "Электронная почта " + Contacts[i].mail;
            QTest::newRow(Buttons[i].site) << Buttons[i].site << "Сайт: " + Contacts[i].siteDescription;
        }
    }
    void buttonCaptions()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        Form1Fixture f;
        showContacts(f);
        COMPARE_CAPTION(f.c(), button, caption);
        const QWidget *control = f.w(button);
        // The size hint depends on the font in use, so this holds for the fonts of the machine
        // running the test.
        QVERIFY2(control->sizeHint().width() <= control->width(),
                 qPrintable(QStringLiteral("needs %1, has %2").arg(control->sizeHint().width()).arg(control->width())));
    }

    // Every name lies whole inside the panel.
    void contactNames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        for (int i = 0; i < ContactCount; ++i)
            QTest::newRow(Buttons[i].name) << Buttons[i].name << Contacts[i].name;
    }
    void contactNames()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        Form1Fixture f;
        showContacts(f);
        const QWidget *control = f.w(label);
        COMPARE_CAPTION(f.c(), label, name);
        // Fixing the width keeps a wider panel from making the next check pass. The rightmost
        // pixel a name may reach is 621.
        QCOMPARE(f.w("Panel1")->width(), 622);
        QVERIFY2(f.w("Panel1")->rect().contains(control->geometry()),
                 qPrintable(QStringLiteral("right edge at %1").arg(control->geometry().right())));
    }

    // The sites are placeholders at the reserved example domains, and the
    // third contact is the group's own mailbox.
    void contactSites_data()
    {
        QTest::addColumn<QString>("site");
        for (int i = 0; i < ContactCount; ++i)
            QTest::newRow(Buttons[i].site) << Contacts[i].site;
    }
    void contactSites()
    {
        QFETCH(QString, site);
        const QString prefix = QStringLiteral("http://www.");
        QVERIFY(site.startsWith(prefix));
        const QString host = site.sliced(prefix.size());
        const QStringList reserved = {"example.org", "example.com", "example.net"};
        // The added dot matters: "a.example.org" passes, while "notexample.org" ends with the
        // domain's letters but is turned down.
        QVERIFY2(std::any_of(reserved.cbegin(), reserved.cend(),
                             [&host](const QString &domain) { return host == domain || host.endsWith("." + domain); }),
                 qPrintable(host));
    }

    void thirdContactIsTheGroup()
    {
        QCOMPARE(Contacts[2].mail, GroupAddress);
    }
};

QTEST_MAIN(ContactsTest)
#include "tst_contacts.moc"
