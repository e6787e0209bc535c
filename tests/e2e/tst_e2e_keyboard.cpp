// The whole program by keyboard alone, heard through the accessibility bus as
// a screen reader hears it: the real keyboard (xdotool) drives it, the pointer
// is never moved, and what each step shows is read back from AT-SPI.
#include "document_list.h"
#include "group_data.h"
#include "mailto_decoder.h"
#include "message_boxes.h"
#include "panels.h"
#include "program_test.h"
#include "topic_table.h"
#include "topic_text.h"
#include "windows.h"

#include <QTest>

namespace {

const QString MainTitle = QStringLiteral("Livorada");
const QString ChooserTitle = QStringLiteral("Открытие документа по выбору");
const QString HistoryTitle = QStringLiteral("Краткая история образования");
const QString MenuName = QStringLiteral("Основное меню");
const QString TopicTextName = QStringLiteral("Текст темы");

// The roles the program's controls have on the bus, by their numbers in
// AT-SPI's role enumeration (Atspi.Role), which is what the probe prints.
enum class Role { ListItem = 32, PushButton = 43, RadioButton = 44, Text = 61 };

// A control as the probe prints it: "role<TAB>name".
QString control(Role role, const QString &name)
{
    return QString::number(int(role)) + u'\t' + name;
}

// A line of the probe's "listen": the event, then the menu's item.
QString menuItemEvent(const char *event, const QString &title)
{
    return QString::fromLatin1(event) + u'\t' + control(Role::ListItem, title);
}

// What the probe of the accessibility bus prints for its arguments, or
// nothing when what it looks for is not there.
QString probe(const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral(LIVORADA_DEBIAN_PYTHON), QStringList{QStringLiteral(LIVORADA_ATSPI_PROBE)} + arguments);
    python.waitForFinished(30000);
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

// A topic's text as its file holds it, one line of the text area a line.
QString fileText(TopicNumber topic)
{
    return readTopicText(windows::programFolder() + u'/' + TopicTable::textFile(topic)).text;
}

QString oneLine(QString text)
{
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
}

}  // namespace

class KeyboardTest : public FormFlowTest {
    Q_OBJECT

private slots:
    // Three topics opened by the menu's keys; each text as the bus has it is
    // its file's, and the menu marks the topic selected.
    void topicsByKeys()
    {
        QVERIFY(start());
        QProcess listener;
        listener.start(QStringLiteral(LIVORADA_DEBIAN_PYTHON), {QStringLiteral(LIVORADA_ATSPI_PROBE), "listen", pid()});
        QVERIFY(listener.waitForReadyRead(30000));
        QCOMPARE(listener.readLine().trimmed(), QByteArray("ready"));

        keys("Tab");
        QVERIFY(waitForFocus(Role::ListItem, TopicTable::title(1)));
        const struct {
            const char *keys;
            TopicNumber topic;
        } steps[] = {{"Down", 2}, {"Down Down Down", 5}, {"End Up", 11}};
        for (const auto &step : steps) {
            keys(step.keys);
            QVERIFY(waitForFocus(Role::ListItem, TopicTable::title(step.topic)));
            keys("Return");
            const QString expected = oneLine(fileText(step.topic));
            QVERIFY(expected.size() > 100);
            QVERIFY2(waitUntil([&] { return probe({"text", pid(), TopicTextName}) == expected; }),
                     qPrintable(probe({"text", pid(), TopicTextName}).left(200)));
            const QString selected = TopicTable::title(step.topic) + QStringLiteral("\t1");
            QVERIFY(probe({"list", pid(), MenuName}).split(u'\n').contains(selected));
            QCOMPARE(probe({"list", pid(), MenuName}).count(QStringLiteral("\t1")), 1);
        }
        program->saveScreenshot("01-topic-11-by-keys");

        // The screen reader heard the topics pointed at and the one selected.
        const QString focusedLast = menuItemEvent("object:state-changed:selected", TopicTable::title(11));
        QString heardAll;
        waitUntil([&] { return (heardAll += QString::fromUtf8(listener.readAllStandardOutput())).contains(focusedLast); });
        listener.closeWriteChannel();
        listener.waitForFinished(10000);
        for (TopicNumber topic : {2, 5, 11}) {
            QVERIFY2(heardAll.contains(menuItemEvent("object:state-changed:focused", TopicTable::title(topic))), qPrintable(heardAll));
            QVERIFY2(heardAll.contains(menuItemEvent("object:state-changed:selected", TopicTable::title(topic))), qPrintable(heardAll));
        }
    }

    // The join form filled and sent to the mail program from the keyboard;
    // the box's text is on the bus.
    void joinFormByKeys()
    {
        QVERIFY(start());
        keys("Tab End Return");
        keys("Tab");  // on to what was announced: the form's first field
        QVERIFY(waitForFocus(Role::Text, QStringLiteral("Ваши ФИО")));
        program->type(QStringLiteral("Иван Петров"));
        keys("Tab");
        QVERIFY(waitForFocus(Role::Text, QStringLiteral("Ваш Email")));
        program->type(QStringLiteral("ivan@example.com"));
        keys("Tab");
        QVERIFY(waitForFocus(Role::Text, QStringLiteral("Ваш регион")));
        program->type(QStringLiteral("Крутояр"));
        program->saveScreenshot("02-join-form-by-keys");
        // Back to the menu, and on back round past the header to the send buttons.
        keys("shift+Tab shift+Tab shift+Tab");
        QVERIFY(waitForFocus(Role::ListItem, TopicTable::title(TopicTable::JoinTopic)));
        keys("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab");
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Отправить по IMAP")));
        keys("Return");

        QVERIFY(desktop->waitForLaunches(RecordingDesktop::MailComposer, 1));
        const DecodedMailto mail = decodeMailto(desktop->received(RecordingDesktop::MailComposer).first().first());
        QCOMPARE(mail.recipient, GroupAddress);
        QCOMPARE(mail.value("subject"), JoinSubject);
        QCOMPARE(mail.value("body"), JoinGreeting + QStringLiteral("\r\nИван Петров ivan@example.com Крутояр"));
        const std::optional<QString> box = waitForBox(MainTitle, *program);
        QVERIFY(box);
        QVERIFY(waitUntil([&] { return probe({"window", pid(), MainTitle}).contains(QStringLiteral("Сообщение выложено на почтовый сервер!")); }));
        QVERIFY(closeBox(*box));
    }

    // The contacts from their icon, and a site button pressed.
    void contactsByKeys()
    {
        QVERIFY(start());
        keys("Tab Tab Tab Tab");
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Как нас найти")));
        keys("Return");
        keys("Tab Tab");  // the first contact's mail, as announced, then its site
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Сайт: ") + Contacts[0].siteDescription));
        program->saveScreenshot("03-contacts-by-keys");
        keys("space");
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::Browser, 1));
        QCOMPARE(desktop->received(RecordingDesktop::Browser), QList<QStringList>({{Contacts[0].site}}));
        const std::optional<QString> box = waitForBox(QStringLiteral("Information"), *program);
        QVERIFY(box);
        QVERIFY(closeBox(*box));
    }

    // The chooser: an item by the arrow keys, the open button by Tab and Enter,
    // and Escape closes it.
    void chooserByKeys()
    {
        QVERIFY(start());
        keys("Tab Tab Tab");
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Открыть группу")));
        keys("Return");
        const std::optional<QString> chooser = waitForWindowOf(program->process(), ChooserTitle);
        QVERIFY(chooser);
        QVERIFY(focusWindow(*chooser));
        QVERIFY(waitForFocus(Role::RadioButton, QString::fromUtf8(DocumentTitles[0])));
        keys("Down Down Down");
        QVERIFY(waitForFocus(Role::RadioButton, QString::fromUtf8(DocumentTitles[3])));
        keys("space Tab");
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Открыть документ, выбранный из списка тем")));
        program->saveScreenshot("04-chooser-by-keys");
        keys("Return");
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::WordProcessor, 1));
        const QList<QStringList> opened = desktop->received(RecordingDesktop::WordProcessor);
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.first().join(u' ').endsWith(QStringLiteral("text/") + QString::fromUtf8(DocumentFiles[3])),
                 qPrintable(opened.first().join(u' ')));
        keys("Escape");
        QVERIFY(waitForNoWindow(ChooserTitle));
        QVERIFY(program->process().state() == QProcess::Running);
    }

    void historyByKeys()
    {
        QVERIFY(start());
        keys("Tab Tab Tab Tab Tab");
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Краткая история образования")));
        keys("Return");
        const std::optional<QString> history = waitForWindowOf(program->process(), HistoryTitle);
        QVERIFY(history);
        QVERIFY(focusWindow(*history));
        program->saveScreenshot("05-history-by-keys");
        keys("Escape");
        QVERIFY(waitForNoWindow(HistoryTitle));
        QVERIFY(program->process().state() == QProcess::Running);
    }

    // Escape leaves the program running; Enter on the exit icon ends it.
    void exitByKeys()
    {
        QVERIFY(start());
        keys("Escape Tab Escape");
        keys("Tab Tab Tab Tab Tab");
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Выход в операционную систему")));
        keys("Escape");
        QVERIFY(waitForFocus(Role::PushButton, QStringLiteral("Выход в операционную систему")));
        QVERIFY(program->process().state() == QProcess::Running);
        keys("Return");
        QVERIFY(program->waitForExit());
        QCOMPARE(program->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->process().exitCode(), 0);
    }

private:
    bool start()
    {
        QProcessEnvironment environment = desktop->environment();
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        // The recording desktop hides the session bus; the accessibility bus is found through it.
        environment.insert("DBUS_SESSION_BUS_ADDRESS", qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        if (!startProgram(environment))
            return false;
        // The program is on the bus once its menu is; the keyboard goes to its window.
        return waitUntil([&] { return !probe({"list", pid(), MenuName}).isEmpty(); }, 30000)
               && focusWindow(program->mainWindow());
    }

    QString pid() const { return QString::number(program->process().processId()); }

    void keys(const QString &names) const { xdotool(QStringList{"key", "--delay", "50"} + names.split(u' ')); }

    bool waitForFocus(Role role, const QString &name) const
    {
        const QString expected = control(role, name);
        QString focused;
        const bool found = waitUntil([&] { return (focused = probe({"focused", pid()})) == expected; });
        if (!found)
            qWarning() << "focused:" << focused << "expected:" << expected;
        return found;
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_e2e_keyboard.moc"
