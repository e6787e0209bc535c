// The document chooser: its frame and list, opening the chosen document from
// the program's text folder, the refusals, and the choice kept between showings.
#include "document_list.h"
#include "form1_fixture.h"
#include "radio_group_control.h"
#include "window_font.h"

#include <QFileInfo>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

// The closing carriage return is part of the text, and the tests compare the log entry character
// for character, so it has to stay.
const QString NoChoiceError = QStringLiteral("Вы не выбрали документа!\r");

// Takes the bare file name, without its folder, since that is how the error names the document
// even though the desktop is handed the full path.
QString openError(const QString &file)
{
    return QStringLiteral("Ошибка при открытие файла: ") + file + u'\r';
}

// The item is a zero-based index into DocumentFiles and is not checked here, so callers must keep
// it below DocumentCount.
QString documentFile(int item)
{
    return QString::fromUtf8(DocumentFiles[item]);
}

// Pointer input to the chooser, which must be up, sent through its window
// to the control on top, as a real pointer's would be.
struct ChooserInput {
    TForm4 &form;

    RadioGroupControl *group() { return controlsOf(form).get<RadioGroupControl>("RadioGroup1"); }

    // The point is in the control's own coordinates; pointOnTop turns it into one of the window,
    // which is what the events sent to the window handle need. The move goes first, so the press
    // comes where the pointer already is.
    void click(QWidget *control, QPoint at)
    {
        // qFail records the failure but does not leave the function as the QFAIL macro would, so
        // the click below is still attempted.
        if (!form.isVisible())
            QTest::qFail("the chooser is not up", __FILE__, __LINE__);
        const QPoint point = pointOnTop(form, *control, at);
        QTest::mouseMove(form.windowHandle(), point);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
    }
    void clickButton(const QString &name)
    {
        QWidget *button = controlsOf(form).widget(name);
        click(button, button->rect().center());
    }
    // Clicks the item's round mark; the item's row is wider than what takes a click.
    void choose(int item)
    {
        // initFrom copies the button's rectangle and state into the option, from which the style
        // works out where it draws the mark. The place therefore follows the style in use instead
        // of being a fixed offset.
        QRadioButton *button = group()->item(item);
        QStyleOptionButton option;
        option.initFrom(button);
        click(button, button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center());
    }
    void open() { clickButton("SpeedButton1"); }
    void leave() { clickButton("SpeedButton2"); }
};

// The chooser alone, shown as the main window shows it.
struct Chooser {
    Chooser() { bringUp(form); }
    ~Chooser() { form.hide(); }

    // Declared before the form, which is built with a reference to it: members are destroyed in
    // reverse order, so the services outlive the form.
    RecordingServices services;
    TForm4 form{services};
};

}  // namespace

class DocumentChooserTest : public QObject {
    Q_OBJECT

private slots:
    void frame()
    {
        Chooser c;
        QCOMPARE(c.form.windowTitle(), QStringLiteral("Открытие документа по выбору"));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(c.form.minimumSize(), QSize(860, 560));
        QCOMPARE(c.form.maximumSize(), QSize(860, 560));
        const Qt::WindowFlags flags = c.form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(c.form.pos(), QPoint(222, 251));

        // The window is first seen to have really moved, or finding it at 222, 251 after the next
        // showing would prove nothing. Both checks retry because a window system may report a move
        // late.
        c.form.move(30, 40);
        QTRY_COMPARE(c.form.pos(), QPoint(30, 40));
        c.form.hide();
        c.form.show();
        QTRY_COMPARE(c.form.pos(), QPoint(222, 251));
    }

    // The leave button's caption keeps its size in the window's pixels, as
    // every caption of the layout does, whatever the desktop's font
    // resolution (a font in points grew with it and was cut), and fits.
    void leaveCaptionFits()
    {
        Chooser c;
        QWidget *button = controlsOf(c.form).widget("SpeedButton2");
        // pixelSize() is -1 for a font set in points, so this fails for such a font whatever its
        // size.
        QCOMPARE(button->font().pixelSize(), WindowFontPixelSize);
        QCOMPARE(button->font().family(), QString::fromLatin1(WindowFontFamily));
        QVERIFY(button->fontMetrics().horizontalAdvance(controlsOf(c.form).caption("SpeedButton2")) < button->width());
    }

    void list()
    {
        Chooser c;
        const ControlsReader controls = controlsOf(c.form);
        COMPARE_CAPTION(controls, "Label100", QStringLiteral("Выберите и откройте документ из следующего списка тем:"));
        VERIFY_HIDDEN(controls, "Label0");
        COMPARE_CAPTION(controls, "RadioGroup1", QStringLiteral(" Список тем "));
        COMPARE_CAPTION(controls, "SpeedButton1", QStringLiteral("Открыть документ, выбранный из списка тем"));
        COMPARE_CAPTION(controls, "SpeedButton2", QStringLiteral("Покинуть опцию выбора"));

        ChooserInput input{c.form};
        RadioGroupControl *group = input.group();
        QCOMPARE(group->count(), 11);
        // An index of -1 means that no item is chosen.
        QCOMPARE(group->itemIndex(), -1);
        for (int i = 0; i < group->count(); ++i) {
            QRadioButton *item = group->item(i);
            QCOMPARE(item->text(), QString::fromUtf8(DocumentTitles[i]));
            QVERIFY(item->isVisible());
            QVERIFY(!item->isChecked());
            QVERIFY(group->rect().contains(item->geometry()));
            if (i > 0) {  // one column, top to bottom
                QCOMPARE(item->x(), group->item(0)->x());
                // bottom() is y + height - 1: an item at y 10 and 20 high has its bottom at 29, so
                // a next item at 30 passes, while one at 25 would overlap and fail.
                QVERIFY(item->y() >= group->item(i - 1)->geometry().bottom());
            }
        }
    }

    void noChoiceIsRefused()
    {
        Form1Fixture f;
        bool stayedOpen = false;
        // The handler plays the reader while the chooser is up, so it must be set before the click
        // that shows the chooser. Visibility is noted inside it, ahead of leave(), because
        // afterwards the chooser is hidden in any case.
        f.services.onModal = [&](QDialog &) {
            ChooserInput input{f.form4};
            input.open();
            stayedOpen = f.form4.isVisible();
            input.leave();
        };
        f.clickOn("SpeedButton14");
        QCOMPARE(f.services.log, QStringList({"modal: Form4", "beep", "error: " + NoChoiceError}));
        QVERIFY(stayedOpen);
    }

    void arrowKeysChoose_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Down from the first") << 0 << QList<Qt::Key>{Qt::Key_Down} << 1;
        // From item 0 the keys go to 1, then 2, then back to 1.
        QTest::newRow("Down twice, Up") << 0 << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1;
        QTest::newRow("Up from the third") << 2 << QList<Qt::Key>{Qt::Key_Up} << 1;
        QTest::newRow("Space on the first") << 0 << QList<Qt::Key>{Qt::Key_Space} << 0;
        // Down has already chosen item 1, and Space on a chosen item must leave it chosen.
        QTest::newRow("Down, Space") << 0 << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Space} << 1;
    }
    // The arrow keys choose the item they move to, as Space does the focused one.
    void arrowKeysChoose()
    {
        QFETCH(int, from);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, chosen);
        Chooser c;
        ChooserInput input{c.form};
        c.form.activateWindow();
        // Only an active window has a focus widget, so without this wait focusWidget() could be
        // null below.
        QVERIFY(QTest::qWaitForWindowActive(&c.form));
        input.group()->item(from)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), input.group()->item(from));
        // The focus widget is looked up anew for each key, because an arrow moves the focus and
        // the next key has to start from the item it reached.
        for (const Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(input.group()->itemIndex(), chosen);
        QCOMPARE(QApplication::focusWidget(), input.group()->item(chosen));
    }

    // The desktop is handed the chosen document in the program's text folder;
    // an answer of 32 or less means it could not be opened.
    void opensChosenDocument_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refused");
        // One row for each document, all with 42, an answer well above the limit of 32. The rows
        // after the loop try the limit from both sides: 32 is still a refusal, 33 already a
        // success.
        for (int item = 0; item < DocumentCount; ++item)
            QTest::addRow("%d: %s", item, DocumentTitles[item]) << item << 42 << false;
        QTest::newRow("missing file") << 5 << 2 << true;
        QTest::newRow("highest refusal") << 0 << 32 << true;
        QTest::newRow("lowest success") << 10 << 33 << false;
    }
    void opensChosenDocument()
    {
        QFETCH(int, item);
        QFETCH(int, answer);
        QFETCH(bool, refused);
        Form1Fixture f;
        f.services.openResult = [answer](const QString &) { return answer; };
        bool stayedOpen = false;
        f.services.onModal = [&](QDialog &) {
            ChooserInput input{f.form4};
            input.choose(item);
            input.open();
            stayedOpen = f.form4.isVisible();
            input.leave();
        };
        f.clickOn("SpeedButton14");

        const QString path = f.state().ProgramDir + "text/" + documentFile(item);
        // The answer comes from the test and not from opening anything, so a document absent from
        // the text folder would go unnoticed without this check.
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        QStringList expected = {"modal: Form4", "open hidden: " + path};
        // A refusal adds its two entries after the attempt to open, the beep ahead of the error.
        if (refused)
            expected << "beep" << "error: " + openError(documentFile(item));
        QCOMPARE(f.services.log, expected);
        // The chooser must stay up after a success as well as after a refusal.
        QVERIFY(stayedOpen);
    }

    void documentPathFollowsProgramFolder_data()
    {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("textFolder");
        QTest::newRow("blanks and Cyrillic") << "/media/флешка/Брошюра 1/Livorada" << "/media/флешка/Брошюра 1/text/";
        // The folder of a program in the root is "/" itself, so the path must come out as
        // "/text/", without a doubled slash.
        QTest::newRow("root") << "/Livorada" << "/text/";
    }
    void documentPathFollowsProgramFolder()
    {
        QFETCH(QString, programFile);
        QFETCH(QString, textFolder);
        Form1Fixture f(programFile);
        f.services.onModal = [&](QDialog &) {
            ChooserInput input{f.form4};
            input.choose(3);
            input.open();
            input.leave();
        };
        f.clickOn("SpeedButton14");
        QCOMPARE(f.services.opened, QStringList{textFolder + documentFile(3)});
    }

    // One showing opens one document after another, a failed one included.
    void opensSeveralInOneShowing()
    {
        Form1Fixture f;
        const QString missing = documentFile(8);
        // Only the path ending in document 8's file name gets a refusal (2); the others get 42.
        // The lambda holds a reference to the name, which lives until the test ends.
        f.services.openResult = [&](const QString &target) { return target.endsWith(missing) ? 2 : 42; };
        f.services.onModal = [&](QDialog &) {
            ChooserInput input{f.form4};
            // The failing document comes first, so the two after it show that a refusal does not
            // stop later openings.
            for (int item : {8, 1, 6}) {
                input.choose(item);
                input.open();
            }
            input.leave();
        };
        f.clickOn("SpeedButton14");
        const QString folder = f.state().ProgramDir + "text/";
        QCOMPARE(f.services.log, QStringList({"modal: Form4", "open hidden: " + folder + missing, "beep",
                                              "error: " + openError(missing), "open hidden: " + folder + documentFile(1),
                                              "open hidden: " + folder + documentFile(6)}));
    }

    // The chooser is only hidden between showings, so the choice stays, however
    // the window was left.
    void choiceKeptBetweenShowings_data()
    {
        QTest::addColumn<bool>("byLeaveButton");
        QTest::newRow("leave button") << true;
        QTest::newRow("frame's close button") << false;
    }
    void choiceKeptBetweenShowings()
    {
        QFETCH(bool, byLeaveButton);
        Form1Fixture f;
        // The starting values here and for the second showing differ from the expected ones (0
        // against -1, then -1 against 7), so a handler that never ran fails the test.
        int firstIndex = 0;
        bool closed = false;
        f.services.onModal = [&](QDialog &) {
            ChooserInput input{f.form4};
            firstIndex = input.group()->itemIndex();
            input.choose(7);
            // The other branch closes the native window, which reaches the form as a close event,
            // without any button of the form being pressed.
            if (byLeaveButton)
                input.leave();
            else
                f.form4.windowHandle()->close();
            closed = !f.form4.isVisible();
        };
        f.clickOn("SpeedButton14");
        QCOMPARE(firstIndex, -1);
        QVERIFY(closed);

        int secondIndex = -1;
        bool marked = false;
        f.services.onModal = [&](QDialog &) {
            ChooserInput input{f.form4};
            secondIndex = input.group()->itemIndex();
            marked = input.group()->item(7)->isChecked();
            // Nothing is chosen in this showing, so the document opened can only come from the
            // choice kept from the first.
            input.open();
            input.leave();
        };
        // Drops the first showing's entries so that the log compared below holds the second alone.
        // The new handler is already set at this point, so clear() has to leave handlers in place.
        f.services.clear();
        f.clickOn("SpeedButton14");
        QCOMPARE(secondIndex, 7);
        QVERIFY(marked);
        QCOMPARE(f.services.log,
                 QStringList({"modal: Form4", "open hidden: " + f.state().ProgramDir + "text/" + documentFile(7)}));
    }
};

// The test class is declared in this source file, so its moc output is included below; without it
// the class's meta-object code would be missing at link time.
QTEST_MAIN(DocumentChooserTest)
#include "tst_document_chooser.moc"
