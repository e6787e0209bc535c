// The text fields as a reader by keyboard meets them: a one-line field reached
// by Tab shows the focus frame and has its text selected; a multi-line field
// without a scroll bar of its own shows one once its text is made larger
// than it holds. (What a screen reader hears of a field reached by Tab,
// accessibility.orca hears through Orca itself.)
#include "colour_names.h"
#include "form_controls.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

using enum ControlKind;

const ControlSpec Layout[] = {
    {.name = "Edit1", .kind = Edit, .place = {10, 10, 200, 27}, .caption = "Иван", .font = tnr(16)},
    {.name = "Edit2", .kind = Edit, .place = {10, 50, 200, 27}, .caption = "Петров", .font = tnr(16)},
    {.name = "Memo1", .kind = Memo, .place = {10, 90, 300, 60}, .font = tnr(13)},
};

struct Window {
    Window()
    {
        form.resize(400, 200);
        form.show();
        form.activateWindow();
    }
    QWidget *w(const char *name) { return controls.control(QString::fromLatin1(name)).widget(); }

    QWidget form;
    FormControls controls{&form, Layout};
};

// How many of the pixels of the control's edge are the frame's yellow.
int yellowOnEdge(QWidget *control)
{
    const QImage picture = control->grab().toImage();
    int yellow = 0;
    for (int x = 0; x < picture.width(); ++x)
        yellow += picture.pixelColor(x, 1) == QColor(Colour::Yellow);
    return yellow;
}

}  // namespace

class TextFieldsTest : public QObject {
    Q_OBJECT

private slots:
    // The frame once the keyboard has moved the focus, none for a click.
    void fieldFramedByKeyboardOnly()
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        QWidget *field = window.w("Edit2");
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(yellowOnEdge(field), 0);
        QTest::keyClick(field, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(window.w("Edit1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(yellowOnEdge(field) > field->width() / 2);
        // Its text selected, as Tab leaves any field's.
        auto *edit = qobject_cast<QLineEdit *>(field);
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("Петров"));
    }

    // Made larger, the field's text scrolls by a bar where it outgrows the
    // field; at its own size again the field is as it was, with no bar.
    void zoomedMemoScrolls()
    {
        Window window;
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        auto *memo = qobject_cast<QPlainTextEdit *>(window.w("Memo1"));
        memo->setPlainText(QStringLiteral("один\nдва\nтри\nчетыре\nпять"));  // more than it holds
        memo->setFocus();
        QVERIFY(!memo->verticalScrollBar()->isVisible());
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(memo, Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(memo->verticalScrollBar()->isVisible());
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
        QTest::keyClick(memo, Qt::Key_0, Qt::ControlModifier);
        QTRY_VERIFY(!memo->verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TextFieldsTest)
#include "tst_text_fields.moc"
