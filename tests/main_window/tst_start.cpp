// The main window right after start, the single-instance test and the
// program folder.
#include "form1_fixture.h"

#include <QLineEdit>

// Builds the main window over recording services and checks what it holds before, during and after
// its first show. Some tests use the shared fixture; the others construct TForm1 themselves, to
// look at it before it is shown or to catch what its constructor does. The constructor asks the
// services for the open windows, so a test sets up its services first and reads their log
// afterwards. Each test makes its own services and window, so nothing carries over between them.
// The metatype lets a list of windows be a column of test data.
Q_DECLARE_METATYPE(QList<TopLevelWindow>)

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void firstState()
    {
        Form1Fixture f;
        QCOMPARE(f.state().HoverTopic, TopicTable::First);
        QCOMPARE(f.state().CurrentTopic, TopicTable::First);
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(TopicTable::First));
        for (const char *bar : {"Image9", "Image10"}) {
            // Both bars start on the same topic, the hover bar over the selection bar, because
            // HoverTopic and CurrentTopic are both First.
            QCOMPARE(f.w(bar)->pos(), QPoint(TopicTable::BarLeft, *TopicTable::barTop(TopicTable::First)));
            VERIFY_SHOWN(f.c(), bar);
        }
        VERIFY_SHOWN(f.c(), "Image4");
        for (const char *hidden : {"Image5", "Memo1", "Panel1", "Panel2", "Image3", "Image7", "Image23"})
            VERIFY_HIDDEN(f.c(), hidden);
        for (const char *field : {"Edit1", "Edit2", "Edit3"})
            COMPARE_CAPTION(f.c(), field, QString());
        QCOMPARE(f.form1->size(), QSize(882, 451));
        QVERIFY(f.form1->windowFlags() & Qt::FramelessWindowHint);
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(f.form1->minimumSize(), f.form1->maximumSize());
        QCOMPARE(f.form1->windowTitle(), QStringLiteral("Livorada"));
        QVERIFY(f.services.log.isEmpty());  // nothing read, nothing shown
    }

    void whatShowsLaterIsBuiltOnceTheWindowIsUp()
    {
        RecordingServices services;
        // Made without the fixture, so that the controls can be looked up before show().
        TForm1 form(services, "Livorada", "/opt/Livorada");
        for (const char *now : {"Image1", "Image4", "Label13", "Image9"})
            QVERIFY2(form.findChild<QWidget *>(now), now);
        for (const char *later : {"Image3", "Image7", "Memo1", "Panel2", "Edit2", "Panel1", "SpeedButton1"})
            QVERIFY2(!form.findChild<QWidget *>(later), later);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The later controls come only once the event loop runs, hence the retry. Panel1 stands
        // for all of them: the loop below looks up every name at once, without waiting again.
        QTRY_VERIFY(form.findChild<QWidget *>("Panel1"));
        for (const QString &name : form.controls().names())
            QVERIFY2(form.findChild<QWidget *>(name), qPrintable(name));
    }

    // The first screen is drawn once: building what shows later, once the
    // window is up, draws nothing of it again (the window's ground, under
    // every control, would be drawn again with any part of it).
    void whatIsBuiltLaterDrawsNothingAgain()
    {
        RecordingServices services;
        TForm1 form(services, "Livorada", "/opt/Livorada");
        QWidget *ground = form.findChild<QWidget *>("Image1");
        QVERIFY(ground);
        struct PaintCount : QObject {
            QObject *watched = nullptr;
            int paints = 0;
            bool eventFilter(QObject *object, QEvent *event) override
            {
                // Adds 1 for a paint of the watched widget and 0 for any other event. Returning
                // false lets the event go on, so the widget still paints itself.
                paints += object == watched && event->type() == QEvent::Paint;
                return false;
            }
        } count;
        count.watched = ground;
        ground->installEventFilter(&count);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.findChild<QWidget *>("Panel1"));
        // An exposed window need not have painted yet, so this waits for the first paint before
        // the count is judged.
        QTRY_VERIFY(count.paints > 0);
        // Whatever the building asked to be drawn again is drawn now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Exactly one: a repaint asked for by the later building would have been delivered just
        // above and made it 2.
        QCOMPARE(count.paints, 1);
    }

    // The single-instance test runs before any other window of the program
    // exists; once it has passed, the main window has made the other three.
    void guardBeforeTheOtherWindows()
    {
        struct WindowsAtGuard : RecordingServices {
            QStringList seen;
            QList<TopLevelWindow> topLevelWindows() override
            {
                // Notes the windows that exist at the moment the constructor asks. The names add
                // up over calls, so the comparison below also fails if it asks twice.
                for (const QWidget *window : QApplication::topLevelWidgets())
                    seen << window->objectName();
                return RecordingServices::topLevelWindows();
            }
        } services;
        TForm1 form(services, "Livorada", "/opt/Livorada");
        QCOMPARE(services.seen, QStringList{"Form1"});
        QStringList after;
        for (const QWidget *window : QApplication::topLevelWidgets())
            after << window->objectName();
        // Qt promises no order for its top-level widgets, so the names are sorted before they are
        // compared.
        after.sort();
        QCOMPARE(after, QStringList({"Form1", "Form2", "Form3", "Form4"}));
        QCOMPARE(form.form2().objectName(), QStringLiteral("Form2"));
        QCOMPARE(form.form3().objectName(), QStringLiteral("Form3"));
        QCOMPARE(form.form4().objectName(), QStringLiteral("Form4"));
    }

    void programFolder_data()
    {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("programDir");
        // The folder keeps its closing slash, so a program in the root gives "/" and not an empty
        // string.
        QTest::newRow("folder") << "/opt/livorada/Livorada" << "/opt/livorada/";
        QTest::newRow("root") << "/Livorada" << "/";
        QTest::newRow("blanks and Cyrillic") << "/media/флешка/Брошюра 1/Livorada" << "/media/флешка/Брошюра 1/";
    }
    void programFolder()
    {
        QFETCH(QString, programFile);
        QFETCH(QString, programDir);
        RecordingServices services;
        TForm1 form(services, "Livorada", programFile);
        QCOMPARE(form.state().ProgramDir, programDir);
    }

    void secondCopy_data()
    {
        QTest::addColumn<QList<TopLevelWindow>>("windows");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("title");
        // Another copy's application window bears the program's mark.
        const auto window = [](QString title, bool owned = false, bool own = false, bool program = true) {
            // The defaults describe a plain window of another copy: marked as the program's,
            // neither owned nor this process's own. A row then changes only the flag it is about.
            return TopLevelWindow{title, owned, own, program};
        };
        const auto foreign = [](QString title) { return TopLevelWindow{title, false, false, false}; };
        QTest::newRow("no windows") << QList<TopLevelWindow>{} << false << QStringLiteral("Livorada");
        QTest::newRow("an earlier copy") << QList{window("xterm"), window("Livorada")} << true << QStringLiteral("Livorada");
        QTest::newRow("another program's window so titled") << QList{foreign("Livorada")} << false << QStringLiteral("Livorada");
        // A window with the right title but without the mark must not end the search: the copy
        // behind it still counts.
        QTest::newRow("another program's window before a copy") << QList{foreign("Livorada"), window("Livorada")} << true
                                                                 << QStringLiteral("Livorada");
        QTest::newRow("a copy of another title") << QList{window("Livorada2")} << false << QStringLiteral("Livorada");
        QTest::newRow("owned window skipped") << QList{window("Livorada", true)} << false << QStringLiteral("Livorada");
        QTest::newRow("own window skipped") << QList{window("Livorada", false, true)} << false << QStringLiteral("Livorada");
        QTest::newRow("case differs") << QList{window("livorada"), window("LIVORADA")} << false << QStringLiteral("Livorada");
        // Titles must match whole: neither this longer one nor the shorter one below counts as a
        // copy.
        QTest::newRow("longer title") << QList{window("Livorada - 2")} << false << QStringLiteral("Livorada");
        QTest::newRow("shorter title") << QList{window("Livorad")} << false << QStringLiteral("Livorada");
        // A program file named ".Livorada" has no title: it names no copy.
        QTest::newRow("no title, untitled windows") << QList{window(""), window("")} << false << QString();
        QTest::newRow("no title, titled windows") << QList{window("Livorada"), window("x")} << false << QString();
    }
    void secondCopy()
    {
        QFETCH(QList<TopLevelWindow>, windows);
        QFETCH(bool, refused);
        QFETCH(QString, title);
        RecordingServices services;
        // Must be set before the form is made, as the constructor itself looks through the list.
        services.windows = windows;
        bool halted = false;
        try {
            TForm1 form(services, title, "/opt/Livorada");
        } catch (const RecordingServices::Halted &) {
            // The recorded halt arrives as an exception out of the constructor, so a refused form
            // never comes to exist. The services live outside the try block, which keeps their log
            // readable afterwards.
            halted = true;
        }
        QCOMPARE(halted, refused);
        if (refused) {
            // Comparing the whole log fixes the order too: the beep, then the message, then the
            // halt, and nothing after it.
            QCOMPARE(services.log,
                     QStringList({"beep",
                                  "error: Программа \"Ливорада...\" уже открыта!\r\nБыть может ее иконка на нижнем меню или\r\n"
                                  "ее окно спрятано за окнами других программ.\r\n",
                                  "halt"}));
        } else {
            QVERIFY(services.log.isEmpty());
        }
    }
};

// Supplies main(), which runs each private slot as a test, once for every row of its _data slot if
// it has one.
QTEST_MAIN(StartTest)
#include "tst_start.moc"
