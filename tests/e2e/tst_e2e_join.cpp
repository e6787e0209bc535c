// The join form as a reader uses it: the fields typed on the real keyboard,
// the buttons clicked with the real pointer. What the program hands out is
// read where it arrives: the mail composer, the browser, the clipboard and
// the boxes on the screen.
#include "artefacts.h"
#include "group_data.h"
#include "main_window_look.h"
#include "mailto_decoder.h"
#include "message_boxes.h"
#include "panels.h"
#include "program_session.h"
#include "program_test.h"
#include "recording_desktop.h"
#include "windows.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The menu's last caption, "Вступить в группу".
const QPoint JoinCaption(70, 426);
// The form's controls, on the panel.
const QRect NameField(240, 16, 364, 27);
const QRect AddressField(240, 48, 364, 27);
const QRect RegionField(240, 80, 364, 27);
const QRect AttachButton(16, 244, 177, 33);
const QRect MailProgramButton(200, 244, 154, 33);
const QRect MailSiteButton(360, 244, 244, 33);
// The message field below its greeting line, where a click puts the text
// cursor at the end of the text.
const QPoint BelowTheGreeting(300, 218);
// The buttons right of the attach button (which the pointer lights).
const QRect SendButtons(PanelOrigin + QPoint(200, 240), QSize(404, 41));

const QString ValidAddress = QStringLiteral("ivan@example.com");
const QString SentText = QStringLiteral("Сообщение выложено на почтовый сервер!");
const QString FailedText = QStringLiteral(
    "Сбой при отправке сообщения:\n"
    "   - Вы отказалисть от оправки сообщения в почтовой программе;\n"
    "   - у Вас не настроена почтовая программа по умолчанию по протоколу IMAP.\n"
    "Попробуйте отправить предварительную заявку обычной почтой.");

QString acceptedText(const QString &address)
{
    return QStringLiteral("Ваш Email ~") + address + QStringLiteral("~ условно принят!\nEmail получателя ~")
           + GroupAddress
           + QStringLiteral("~ в буфере обмена\nможете его перед отправкой письма вставить в поле \"Кому\"");
}

// The body the program makes of the form: the message's lines and the
// reader's line, joined by CR LF.
QString expectedBody(const QString &message, const QString &name, const QString &address, const QString &region)
{
    return JoinGreeting + QStringLiteral("\r\n") + message + QStringLiteral("\r\n") + name + u' ' + address + u' '
           + region;
}

enum class Route { MailProgram, MailSite };

}  // namespace

Q_DECLARE_METATYPE(Route)

class JoinFormTest : public FormFlowTest {
    Q_OBJECT

private slots:
    void sendThroughMailProgram()
    {
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(openForm());
        program->saveScreenshot("01-join-form");
        const QString name = QStringLiteral("Иван Петров");
        const QString region = QStringLiteral("Крутояр");
        const QString message = QStringLiteral("Хочу водить краеведческие маршруты.");
        fill(name, ValidAddress, region, message);
        program->saveScreenshot("02-filled-form");

        QTemporaryDir folder;
        const QString attachment = folder.filePath(QStringLiteral("анкета и фото.txt"));
        QFile file(attachment);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto sendButtons = [&] {
            return program->screen().copy(SendButtons.translated(program->mainGeometry().topLeft()));
        };
        const QImage buttonsBefore = sendButtons();
        program->click(onPanel(AttachButton));
        const std::optional<QString> picker = waitForWindow(FilePickerTitle);
        QVERIFY(picker);
        program->saveScreenshot("03-file-picker");
        QCOMPARE(ownerOf(*picker), program->mainWindow());
        program->type(attachment);
        program->key("Return");
        QVERIFY(waitForNoWindow(FilePickerTitle));
        // Nothing of the picker (such as its list of completions) stays over the form.
        QVERIFY(waitUntil([&] { return sendButtons() == buttonsBefore; }));

        program->click(onPanel(MailProgramButton));
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::MailComposer, 1));
        const QList<QStringList> launches = desktop->received(RecordingDesktop::MailComposer);
        QCOMPARE(launches.size(), 1);
        QCOMPARE(launches.first().size(), 1);
        const DecodedMailto mail = decodeMailto(launches.first().first());
        QVERIFY2(mail.isMailto, qPrintable(launches.first().first()));
        QCOMPARE(mail.recipient, GroupAddress);
        QCOMPARE(mail.names(), QStringList({"subject", "body", "attach"}));
        QCOMPARE(mail.value("subject"), JoinSubject);
        QCOMPARE(mail.value("body"), expectedBody(message, name, ValidAddress, region));
        QVERIFY2(mail.value("attach").startsWith("file:///"), qPrintable(mail.value("attach")));
        QCOMPARE(mail.attachedFile(), attachment);

        const std::optional<QString> box = waitForBox(QStringLiteral("Livorada"), *program);
        QVERIFY(box);
        program->saveScreenshot("04-sent-box");
        QVERIFY(boxShowsText(*box, QMessageBox::NoIcon, SentText, "04-sent-box"));
        QVERIFY(closeBox(*box));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(desktop->received(RecordingDesktop::MailComposer).size(), 1);
    }

    // A click into the message field, as into any text field, puts the text
    // cursor there (below the greeting: at its end), and the keys typed then
    // go there, whatever the window manager.
    void clickInMessageFieldTypesThere()
    {
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(openForm());
        const QString name = QStringLiteral("Ольга Белова");
        const QString region = QStringLiteral("Заречье");
        const QString message = QStringLiteral("Могу помочь с музеем.");
        fill(name, ValidAddress, region, QString());
        const QPoint before = program->mainGeometry().topLeft();
        program->click(PanelOrigin + BelowTheGreeting);
        program->key("Return");
        program->type(message);
        program->saveScreenshot("05-typed-after-click");
        QCOMPARE(program->mainGeometry().topLeft(), before);

        program->click(onPanel(MailProgramButton));
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::MailComposer, 1));
        const QList<QStringList> launches = desktop->received(RecordingDesktop::MailComposer);
        QCOMPARE(launches.size(), 1);
        const DecodedMailto mail = decodeMailto(launches.first().value(0));
        QCOMPARE(mail.value("body"), expectedBody(message, name, ValidAddress, region));
        const std::optional<QString> box = waitForBox(QStringLiteral("Livorada"), *program);
        QVERIFY(box);
        QVERIFY(closeBox(*box));
    }

    // Whatever is typed into the name, region and message arrives in the
    // composer's body as it was typed.
    void typedValuesArriveUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("double quotes") << QStringLiteral("say \"yes\" \"");
        QTest::newRow("single quotes") << QStringLiteral("it's 'here' '");
        QTest::newRow("command substitution") << QStringLiteral("$(echo injected) ${HOME} $HOME");
        QTest::newRow("backquotes") << QStringLiteral("`echo injected`");
        QTest::newRow("semicolon and ampersands") << QStringLiteral("a; b & c && d &");
        QTest::newRow("percent") << QStringLiteral("100% %41 %0D%0A %");
        QTest::newRow("backslashes") << QStringLiteral("C:\\new\\table \\\\server\\share \\");
        QTest::newRow("query characters") << QStringLiteral("a?b#c+d=e&f=?");
        QTest::newRow("Cyrillic") << QStringLiteral("Ёлкин Юрий, Щучье-на-Ливоре");
        QTest::newRow("blanks") << QStringLiteral("  two  blanks  ");
        QTest::newRow("paragraph and line separators") << QStringLiteral("до\u2029после\u2028конец");
    }

    void typedValuesArriveUnchanged()
    {
        QFETCH(QString, value);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(openForm());
        fill(value, ValidAddress, value, value);
        program->saveScreenshot(taggedName("05-typed"));
        program->click(onPanel(MailProgramButton));
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::MailComposer, 1));
        const DecodedMailto mail = decodeMailto(desktop->received(RecordingDesktop::MailComposer).first().first());
        // The greeting first, then what was typed (read more easily in a failure).
        const QString body = mail.value("body");
        QVERIFY(body.startsWith(JoinGreeting));
        QCOMPARE(body.mid(JoinGreeting.size()), expectedBody(value, value, ValidAddress, value).mid(JoinGreeting.size()));
        const std::optional<QString> box = waitForBox(QStringLiteral("Livorada"), *program);
        QVERIFY(box);
        QVERIFY(closeBox(*box));
    }

    // A bad address stops either way of sending at an error box that shows
    // the address as typed; nothing is handed out, and the form goes on.
    void badAddressRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Route>("route");
        QTest::newRow("empty, mail program") << QString() << Route::MailProgram;
        QTest::newRow("five characters, mail program") << QStringLiteral("a@b.c") << Route::MailProgram;
        QTest::newRow("three after @, mail program") << QStringLiteral("ivan@abc") << Route::MailProgram;
        QTest::newRow("no @, mail site") << QStringLiteral("ivanexample.org") << Route::MailSite;
        QTest::newRow("markup, mail program") << QStringLiteral("<b>x@yyy") << Route::MailProgram;
        QTest::newRow("markup, mail site") << QStringLiteral("<b>x@yyy") << Route::MailSite;
    }

    void badAddressRefused()
    {
        QFETCH(QString, address);
        QFETCH(Route, route);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(openForm());
        fill(QString(), address, QString(), QString());
        program->click(onPanel(route == Route::MailProgram ? MailProgramButton : MailSiteButton));
        const std::optional<QString> box = waitForBox(QStringLiteral("Error"), *program);
        QVERIFY(box);
        program->saveScreenshot(taggedName("06-bad-address"));
        QVERIFY(boxShowsText(*box, QMessageBox::Critical, badAddressText(address), "06-bad-address"));
        QVERIFY(closeBox(*box));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(boxesTitled(AnyBoxTitle, *program), QStringList());
        QCOMPARE(desktop->received(RecordingDesktop::MailComposer), QList<QStringList>());
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>());
        QCOMPARE(clipboardText(), ClipboardBefore);
    }

    // Without xdg-email the program can hand the message to no mail program.
    void noMailProgram()
    {
        QTemporaryDir emptyFolder;
        QProcessEnvironment environment = desktop->environment();
        environment.insert("PATH", emptyFolder.path());
        QVERIFY(startProgram(environment));
        QVERIFY(openForm());
        fill(QStringLiteral("Иван"), ValidAddress, QStringLiteral("Крутояр"), QString());
        program->click(onPanel(MailProgramButton));
        const std::optional<QString> box = waitForBox(QStringLiteral("Livorada"), *program);
        QVERIFY(box);
        program->saveScreenshot("07-failed-box");
        QVERIFY(boxShowsText(*box, QMessageBox::NoIcon, FailedText, "07-failed-box"));
        QVERIFY(closeBox(*box));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(desktop->received(RecordingDesktop::MailComposer), QList<QStringList>());
    }

    // The mail-site way: the group's address goes on the clipboard, and the
    // browser gets the site of whatever follows the address's first "@".
    void mailSiteRoute_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("site");
        QTest::newRow("plain") << QStringLiteral("ivan@mail.example.com") << QStringLiteral("http://www.mail.example.com");
        QTest::newRow("Cyrillic domain") << QStringLiteral("ivan@почта.example.com")
                                         << QStringLiteral("http://www.почта.example.com");
        QTest::newRow("shell characters") << QStringLiteral("ivan@b;$(x)&c.example")
                                          << QStringLiteral("http://www.b;$(x)&c.example");
        QTest::newRow("second @") << QStringLiteral("a@b@c.example.org") << QStringLiteral("http://www.b@c.example.org");
    }

    void mailSiteRoute()
    {
        QFETCH(QString, address);
        QFETCH(QString, site);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(openForm());
        fill(QString(), address, QString(), QString());
        program->click(onPanel(MailSiteButton));

        const std::optional<QString> accepted = waitForBox(QStringLiteral("Information"), *program);
        QVERIFY(accepted);
        program->saveScreenshot("08-address-accepted");
        QTRY_COMPARE_WITH_TIMEOUT(clipboardText(), GroupAddress, 5000);
        QVERIFY(boxShowsText(*accepted, QMessageBox::Information, acceptedText(address), "08-address-accepted"));
        // The site opens only once the reader has read this.
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>());
        QVERIFY(closeBox(*accepted));

        QVERIFY(desktop->waitForLaunches(RecordingDesktop::Browser, 1));
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>({{site}}));
        const std::optional<QString> opened = waitForBox(QStringLiteral("Information"), *program);
        QVERIFY(opened);
        program->saveScreenshot("09-site-opened");
        QVERIFY(boxShowsText(*opened, QMessageBox::Information, shownLines(MailSiteOpenedMessage), "09-site-opened"));
        QVERIFY(closeBox(*opened));
        QVERIFY(mainWindowResponds(*program));
        QCOMPARE(desktop->received(RecordingDesktop::Browser).size(), 1);
        QCOMPARE(desktop->received(RecordingDesktop::MailComposer), QList<QStringList>());
    }

    // The box after the hand-over stays where the reader sees it. A mail
    // program that was not running yet opens its composer seconds later: the
    // box comes up only after the composer's window, so that an Enter for the
    // box cannot go into the composer. The reader writes in the composer; when
    // they come back to the brochure, with a click on its window or from the
    // taskbar, the box comes up in front again with the keyboard, and an
    // Enter closes it.
    void sentBoxComesBackWithTheBrochure_data()
    {
        QTest::addColumn<bool>("fromTaskbar");
        QTest::newRow("click on the brochure") << false;
        QTest::newRow("brochure chosen in the taskbar") << true;
    }
    void sentBoxComesBackWithTheBrochure()
    {
        QFETCH(bool, fromTaskbar);
        if (!windows::withWindowManager())
            QSKIP("without a window manager no window comes in front of another");
        desktop = std::make_unique<RecordingDesktop>(RecordingDesktop::All, 0,
                                                     RecordingDesktop::Composer::OpeningLate);
        QVERIFY(startProgram(desktop->environment()));
        QVERIFY(openForm());
        fill(QStringLiteral("Иван"), ValidAddress, QStringLiteral("Крутояр"), QString());
        program->click(onPanel(MailProgramButton));
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::MailComposer, 1));
        const std::optional<QString> box = waitForBox(QStringLiteral("Livorada"), *program);
        QVERIFY(box);
        const QStringList composers = findWindows(ComposerTitle);
        program->saveScreenshot(taggedName("10-box-after-the-composer"));
        QVERIFY2(!composers.isEmpty(), "the box came up before the composer's window");
        const QString composer = composers.constFirst();

        // The reader writes in the composer, then comes back to the brochure
        // where the composer leaves it to be seen.
        QVERIFY(focusWindow(composer));
        const QRect main = program->mainGeometry();
        QVERIFY(!windows::outerGeometry(composer).contains(main.topLeft() + main_window::Background));
        // A taskbar asks the window manager to activate the window.
        if (fromTaskbar)
            xdotool({"windowactivate", program->mainWindow()});
        else
            program->click(main_window::Background);
        const bool inFront = waitUntil([&] {
            return xdotool({"getwindowfocus"}) == *box && above(*box, composer) && above(*box, program->mainWindow());
        }, 5000);
        program->saveScreenshot(taggedName("11-back-to-the-brochure"));
        QVERIFY2(inFront, qPrintable(QStringLiteral("focus on %1, the box %2, the composer %3, stacked %4")
                                         .arg(xdotool({"getwindowfocus"}), *box, composer, stacking().join(u' '))));
        program->key("Return");
        QVERIFY(waitUntil([&] { return boxesTitled(QStringLiteral("Livorada"), *program).isEmpty(); }, 5000));
        QVERIFY(mainWindowResponds(*program));
    }

private:
    inline static const QString ComposerTitle = QString::fromLatin1(RecordingDesktop::ComposerTitle);

    // The client windows as the window manager stacks them, bottom first.
    static QStringList stacking()
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
        xprop.waitForFinished(5000);
        QStringList windows;
        static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
        for (const QRegularExpressionMatch &match : id.globalMatch(QString::fromLatin1(xprop.readAllStandardOutput())))
            windows << QString::number(match.captured().toULongLong(nullptr, 16));
        return windows;
    }

    // Whether the window manager stacks the one window above the other.
    static bool above(const QString &upper, const QString &lower)
    {
        const QStringList order = stacking();
        return order.contains(upper) && order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
    }

    // Selects the last topic with the pointer; true once the form is up.
    bool openForm()
    {
        if (program->pixel(PanelWhiteSpot) == QColor(Qt::white))
            return false;  // the form's white could not tell
        // The caption picks its topic as the pointer moves onto it.
        program->moveTo(ClearOfControls);
        program->moveTo(JoinCaption);
        program->click(JoinCaption);
        return waitUntil([&] { return program->pixel(PanelWhiteSpot) == QColor(Qt::white); });
    }

    // Types into the fields, and adds the message (if any) as a line of its
    // own below the greeting; the message field is reached with Tab, since a
    // press on it moves the window.
    void fill(const QString &name, const QString &address, const QString &region, const QString &message)
    {
        for (const auto &[field, text] : {std::pair{NameField, name}, {AddressField, address}, {RegionField, region}}) {
            program->click(onPanel(field));
            program->type(text);
        }
        if (message.isEmpty())
            return;
        program->key("Tab");
        program->key("ctrl+End");
        program->key("Return");
        program->type(message);
    }

    // Qt's own texts are Russian, whatever the locale.
    inline static const QString FilePickerTitle = QStringLiteral("Открыть");
};

QTEST_MAIN(JoinFormTest)
#include "tst_e2e_join.moc"
