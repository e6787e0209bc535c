// The text cursor stops blinking once the reader has left the program alone,
// shown steadily, and blinks again at the desktop's pace on the next key or
// click, in a one-line and in a multi-line field alike.
#include "cursor_rest.h"
#include "form_controls.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using enum ControlKind;

const ControlSpec Layout[] = {
    {.name = "Line", .kind = Edit, .place = {10, 10, 200, 24}},
    {.name = "Memo", .kind = Memo, .place = {10, 50, 300, 120}},
};

// The desktop's pace in this test: a blink every 100 ms.
constexpr int DesktopFlashTime = 200;

enum class Input { Key, Click };

// Counts the blinks of one field: its text control's timer, the one timer
// such a field runs while it only shows its cursor.
class BlinkCounter : public QObject {
public:
    explicit BlinkCounter(QWidget *field) : field_(field) { qApp->installEventFilter(this); }
    int blinks = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watched->parent() == field_)
            ++blinks;
        return false;
    }

private:
    QWidget *field_;
};

// Whether the field draws its cursor now: a dark pixel where the cursor stands.
bool showsCursor(QWidget *field)
{
    const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QImage image = field->grab().toImage();
    for (int y = cursor.top(); y <= cursor.bottom(); ++y) {
        for (int x = cursor.left() - 1; x <= cursor.right() + 1; ++x) {
            if (image.rect().contains(x, y) && image.pixelColor(x, y).lightness() < 100)
                return true;
        }
    }
    return false;
}

}  // namespace

class TestCursorRest : public QObject {
    Q_OBJECT

private slots:
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(DesktopFlashTime); }

    void restsAndWakes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Input>("input");
        QTest::newRow("one-line field, a key") << "Line" << Input::Key;
        QTest::newRow("one-line field, a click") << "Line" << Input::Click;
        QTest::newRow("multi-line field, a key") << "Memo" << Input::Key;
        QTest::newRow("multi-line field, a click") << "Memo" << Input::Click;
    }

    void restsAndWakes()
    {
        QFETCH(QString, field);
        QFETCH(Input, input);
        QWidget form;
        form.resize(400, 200);
        FormControls controls(&form, Layout);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget *target = controls.control(field).widget();
        target->setFocus();
        BlinkCounter counter(target);
        QTRY_VERIFY2(counter.blinks >= 3, "the cursor does not blink in a focused field");

        // Long enough to see it blink again before it rests once more.
        CursorRest rest(2s);
        QTRY_VERIFY_WITH_TIMEOUT(rest.isResting(), 10000);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        // Shown, and still shown over what would have been eight blinks.
        counter.blinks = 0;
        for (int look = 0; look < 4; ++look) {
            QVERIFY2(showsCursor(target), "the resting cursor is not shown");
            QTest::qWait(DesktopFlashTime);
        }
        QCOMPARE(counter.blinks, 0);

        if (input == Input::Key)
            QTest::keyClick(target, Qt::Key_End);
        else
            QTest::mouseClick(field == "Memo" ? static_cast<QAbstractScrollArea *>(target)->viewport() : target,
                              Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY2(!rest.isResting(), "a key or a click does not wake the cursor");
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), DesktopFlashTime);
        QTRY_VERIFY2(counter.blinks >= 2, "the cursor does not blink again after a key or a click");
        // And it rests again once the reader leaves it.
        QTRY_VERIFY_WITH_TIMEOUT(rest.isResting(), 10000);
    }

    // A program that ends while its cursor rests leaves the desktop's pace.
    void endsAwake()
    {
        {
            CursorRest rest(1ms);
            QTRY_VERIFY(rest.isResting());
        }
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), DesktopFlashTime);
    }
};

QTEST_MAIN(TestCursorRest)
#include "tst_cursor_rest.moc"
