// The contacts panel as a reader uses it, with the real pointer and keyboard:
// the icon that brings it up, the e-mail buttons with their sender dialog,
// and the site buttons. What the program hands out is read where it arrives:
// the browser, the clipboard and the boxes on the screen.
#include "artefacts.h"
#include "group_data.h"
#include "message_boxes.h"
#include "panels.h"
#include "program_session.h"
#include "program_test.h"
#include "recording_desktop.h"
#include "windows.h"

#include <QClipboard>
#include <QTest>

namespace {

// The contacts icon: its rest picture, under which the lit one shows.
const QPoint ContactsIcon(850, 60);
const QRect LitContactsIcon(838, 48, 24, 26);
const QRect Heading(188, 50, 620, 26);

// Each contact's buttons on the panel.
struct ContactButtons {
    QRect mail;
    QRect site;
};
const ContactButtons Buttons[ContactCount] = {
    {{16, 26, 385, 34}, {16, 61, 441, 34}},
    {{16, 114, 438, 34}, {16, 149, 537, 34}},
    {{16, 210, 425, 34}, {16, 248, 596, 34}},
};

// The sender dialog: its title, its place, and its controls inside it.
const QString SenderTitle = QStringLiteral(" Для отправки Вашего письма введите Ваш Email");
const QRect SenderPlace(236, 176, 550, 164);
const QRect SenderAddressField(152, 104, 193, 29);
const QRect SendButton(360, 102, 121, 30);

const QString SiteOpenedText =
    QStringLiteral("Заявка на открытие сайта подана успешно!\nПодождите немного и, вызываемый Вами сайт, откроется.");

// The middle of the close button in the window manager's frame (openbox's
// title bar ends with it), from the frame's extents around the window.
std::optional<QPoint> frameCloseButton(const QString &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"});
    xprop.waitForFinished(10000);
    const QStringList extents = QString::fromLatin1(xprop.readAllStandardOutput()).section(u'=', 1).split(u',');
    if (extents.size() != 4)
        return std::nullopt;
    const int right = extents[1].trimmed().toInt();
    const int top = extents[2].trimmed().toInt();
    const QRect client = windowGeometry(window);
    return QPoint(client.right() + right - 11, client.top() - top / 2);
}

}  // namespace

class ContactsTest : public FormFlowTest {
    Q_OBJECT

private slots:
    // The icon lights under the real pointer; a click on it brings the panel up.
    void iconShowsPanel()
    {
        QVERIFY(startProgram(desktop->environment()));
        program->saveScreenshot("01-start");
        const QImage headingBefore = areaOf(Heading);
        QVERIFY(showContacts());
        program->saveScreenshot("02-contacts-panel");
        QVERIFY(areaOf(Heading) != headingBefore);
    }

    // A click on a contact's e-mail button asks for the reader's address in
    // the sender dialog; closing the dialog gives up without a word.
    void senderDialogGivenUp_data() { contactRows(); }

    void senderDialogGivenUp()
    {
        QFETCH(int, contact);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(showContacts());
        const std::optional<QString> dialog = openSenderDialog(contact);
        QVERIFY(dialog);
        // The window's corner (its frame's, under a window manager) is at its place.
        const QRect place = windows::outerGeometry(*dialog);
        QCOMPARE(place.topLeft(), SenderPlace.topLeft());
        QCOMPARE(windowGeometry(*dialog).size(), SenderPlace.size());
        program->saveScreenshot(taggedName("03-sender-dialog"));
        const QString fault = windows::sizeNotKept(*dialog, SenderPlace.size());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        if (qEnvironmentVariableIsSet("LIVORADA_WM")) {
            const std::optional<QPoint> closeButton = frameCloseButton(*dialog);
            QVERIFY(closeButton);
            clickOnScreen(*program, *closeButton);
        } else {
            // Without a window manager the dialog has no frame; Escape closes it.
            QVERIFY(focusWindow(*dialog));
            program->key("Escape");
        }
        QVERIFY(waitForNoWindow(SenderTitle));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(boxesTitled(AnyBoxTitle, *program), QStringList());
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>());
        QCOMPARE(clipboardText(), ClipboardBefore);
    }

    // The reader's address opens the reader's mail provider's site, and the
    // contact's address (not the reader's) goes on the clipboard.
    void mailSiteOpened_data()
    {
        QTest::addColumn<int>("contact");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("site");
        QTest::newRow("first contact") << 0 << QStringLiteral("reader@mail.example.com")
                                       << QStringLiteral("http://www.mail.example.com");
        QTest::newRow("second contact, Cyrillic domain")
            << 1 << QStringLiteral("ivan@почта.example.com") << QStringLiteral("http://www.почта.example.com");
        QTest::newRow("third contact, shell characters")
            << 2 << QStringLiteral("x@b;$(x)&c.example") << QStringLiteral("http://www.b;$(x)&c.example");
    }

    void mailSiteOpened()
    {
        QFETCH(int, contact);
        QFETCH(QString, address);
        QFETCH(QString, site);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(showContacts());
        const std::optional<QString> dialog = openSenderDialog(contact);
        QVERIFY(dialog);
        send(*dialog, address, "04-address-typed");
        QVERIFY(waitForNoWindow(SenderTitle));
        checkSiteOpened(site, Contacts[contact].mail);
    }

    // A bad address gets an error box, then the dialog again with the text
    // as typed, so that the reader can mend it.
    void badAddressAskedAgain()
    {
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(showContacts());
        std::optional<QString> dialog = openSenderDialog(0);
        QVERIFY(dialog);
        const QString address = QStringLiteral("ab@cd");
        send(*dialog, address, "05-bad-address-typed");
        const std::optional<QString> box = waitForBox(QStringLiteral("Error"), *program);
        QVERIFY(box);
        program->saveScreenshot("05-bad-address-box");
        QVERIFY(boxShowsText(*box, QMessageBox::Critical, badAddressText(address), "05-bad-address"));
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>());
        QVERIFY(closeBox(*box));

        dialog = waitForWindow(SenderTitle);
        QVERIFY(dialog);
        QCOMPARE(ownerOf(*dialog), program->mainWindow());
        program->saveScreenshot("06-dialog-again");
        // Only what was typed before, with this added, makes a good address.
        clickInWindow(*program, *dialog, SenderAddressField.center());
        program->key("End");
        program->type(QStringLiteral("e.org"));
        clickInWindow(*program, *dialog, SendButton.center());
        QVERIFY(waitForNoWindow(SenderTitle));
        checkSiteOpened(QStringLiteral("http://www.cde.org"), Contacts[0].mail);
    }

    // Without a browser the site cannot open: the dialog comes back after
    // the error box, and closing it gives up.
    void mailSiteRefused()
    {
        desktop = std::make_unique<RecordingDesktop>(RecordingDesktop::MailComposer);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(showContacts());
        std::optional<QString> dialog = openSenderDialog(1);
        QVERIFY(dialog);
        const QString address = QStringLiteral("reader@mail.example.com");
        send(*dialog, address, "07-address-typed");
        const std::optional<QString> box = waitForBox(QStringLiteral("Error"), *program);
        QVERIFY(box);
        program->saveScreenshot("07-mail-site-refused");
        QVERIFY(boxShowsText(*box, QMessageBox::Critical, badAddressText(address), "07-mail-site-refused"));
        QVERIFY(closeBox(*box));
        dialog = waitForWindow(SenderTitle);
        QVERIFY(dialog);
        QVERIFY(focusWindow(*dialog));
        program->key("Escape");
        QVERIFY(waitForNoWindow(SenderTitle));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(clipboardText(), ClipboardBefore);
    }

    // A site button hands the contact's site to the browser.
    void siteOpened_data() { contactRows(); }

    void siteOpened()
    {
        QFETCH(int, contact);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(showContacts());
        program->click(onPanel(Buttons[contact].site));
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::Browser, 1));
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>({{Contacts[contact].site}}));
        const std::optional<QString> box = waitForBox(QStringLiteral("Information"), *program);
        QVERIFY(box);
        program->saveScreenshot(taggedName("08-site-opened"));
        QVERIFY(boxShowsText(*box, QMessageBox::Information, SiteOpenedText, "08-site-opened"));
        QVERIFY(closeBox(*box));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(desktop->received(RecordingDesktop::Browser).size(), 1);
    }

    // Without a browser the box names the site's host.
    void siteRefused()
    {
        desktop = std::make_unique<RecordingDesktop>(RecordingDesktop::MailComposer);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(showContacts());
        program->click(onPanel(Buttons[2].site));
        const std::optional<QString> box = waitForBox(QStringLiteral("Error"), *program);
        QVERIFY(box);
        program->saveScreenshot("09-site-refused");
        const QString prefix = QStringLiteral("http://www.");
        QVERIFY(Contacts[2].site.startsWith(prefix));
        const QString host = Contacts[2].site.mid(prefix.size());
        QVERIFY(boxShowsText(*box, QMessageBox::Critical,
                             QStringLiteral("Ошибка при открытие сайта: ") + host + QStringLiteral("!\n"),
                             "09-site-refused"));
        QVERIFY(closeBox(*box));
        QVERIFY(mainWindowResponds(*program));
    }

private:
    static void contactRows()
    {
        QTest::addColumn<int>("contact");
        for (int contact = 0; contact < ContactCount; ++contact)
            QTest::addRow("%s", qPrintable(Contacts[contact].mail)) << contact;
    }

    QImage areaOf(const QRect &windowArea) const
    {
        return program->screen().copy(windowArea.translated(program->mainGeometry().topLeft()));
    }

    // Points at the contacts icon until it lights, clicks it, and waits for the panel.
    bool showContacts()
    {
        if (program->pixel(PanelWhiteSpot) == QColor(Qt::white))
            return false;  // the panel's white could not tell
        program->moveTo(ClearOfControls);
        const QImage rest = areaOf(LitContactsIcon);
        program->moveTo(ContactsIcon);
        if (!waitUntil([&] { return areaOf(LitContactsIcon) != rest; }))
            return false;
        program->click(ContactsIcon);
        return waitUntil([&] { return program->pixel(PanelWhiteSpot) == QColor(Qt::white); });
    }

    std::optional<QString> openSenderDialog(int contact)
    {
        program->click(onPanel(Buttons[contact].mail));
        return waitForWindow(SenderTitle);
    }

    // Types the address into the dialog's field, and after a screenshot
    // with the name given presses the dialog's send button.
    void send(const QString &dialog, const QString &address, const QString &screenshot)
    {
        const QPoint origin = windowGeometry(dialog).topLeft();
        clickOnScreen(*program, origin + SenderAddressField.center());
        program->type(address);
        program->saveScreenshot(taggedName(screenshot));
        clickOnScreen(*program, origin + SendButton.center());
    }

    // The browser got the site alone, the clipboard holds the contact's
    // address, and the box says the site is on its way.
    void checkSiteOpened(const QString &site, const QString &contactAddress)
    {
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::Browser, 1));
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>({{site}}));
        QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), contactAddress, 5000);
        const std::optional<QString> box = waitForBox(QStringLiteral("Information"), *program);
        QVERIFY(box);
        program->saveScreenshot(taggedName("10-mail-site-opened"));
        QVERIFY(boxShowsText(*box, QMessageBox::Information, shownLines(MailSiteOpenedMessage), "10-mail-site-opened"));
        QVERIFY(closeBox(*box));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(desktop->received(RecordingDesktop::Browser).size(), 1);
    }

};

QTEST_MAIN(ContactsTest)
#include "tst_e2e_contacts.moc"
