// Controls built from a layout table: those that show with the window at
// once, the others when first asked for, stacked and wired the same either way.
#include "form_controls.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

using enum ControlKind;

const ControlSpec Layout[] = {
    {.name = "Back", .kind = Picture, .place = {0, 0}, .picture = ":/assets/background.bmp"},
    {.name = "Lit", .kind = Picture, .place = {10, 10}, .picture = ":/assets/bar_yellow.bmp", .shown = false},
    {.name = "Title", .kind = Label, .place = {10, 40}, .caption = "Заголовок", .font = tnrBold(16)},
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

}  // namespace

class FormControlsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyWhatShowsIsBuiltAtOnce()
    {
        QWidget form;
        FormControls controls(&form, Layout);
        QCOMPARE(stacking(&form), QStringList({"Back", "Title", "Over"}));
        QCOMPARE(controls.names().size(), std::size(Layout));
        QVERIFY(!controls.isShown("Form"));
        QVERIFY(!controls.isShown("Text"));
        QVERIFY(controls.isShown("Name"));  // shown itself, inside a hidden panel
        QCOMPARE(stacking(&form).size(), 3);  // asking did not build them
    }

    void nothingBuiltForAWindowNotShown()
    {
        QWidget form;
        FormControls controls(&form, Layout, FormControls::BuildAtOnce::Nothing);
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
        FormControls controls(&form, Layout);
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
        FormControls controls(&form, Layout);
        int clicks = 0;
        controls.onClick("Lit", [&] { ++clicks; });
        controls.setCaption("Name", QStringLiteral("Фамилия"));
        controls.hide("Name");
        controls.setTop("Text", 90);
        controls.setCaption("Text", QStringLiteral("строка"));
        QCOMPARE(controls.caption("Name"), QStringLiteral("Фамилия"));
        QCOMPARE(stacking(&form).size(), 3);

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        controls.show("Lit");
        QVERIFY(controls.widget("Lit")->isVisible());
        QTest::mouseClick(controls.widget("Lit"), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QVERIFY(controls.widget("Name")->isHidden());
        QCOMPARE(controls.widget("Text")->y(), 90);
        QCOMPARE(controls.caption("Text"), QStringLiteral("строка"));
        QVERIFY(controls.widget("Text")->isHidden());
    }

    void tabOrderOnceTheFieldsExist()
    {
        QWidget form;
        FormControls controls(&form, Layout);
        // Built on asking for one of them, the fields are then in tab order,
        // past the field that has no place in it.
        QWidget *second = controls.widget("Second");
        QCOMPARE(controls.widget("First")->nextInFocusChain(), second);
    }
};

QTEST_MAIN(FormControlsTest)
#include "tst_form_controls.moc"
