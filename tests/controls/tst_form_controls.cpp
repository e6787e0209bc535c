// Controls built from a layout table: those that show with the window at
// once, the others when first asked for, stacked and wired the same either way.
#include "controls_reader.h"
#include "form_controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

using enum ControlKind;

const ControlSpec Layout[] = {
    {.name = "Back", .role = "backdrop: the picture under all", .kind = Picture, .place = {0, 0},
     .picture = ":/assets/background.bmp"},
    {.name = "Lit", .role = "lit bar: a bar that lights", .kind = Picture, .place = {10, 10},
     .picture = ":/assets/bar_yellow.bmp", .shown = false},
    {.name = "Title", .role = "title", .kind = Label, .place = {10, 40}, .caption = "Заголовок",
     .font = tnrBold(16)},
    {.name = "Text", .kind = Memo, .place = {0, 60, 200, 100}, .shown = false},
    {.name = "Form", .kind = Panel, .place = {0, 60, 300, 200}, .shown = false},
    {.name = "Name", .kind = Label, .place = {4, 4}, .parent = "Form", .caption = "Имя"},
    {.name = "First", .kind = Edit, .place = {40, 4, 100, 20}, .parent = "Form", .tabOrder = 0},
    {.name = "Between", .kind = Edit, .place = {40, 30, 100, 20}, .parent = "Form"},  // no place in the tab order
    {.name = "Second", .kind = Edit, .place = {40, 56, 100, 20}, .parent = "Form", .tabOrder = 1},
    {.name = "Over", .kind = Picture, .place = {300, 10}, .picture = ":/assets/exit_rest.bmp"},
};

// The window's (or a panel's) controls from the bottom of the stack up.
QStringList stacking(const QWidget *parent)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty())
            names << child->objectName();
    }
    return names;
}

// Set in the child process that a case of its own runs in.
constexpr const char *ChildCaseVariable = "LIVORADA_FORM_CONTROLS_CHILD_CASE";

// Runs this test program again with only the given case, which stops the
// program (a lookup under test) or fails (a check under test): what it
// printed, and how it ended.
struct Death {
    bool crashedOrFailed = false;
    QString output;
};
Death runChildCase(const QString &testCase)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildCaseVariable), QStringLiteral("1"));
    // The stop is expected: no debugger is called in to print its stack.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {testCase});
    const int timeoutScale = qEnvironmentVariableIntValue("LIVORADA_TIMEOUT_SCALE");
    if (!child.waitForFinished(30000 * std::max(timeoutScale, 1)))
        return {false, QStringLiteral("the child did not end")};
    return {child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
            QString::fromLocal8Bit(child.readAll())};
}

// A window whose controls the death cases look up.
struct NamedForm {
    NamedForm() { form.setObjectName(QStringLiteral("TestForm")); }
    QWidget form;
    FormControls built{&form, Layout};
    ControlsReader controls{built};
};

}  // namespace

class FormControlsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyWhatShowsIsBuiltAtOnce()
    {
        QWidget form;
        FormControls built(&form, Layout);
        const ControlsReader controls(built);
        QCOMPARE(stacking(&form), QStringList({"Back", "Title", "Over"}));
        QCOMPARE(controls.names().size(), std::size(Layout));
        VERIFY_HIDDEN(controls, "Form");
        VERIFY_HIDDEN(controls, "Text");
        VERIFY_SHOWN(controls, "Name");  // shown itself, inside a hidden panel
        QCOMPARE(stacking(&form).size(), 3);  // asking did not build them
    }

    void nothingBuiltForAWindowNotShown()
    {
        QWidget form;
        FormControls built(&form, Layout, FormControls::BuildAtOnce::Nothing);
        const ControlsReader controls(built);
        QVERIFY(stacking(&form).isEmpty());
        QCOMPARE(controls.widget("Over")->objectName(), QStringLiteral("Over"));
        QCOMPARE(stacking(&form), QStringList({"Over"}));
    }

    void stackedAlikeInAnyOrder_data()
    {
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("all at once") << QStringList();
        QTest::newRow("a panel's control first") << QStringList({"Second"});
        QTest::newRow("in the table's order") << QStringList({"Lit", "Text", "Form"});
        QTest::newRow("backwards") << QStringList({"Form", "Text", "Lit"});
        QTest::newRow("windowed last") << QStringList({"Lit", "Name", "Text"});
    }
    void stackedAlikeInAnyOrder()
    {
        QFETCH(QStringList, asked);
        QWidget form;
        FormControls built(&form, Layout);
        const ControlsReader controls(built);
        for (const QString &name : asked)
            controls.widget(name);
        controls.buildAll();
        // Pictures and labels in the table's order, under the windowed controls.
        QCOMPARE(stacking(&form), QStringList({"Back", "Lit", "Title", "Over", "Text", "Form"}));
        QCOMPARE(stacking(controls.widget("Form")), QStringList({"Name", "First", "Between", "Second"}));
    }

    void whatWasAskedBeforeBuildingHolds()
    {
        QWidget form;
        form.resize(400, 300);
        FormControls built(&form, Layout);
        const ControlsReader controls(built);
        int clicks = 0;
        controls.onClick("Lit", [&] { ++clicks; });
        controls.setCaption("Name", QStringLiteral("Фамилия"));
        controls.hide("Name");
        controls.setTop("Text", 90);
        controls.setCaption("Text", QStringLiteral("строка"));
        COMPARE_CAPTION(controls, "Name", QStringLiteral("Фамилия"));
        QCOMPARE(stacking(&form).size(), 3);

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        controls.show("Lit");
        QVERIFY(controls.widget("Lit")->isVisible());
        QTest::mouseClick(controls.widget("Lit"), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(controls.widget("Name")->isHidden());
        QCOMPARE(controls.widget("Text")->y(), 90);
        COMPARE_CAPTION(controls, "Text", QStringLiteral("строка"));
        QVERIFY(controls.widget("Text")->isHidden());
    }

    void tabOrderOnceTheFieldsExist()
    {
        QWidget form;
        FormControls built(&form, Layout);
        const ControlsReader controls(built);
        // Built on asking for one of them, the fields are then in tab order,
        // past the field that has no place in it.
        QWidget *second = controls.widget("Second");
        QCOMPARE(controls.widget("First")->nextInFocusChain(), second);
    }

    // A button's click reaches its handler once, however often a handler was bound.
    void clickHandlerBoundAgainRunsOnce()
    {
        const ControlSpec buttonLayout[] = {{.name = "Press", .kind = FlatButton, .place = {0, 0, 80, 20}, .caption = "OK"}};
        QWidget form;
        FormControls built(&form, buttonLayout);
        const ControlsReader controls(built);
        int first = 0;
        int last = 0;
        controls.onClick("Press", [&] { ++first; });
        controls.onClick("Press", [&] { ++last; });
        controls.onClick("Press", [&] { ++last; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(controls.widget("Press"), Qt::LeftButton);
        QCOMPARE(first, 0);
        QCOMPARE(last, 1);
    }

    // A name the table does not hold, a name it holds twice, or a control
    // asked for as another kind, stops the program with a message naming
    // the window and the control, in every build.
    void wrongLookupStops_data()
    {
        QTest::addColumn<QString>("testCase");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing name") << "lookUpMissingName" << "TestForm has no control named Nowhere";
        QTest::newRow("missing name, by handle") << "resolveMissingName" << "TestForm has no control named Elsewhere";
        QTest::newRow("missing name, for a handler") << "bindMissingName" << "TestForm has no control named Nothing";
        QTest::newRow("name twice") << "buildNameTwice" << "TestForm: two controls are named Title;";
        QTest::newRow("name twice, in a panel") << "buildNameTwiceInPanel" << "TestForm: two controls are named Name;";
        QTest::newRow("wrong kind") << "askForWrongKind" << "TestForm: the control First is not a QPlainTextEdit";
        QTest::newRow("wrong kind, by handle") << "askHandleForWrongKind" << "TestForm: the control Title is not a QLineEdit";
    }
    void wrongLookupStops()
    {
        QFETCH(QString, testCase);
        QFETCH(QString, message);
        const Death death = runChildCase(testCase);
        QVERIFY2(death.crashedOrFailed, qPrintable(death.output));
        QVERIFY2(death.output.contains(message), qPrintable(death.output));
    }

    // The death cases themselves, run only in the child.
    void lookUpMissingName()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        f.controls.isShown("Nowhere");
    }
    void resolveMissingName()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        f.controls.control("Elsewhere");
    }
    void bindMissingName()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        f.controls.onClick("Nothing", [] {});
    }
    void buildNameTwice()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        const ControlSpec twice[] = {
            {.name = "Title", .kind = Label, .place = {10, 40}, .caption = "Заголовок"},
            {.name = "Back", .kind = Label, .place = {0, 0}},
            {.name = "Title", .kind = Label, .place = {10, 60}, .caption = "Другой"},
        };
        QWidget form;
        form.setObjectName(QStringLiteral("TestForm"));
        FormControls built(&form, twice, FormControls::BuildAtOnce::Nothing);
    }
    void buildNameTwiceInPanel()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        const ControlSpec twice[] = {
            {.name = "Name", .kind = Label, .place = {0, 0}},
            {.name = "Form", .kind = Panel, .place = {0, 60, 300, 200}, .shown = false},
            {.name = "Name", .kind = Label, .place = {4, 4}, .parent = "Form"},
        };
        QWidget form;
        form.setObjectName(QStringLiteral("TestForm"));
        FormControls built(&form, twice, FormControls::BuildAtOnce::Nothing);
    }
    void askForWrongKind()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        f.controls.get<QPlainTextEdit>("First");
    }
    void askHandleForWrongKind()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        f.controls.control("Title").as<QLineEdit>();
    }

    // A check that fails names the control by its role's short name beside
    // its name, says what was found and what was expected, and adds the
    // context given; a long caption is cut short, with where it parts.
    void failedCheckNamesTheRole_data()
    {
        QTest::addColumn<QString>("testCase");
        QTest::addColumn<QString>("message");
        QTest::newRow("hidden") << "checkHiddenShown" << "lit bar Lit hidden, expected shown";
        QTest::newRow("top") << "checkTopOfLit" << "lit bar Lit at top 10, expected 12";
        QTest::newRow("shown, with context") << "checkShownHidden" << "backdrop Back shown, expected hidden (at 3,4)";
        QTest::newRow("a role with no more")
            << "checkCaptionOfTitle" << "title Title reads \"Заголовок\", expected \"Имя\"";
        QTest::newRow("no role") << "checkCaptionOfName" << "Name reads \"Имя\", expected \"\"";
        QTest::newRow("long caption")
            << "checkLongCaption"
            << QStringLiteral("Text reads \"%1…\", expected \"%1…\" (alike up to character 200)")
                   .arg(QString(160, u'ж'));
    }
    void failedCheckNamesTheRole()
    {
        QFETCH(QString, testCase);
        QFETCH(QString, message);
        const Death failure = runChildCase(testCase);
        QVERIFY2(failure.crashedOrFailed, qPrintable(failure.output));
        QVERIFY2(failure.output.contains(QStringLiteral("FAIL!  : FormControlsTest::%1() %2").arg(testCase, message)),
                 qPrintable(failure.output));
    }

    // The failing checks themselves, run only in the child.
    void checkHiddenShown()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        VERIFY_SHOWN(f.controls, "Lit");
    }
    void checkTopOfLit()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        COMPARE_TOP(f.controls, "Lit", 12);
    }
    void checkShownHidden()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        COMPARE_SHOWN(f.built, "Back", false, QStringLiteral("at 3,4"));
    }
    void checkCaptionOfTitle()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        COMPARE_CAPTION(f.controls, "Title", QStringLiteral("Имя"));
    }
    void checkCaptionOfName()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        COMPARE_CAPTION(f.controls, "Name", QString());
    }
    void checkLongCaption()
    {
        if (!inChild())
            QSKIP("runs in a child process of its own");
        NamedForm f;
        const QString text(200, u'ж');
        f.controls.setCaption("Text", text + QStringLiteral("конец"));
        COMPARE_CAPTION(f.controls, "Text", text + QStringLiteral("начало"));
    }

    // A lookup of the right kind goes through.
    void rightKindFound()
    {
        NamedForm f;
        QCOMPARE(f.controls.get<QLineEdit>("First"), f.controls.widget("First"));
        QCOMPARE(f.controls.control("Text").as<QPlainTextEdit>(), f.controls.widget("Text"));
        QCOMPARE(f.controls.get<QWidget>("Form"), f.controls.widget("Form"));
    }

private:
    static bool inChild() { return qEnvironmentVariableIsSet(ChildCaseVariable); }
};

QTEST_MAIN(FormControlsTest)
#include "tst_form_controls.moc"
