// The join form: the attachment, sending through the mail program and
// opening the reader's mail site, with the fields typed in by keyboard.
#include "form1_fixture.h"
#include "group_data.h"
#include "mail/mailto_uri.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

// Checks the join form from the keys typed to the message handed over. JoinFixture opens the form
// with an empty log; the tests then fill the fields, answer the file picker and press one of the
// two send buttons. SpeedButton7 adds the fields as a line to the message and gives it to the mail
// program, while SpeedButton10 uses the address alone, to open the reader's mail site. Results are
// read from the recorded mails, the ordered log and the captions, and showing the form again must
// clear what was attached and written.
const QString SentBox = QStringLiteral("plain: Сообщение выложено на почтовый сервер!");
// Two causes lead to this box: a result other than zero from the mail program, and an attachment
// that cannot be read at the press.
const QString FailedBox = QStringLiteral(
    "plain: Сбой при отправке сообщения:\r"
    "   - Вы отказалисть от оправки сообщения в почтовой программе;\r"
    "   - у Вас не настроена почтовая программа по умолчанию по протоколу IMAP.\r"
    "Попробуйте отправить предварительную заявку обычной почтой.");
// Unlike the failure box, this one comes before any hand-over, so no "mail:" entry goes with it.
const QString TooLongBox = QStringLiteral(
    "plain: Сообщение слишком длинное, чтобы передать его почтовой программе.\r"
    "Сократите его или приложите текст файлом.");
const QString Subject = QStringLiteral("Заявка на прием в группу 'Тарвелия'");
const QString MailSiteOpened = QStringLiteral(
    "information: Заявка на открытие почтового сервера подана успешно!\r"
    "Подождите немного и, указанная Вами почтовая программа, откроется.");

// The main window with the join form on show and the log empty.
struct JoinFixture : Form1Fixture {
    // Opening the form comes first and clearing second, so a test can compare the whole log with
    // what its own steps caused.
    JoinFixture()
    {
        clickOn(joinCaption());
        services.clear();
    }
    // Sets the fields directly, without key events. Tests about typing, pasting or focus send keys
    // instead.
    void fill(const QString &name, const QString &address, const QString &region)
    {
        c().setCaption("Edit1", name);
        c().setCaption("Edit2", address);
        c().setCaption("Edit3", region);
    }
    // The answer is queued before the click, because the click opens the picker and uses it up. An
    // empty optional plays the part of a cancelled picker.
    void attach(const std::optional<QString> &pick)
    {
        services.picks.append(pick);
        clickOn("SpeedButton8");
    }
    // What every control of the form shows.
    QStringList captions()
    {
        QStringList all;
        // Direct children are the form's own controls. A deeper search would also list the inner
        // parts of the message field, such as its scroll bars, which have no caption to look up.
        for (const QWidget *control : w("Panel2")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            all << control->objectName() + ": " + c().caption(control->objectName());
        return all;
    }
};

// The address goes between the "~" marks exactly as typed, blanks included: " a@b c " shows as "~
// a@b c ~".
QString openBox(const QString &address)
{
    return QStringLiteral("information: Ваш Email ~") + address + QStringLiteral("~ условно принят!\r")
           + QStringLiteral("Email получателя ~") + GroupAddress + QStringLiteral("~ в буфере обмена\r")
           + QStringLiteral("можете его перед отправкой письма вставить в поле \"Кому\"");
}

}  // namespace

using Picks = QList<std::optional<QString>>;
// Needed for the type to be a test data column. The alias gives the column and its QFETCH the same
// name to use.
Q_DECLARE_METATYPE(Picks)
Q_DECLARE_METATYPE(std::optional<QString>)

class JoinFormTest : public QObject {
    Q_OBJECT

private slots:
    void formOnShow()
    {
        JoinFixture f;
        VERIFY_SHOWN(f.c(), "Panel2");
        COMPARE_CAPTION(f.c(), "Memo2", JoinGreeting);
        QCOMPARE(f.state().CurrentTopic, TopicTable::JoinTopic);
    }

    // Every press opens the picker; a cancel keeps the earlier choice, and
    // the form itself never shows the file.
    void attach_data()
    {
        QTest::addColumn<Picks>("picks");
        QTest::addColumn<QString>("attached");
        const QString file = QStringLiteral("/home/читатель/Мои документы/анкета (1).pdf");
        QTest::newRow("confirmed") << Picks{file} << file;
        // A cancel with nothing chosen before leaves the path empty; QCOMPARE treats a null string
        // and an empty one as equal, so "" fits either.
        QTest::newRow("cancelled") << Picks{std::nullopt} << "";
        QTest::newRow("confirmed, then cancelled") << Picks{file, std::nullopt} << file;
        QTest::newRow("chosen again") << Picks{"/tmp/first.txt", file} << file;
    }
    void attach()
    {
        QFETCH(Picks, picks);
        QFETCH(QString, attached);
        JoinFixture f;
        // Taken before the first press, so any caption that changed to show the file would differ
        // at the end.
        const QStringList before = f.captions();
        for (const std::optional<QString> &pick : picks)
            f.attach(pick);
        QCOMPARE(f.state().AttachPath, attached);
        // One "pick" for each press, cancelled ones included: "confirmed, then cancelled" must log
        // two.
        QCOMPARE(f.services.log, QStringList(picks.size(), "pick"));
        QCOMPARE(f.captions(), before);
        // A screen reader hears the attached file's name with the button.
        QCOMPARE(f.w("SpeedButton8")->accessibleDescription(),
                 attached.isEmpty() ? QStringLiteral("Не обязательно") : QFileInfo(attached).fileName());
        // Shown again, the form has no attachment, and says so.
        f.clickOn(joinCaption());
        QCOMPARE(f.w("SpeedButton8")->accessibleDescription(), QStringLiteral("Не обязательно"));
    }

    // Showing the form again, straight away or after another topic, forgets
    // the attachment and brings the greeting back.
    void showingAgainResets_data()
    {
        QTest::addColumn<QString>("between");
        // An empty name means no topic in between, so the form is shown again while it is already
        // up.
        QTest::newRow("form again") << "";
        QTest::newRow("picture topic") << "Label1";
        QTest::newRow("text topic") << "Label11";
    }
    void showingAgainResets()
    {
        QFETCH(QString, between);
        JoinFixture f;
        f.attach("/tmp/анкета.pdf");
        f.c().setCaption("Memo2", "Другое сообщение");
        if (!between.isEmpty())
            f.clickOn(between);
        f.clickOn(joinCaption());
        QVERIFY(f.state().AttachPath.isEmpty());
        COMPARE_CAPTION(f.c(), "Memo2", JoinGreeting);
        // The second half sends the form, to show that the forgotten file is missing from the
        // message too and not just from the window's state.
        f.fill("Имя", "a@bcde", "Край");
        f.services.clear();
        f.clickOn("SpeedButton7");
        QCOMPARE(f.services.mails.size(), 1);
        QCOMPARE(f.services.mails[0].attachmentPath, QString());
    }

    // A bad address stops the mail program route before anything is added.
    void mailProgramBadAddress()
    {
        JoinFixture f;
        // What counts in these tests is the length after "@": "bcd" has three characters and is
        // refused, while "bcde" with four is accepted elsewhere in this class.
        f.fill("Иван", "a@bcd", "Крутояр");
        f.clickOn("SpeedButton7");
        // The whole log is the beep and the error, so the mail program was not tried.
        QCOMPARE(f.services.log, QStringList({"beep", "error: Адрес Email ~a@bcd~ не корректен!\r"}));
        COMPARE_CAPTION(f.c(), "Memo2", JoinGreeting);
        QVERIFY(f.services.mails.isEmpty());
    }

    // The fields go on one new last line, with a blank between each two.
    void mailProgramMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("line");
        QTest::newRow("all filled") << "Иванов Иван" << "ivan@mail.example.com" << "Крутояр"
                                    << "Иванов Иван ivan@mail.example.com Крутояр";
        // The two joining blanks stay even with nothing beside them: "" + " " + "a@bcde" + " " +
        // "" gives " a@bcde ".
        QTest::newRow("name and region empty") << "" << "a@bcde" << "" << " a@bcde ";
        // Nothing is trimmed. The name's last blank, the joining one and the address's first make
        // three in a row. The blank after "bcd" also counts as the fourth character that makes
        // this address acceptable.
        QTest::newRow("blanks kept") << "  Ива н " << " a@bcd " << " Край  " << "  Ива н   a@bcd   Край  ";
        QTest::newRow("markup and emoji") << "<b>Я</b> 😀" << "я@почта.рф" << "\"Край\" & 'село'"
                                          << "<b>Я</b> 😀 я@почта.рф \"Край\" & 'село'";
    }
    void mailProgramMessage()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, region);
        QFETCH(QString, line);
        JoinFixture f;
        f.fill(name, address, region);
        f.clickOn("SpeedButton7");
        // The field holds its line breaks as "\n", while the body handed over below has "\r\n".
        // The two checks together pin down that conversion.
        COMPARE_CAPTION(f.c(), "Memo2", JoinGreeting + "\n" + line);
        // The box comes after the hand-over, since its text depends on the result.
        QCOMPARE(f.services.log, QStringList({"mail: " + GroupAddress, SentBox}));
        QCOMPARE(f.services.mails.size(), 1);
        const MailMessage &mail = f.services.mails[0];
        QCOMPARE(mail.recipient, GroupAddress);
        QCOMPARE(mail.subject, Subject);
        QCOMPARE(mail.body, JoinGreeting + "\r\n" + line);
        QCOMPARE(mail.attachmentPath, QString());
    }

    // A line or paragraph separator typed or pasted goes as it is, not as a
    // line end, in every field.
    void separatorsAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QChar>("separator");
        // Three fields, typed or pasted, with two separators make twelve rows. The row name
        // carries the code point, U+2028 or U+2029, because the character itself cannot be seen.
        for (const char *field : {"Edit1", "Edit3", "Memo2"}) {
            for (const bool pasted : {false, true}) {
                for (const QChar separator : {QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
                    QTest::addRow("%s, %s, U+%04X", field, pasted ? "pasted" : "typed", separator.unicode())
                        << QString::fromLatin1(field) << pasted << separator;
                }
            }
        }
    }
    void separatorsAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(bool, pasted);
        QFETCH(QChar, separator);
        JoinFixture f;
        f.fill("Имя", "a@bcde", "Край");
        QWidget *target = f.w(field);
        target->setFocus();
        // Selects the text set by fill, or the greeting in the message field, so that what is
        // typed next replaces it.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        typeText(target, QStringLiteral("до"));
        if (pasted) {
            // This is the application's own clipboard, which the paste key reads, and not the
            // recorded one in the services.
            QApplication::clipboard()->setText(QString(separator));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeText(target, QString(separator));
        }
        typeText(target, QStringLiteral("после"));
        f.clickOn("SpeedButton7");
        QCOMPARE(f.services.mails.size(), 1);
        // With text on both sides the separator is inside the field, so it cannot be mistaken for
        // a blank at either end.
        const QString typed = QStringLiteral("до") + separator + QStringLiteral("после");
        // The "\r\n" in these bodies comes from joining the text and the fields. A separator
        // turned into a line end would add a second one and fail the comparison.
        const QString expected = field == "Memo2"    ? typed + "\r\nИмя a@bcde Край"
                                 : field == "Edit1" ? JoinGreeting + "\r\n" + typed + " a@bcde Край"
                                                    : JoinGreeting + "\r\nИмя a@bcde " + typed;
        QCOMPARE(f.services.mails[0].body, expected);
    }

    // Each press adds another line; the second message carries both.
    void mailProgramTwice()
    {
        JoinFixture f;
        f.fill("Анна", "anna@example.com", "Ольховка");
        f.clickOn("SpeedButton7");
        // Just the region changes between the presses, so the two added lines can be told apart.
        // The line from the first press must keep the old region.
        f.c().setCaption("Edit3", "Крутояр");
        f.clickOn("SpeedButton7");
        const QString first = QStringLiteral("Анна anna@example.com Ольховка");
        const QString second = QStringLiteral("Анна anna@example.com Крутояр");
        COMPARE_CAPTION(f.c(), "Memo2", JoinGreeting + "\n" + first + "\n" + second);
        QCOMPARE(f.services.mails.size(), 2);
        QCOMPARE(f.services.mails[0].body, JoinGreeting + "\r\n" + first);
        // The first line is still in the message field when the second press reads it, which is
        // why the second body holds both.
        QCOMPARE(f.services.mails[1].body, JoinGreeting + "\r\n" + first + "\r\n" + second);
    }

    // The form hands over the stored path as it is; the mail program gets an
    // attachment only when that path is more than blanks and control
    // characters, and then exactly as stored.
    void mailProgramAttachment_data()
    {
        QTest::addColumn<std::optional<QString>>("picked");
        QTest::addColumn<std::optional<QString>>("attachment");
        QTest::newRow("none") << std::optional<QString>() << std::optional<QString>();
        // A path of three blanks is stored and passed on by the form, but the mailto step must
        // leave the attachment out.
        QTest::newRow("blanks") << std::optional<QString>("   ") << std::optional<QString>();
        QTest::newRow("control characters") << std::optional<QString>("\t \r\n") << std::optional<QString>();
        QTest::newRow("file") << std::optional<QString>("/home/anna/анкета.pdf")
                              << std::optional<QString>("/home/anna/анкета.pdf");
        QTest::newRow("blanks kept") << std::optional<QString>(" /tmp/a b.txt  ")
                                     << std::optional<QString>(" /tmp/a b.txt  ");
    }
    void mailProgramAttachment()
    {
        QFETCH(std::optional<QString>, picked);
        QFETCH(std::optional<QString>, attachment);
        JoinFixture f;
        f.attach(picked);
        f.fill("", "a@bcde", "");
        f.clickOn("SpeedButton7");
        QCOMPARE(f.services.mails.size(), 1);
        // Two stages are checked apart: here the path as the form hands it over, and on the next
        // line what mailtoMessageFor makes of it. A cancelled picker gives an empty path.
        QCOMPARE(f.services.mails[0].attachmentPath, picked.value_or(QString()));
        QCOMPARE(mailtoMessageFor(f.services.mails[0]).attachment, attachment);
    }

    // An attachment the mail program could not read (gone, no regular file,
    // no read permission) is found at the press: the send-failure box shows,
    // nothing is handed over and the form stays as it was.
    void unreadableAttachmentNotSent()
    {
        JoinFixture f;
        f.attach(QStringLiteral("/tmp/анкета.pdf"));
        f.fill("Анна", "anna@example.com", "Ольховка");
        const QStringList before = f.captions();
        f.services.clear();
        // Set after the file was attached, so the file is fine when chosen and unreadable at the
        // press. A check made just at choosing time would miss it.
        f.services.attachmentReadable = false;
        f.clickOn("SpeedButton7");
        // The box is the whole log: no beep and no "mail:" entry, so the hand-over was not
        // attempted.
        QCOMPARE(f.services.log, QStringList(FailedBox));
        QVERIFY(f.services.mails.isEmpty());
        // The line of the fields must not have been added to the message either, or a later press
        // would send it twice.
        QCOMPARE(f.captions(), before);
        QCOMPARE(f.state().AttachPath, QStringLiteral("/tmp/анкета.pdf"));
    }

    void mailProgramResult_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("box");
        // Zero alone means success here. The site routes read their result the other way, where 42
        // is accepted and 0 is refused.
        QTest::newRow("handed over") << 0 << SentBox;
        QTest::newRow("refused") << 1 << FailedBox;
        QTest::newRow("negative") << -1 << FailedBox;
        QTest::newRow("large") << 42 << FailedBox;
    }
    void mailProgramResult()
    {
        QFETCH(int, result);
        QFETCH(QString, box);
        JoinFixture f;
        f.services.mailResult = result;
        f.fill("", "a@bcde", "");
        f.clickOn("SpeedButton7");
        // The "mail:" entry is there for failures as well, because the message had to be handed
        // over to learn the result.
        QCOMPARE(f.services.log, QStringList({"mail: " + GroupAddress, box}));
    }

    // A message the mail hand-over cannot carry (here the stand-in's own
    // limit on the body) is not handed over: the reader is told so, and the
    // form stays as it was. Up to that length it goes as usual; the form asks
    // with the body it would send, the line of the fields after the text.
    void mailProgramLength_data()
    {
        QTest::addColumn<qsizetype>("bodyLength");
        QTest::addColumn<std::optional<QString>>("attachment");
        QTest::addColumn<bool>("handedOver");
        // The limit is read from the recording services themselves, so the rows follow it if it
        // changes.
        const qsizetype longest = RecordingServices().longestBody;
        const std::optional<QString> none;
        const std::optional<QString> file = QStringLiteral("/home/anna/Документы/анкета.pdf");
        QTest::newRow("longest") << longest << none << true;
        QTest::newRow("one over") << longest + 1 << none << false;
        // The same limits apply with a file chosen, so the attachment's path must not be counted
        // as part of the body.
        QTest::newRow("with an attachment, longest") << longest << file << true;
        QTest::newRow("with an attachment, one over") << longest + 1 << file << false;
        QTest::newRow("twice as long") << 2 * longest << none << false;
    }
    void mailProgramLength()
    {
        QFETCH(qsizetype, bodyLength);
        QFETCH(std::optional<QString>, attachment);
        QFETCH(bool, handedOver);
        JoinFixture f;
        if (attachment)
            f.attach(attachment);
        f.fill("Анна", "anna@example.com", "Ольховка");
        const QString line = QStringLiteral("Анна anna@example.com Ольховка");
        // The line has 30 characters (4 + 1 + 16 + 1 + 8) and the break before it 2, so the text
        // gets bodyLength - 32. It has no line breaks of its own, which would grow from "\n" to
        // "\r\n" and upset the count.
        const QString text(bodyLength - qsizetype(QStringLiteral("\r\n").size() + line.size()), u'ж');
        f.c().setCaption("Memo2", text);
        auto *message = f.c().get<QPlainTextEdit>("Memo2");
        // Puts the cursor away from the end, where the line of the fields would go, so a change
        // there is more likely to show in the cursor or the scroll position.
        message->moveCursor(QTextCursor::Start);
        const QStringList before = f.captions();
        const QString attachPath = f.state().AttachPath;
        const int cursor = message->textCursor().position();
        const int scrolled = message->verticalScrollBar()->value();
        // Choosing the file logged a "pick", which would spoil the comparison of the log.
        f.services.clear();

        f.clickOn("SpeedButton7");
        if (handedOver) {
            QCOMPARE(f.services.log, QStringList({"mail: " + GroupAddress, SentBox}));
            QCOMPARE(f.services.mails[0].body, text + "\r\n" + line);
            QCOMPARE(f.services.mails[0].attachmentPath, attachment.value_or(QString()));
            COMPARE_CAPTION(f.c(), "Memo2", text + "\n" + line);
        } else {
            QCOMPARE(f.services.log, QStringList(TooLongBox));
            QVERIFY(f.services.mails.isEmpty());
            // Nothing may have changed for the reader: the captions, the attachment, the cursor
            // and the scroll position are all as before the press.
            QCOMPARE(f.captions(), before);
            QCOMPARE(f.state().AttachPath, attachPath);
            QCOMPARE(message->textCursor().position(), cursor);
            QCOMPARE(message->verticalScrollBar()->value(), scrolled);
            // An undo step would show that the line had been added and then taken out again. The
            // length has to be checked without touching the field.
            QVERIFY(!message->document()->isUndoAvailable());
        }
    }

    // The mail site route uses the address alone: the group's address on the
    // clipboard, the notice, then the reader's provider's site.
    void mailSite_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("openResult");
        QTest::addColumn<QStringList>("ending");
        const QString address = QStringLiteral("reader@mail.example.com");
        const QString site = QStringLiteral("http://www.mail.example.com");
        // A site that could not be opened gives the same error as an address that was refused at
        // once. The difference is in what the log holds before it.
        const QStringList refused = {"beep", "error: Адрес Email ~reader@mail.example.com~ не корректен!\r"};
        QTest::newRow("accepted") << address << site << 42 << QStringList{MailSiteOpened};
        QTest::newRow("accepted at 33") << address << site << 33 << QStringList{MailSiteOpened};
        QTest::newRow("refused at 32") << address << site << 32 << refused;
        QTest::newRow("refused") << address << site << 2 << refused;
        QTest::newRow("refused, blanks kept") << " a@b c " << "http://www.b c " << 0
                                             << QStringList{"beep", "error: Адрес Email ~ a@b c ~ не корректен!\r"};
    }
    void mailSite()
    {
        QFETCH(QString, address);
        QFETCH(QString, site);
        QFETCH(int, openResult);
        QFETCH(QStringList, ending);
        JoinFixture f;
        // The file, name and region are filled in to show that this route leaves them out: no mail
        // is recorded and the message gets no new line.
        f.attach("/tmp/анкета.pdf");
        f.fill("Иван", address, "Крутояр");
        f.services.clear();
        f.services.openResult = [openResult](const QString &) { return openResult; };
        f.clickOn("SpeedButton10");
        // The order matters to the reader: the notice says the group's address is on the
        // clipboard, so the copy comes first, and both come before the browser opens. A refused
        // site therefore still has these entries.
        QCOMPARE(f.services.log,
                 QStringList({"clipboard: " + GroupAddress, openBox(address), "open maximized: " + site}) + ending);
        QCOMPARE(f.services.clipboard, GroupAddress);
        COMPARE_CAPTION(f.c(), "Memo2", JoinGreeting);
        QVERIFY(f.services.mails.isEmpty());
    }

    void mailSiteBadAddress()
    {
        JoinFixture f;
        // "mai" is three characters, one too few, so this route applies the same address check as
        // the mail program's.
        f.fill("Иван", "ivan@mai", "Крутояр");
        f.clickOn("SpeedButton10");
        QCOMPARE(f.services.log, QStringList({"beep", "error: Адрес Email ~ivan@mai~ не корректен!\r"}));
        // The check comes before the copy, so a refused address does not replace what the reader
        // had on the clipboard.
        QVERIFY(f.services.clipboard.isEmpty());
    }

    // The reader fills the form by keyboard, Tab taking them from field to
    // field in order, and sends it.
    void keyboardFlow()
    {
        JoinFixture f;
        f.form1->activateWindow();
        // Keyboard focus needs an active window, and activation is not immediate, so the test
        // waits for it before reading the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(f.form1.get()));
        const auto tabTo = [&f](const char *field) {
            // Tab goes to whatever has the focus now, so each step starts where the last one
            // ended: Edit1, Edit2, Edit3, Memo2.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), f.w(field));
        };
        f.clickOn("Edit1");
        QCOMPARE(QApplication::focusWidget(), f.w("Edit1"));
        typeText(QApplication::focusWidget(), "Пётр Орлов");
        tabTo("Edit2");
        QTest::keyClicks(QApplication::focusWidget(), "petr@mail.example.net");
        tabTo("Edit3");
        typeText(QApplication::focusWidget(), "Сосновка");
        tabTo("Memo2");
        // Selects the greeting, so the reader's own text takes its place instead of being added to
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        typeText(QApplication::focusWidget(), "Здравствуйте!");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        typeText(QApplication::focusWidget(), "Хочу помогать.");
        f.clickOn("SpeedButton7");
        QCOMPARE(f.services.mails.size(), 1);
        // Return in the message field becomes "\r\n" in the body, the same as the break before the
        // line of the fields.
        QCOMPARE(f.services.mails[0].body,
                 QStringLiteral("Здравствуйте!\r\nХочу помогать.\r\nПётр Орлов petr@mail.example.net Сосновка"));
    }
};

QTEST_MAIN(JoinFormTest)
#include "tst_join_form.moc"
