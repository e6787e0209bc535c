// The history window: its frame, its pictures, the picture that can be picked
// up, and how the main window's history icon brings it up.
#include "form1_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDrag>
#include <QTimer>

namespace {

// The history window alone, shown as the main window shows it.
struct HistoryWindow {
    HistoryWindow() { bringUp(form); }
    ~HistoryWindow() { form.hide(); }

    QWidget *w(const QString &name) { return controlsOf(form).widget(name); }
    // The window's point at `at` of the control, which must be on top there.
    QPoint windowPoint(const QString &name, QPoint at) { return pointOnTop(form, controlsOf(form), name, at); }

    RecordingServices services;
    TForm2 form{services};
};

// Watches a window for the drags it starts. Qt lets go of a drag object
// only once its drag is over, so the drag is read then.
class DragWatch : public QObject {
public:
    explicit DragWatch(QWidget *window) : window_(window) { window->installEventFilter(this); }

    int drags = 0;               // drags over
    Qt::DropActions supported;
    bool taken = false;          // a drop target was found
    bool carriesPicture = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::ChildAdded) {
            // Still being built, so not yet known to be a drag.
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        } else if (auto *drag = qobject_cast<QDrag *>(watched); drag && event->type() == QEvent::DeferredDelete) {
            ++drags;
            supported = drag->supportedActions();
            taken = drag->target() != nullptr;
            carriesPicture = !drag->pixmap().isNull();
        }
        return false;
    }

private:
    QWidget *window_;
};

}  // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window opens on its picture, which a screen reader meets as a
    // picture named by its title, its text every year with its line.
    void opensOnItsWords()
    {
        HistoryWindow h;
        for (int showing = 1; showing <= 2; ++showing) {
            h.form.show();
            h.form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&h.form));
            QCOMPARE(h.form.focusWidget(), h.w("Image2"));
            h.form.hide();
        }
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(h.w("Image2"));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("История группы в картинках"));
        QAccessibleTextInterface *text = picture->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()),
                 QStringLiteral("2016: Первый субботник на берегу Ливоры\n"
                                "2017: Встречи у старой мельницы стали традицией\n"
                                "2024: Начали собирать школьный музей\n"
                                "2026: «Тарвелии» десять лет: нас уже три района"));
    }

    void frame()
    {
        HistoryWindow h;
        QCOMPARE(h.form.windowTitle(), QStringLiteral("Краткая история образования"));
        // An icon of its own, not the one the program gives every window,
        // from its first showing on.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icons/livorada_32.png")));
        h.form.show();
        h.form.hide();
        const QImage icon = h.form.windowIcon().pixmap(32).toImage();
        QVERIFY(!icon.isNull());
        QVERIFY(icon != QApplication::windowIcon().pixmap(32).toImage());
        QApplication::setWindowIcon(QIcon());
        const Qt::WindowFlags flags = h.form.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(h.form.size(), QSize(400, 357));
        QCOMPARE(h.form.pos(), QPoint(236, 176));

        // The window keeps its size, and every showing puts it back in its place.
        QCOMPARE(h.form.minimumSize(), QSize(400, 357));
        QCOMPARE(h.form.maximumSize(), QSize(400, 357));
        h.form.resize(450, 380);
        QCOMPARE(h.form.size(), QSize(400, 357));
        h.form.move(40, 30);
        QTRY_COMPARE(h.form.pos(), QPoint(40, 30));
        h.form.hide();
        h.form.show();
        QTRY_COMPARE(h.form.pos(), QPoint(236, 176));
    }

    void pictures()
    {
        HistoryWindow h;
        QCOMPARE(h.w("Image1")->geometry(), h.form.rect());
        QCOMPARE(h.w("Image2")->geometry(), QRect(10, 40, 380, 308));
        // The history picture lies over the backdrop, corner to corner.
        const QRect picture = h.w("Image2")->rect();
        for (QPoint at : {picture.topLeft(), picture.center(), picture.bottomRight()})
            h.windowPoint("Image2", at);
        COMPARE_CAPTION(controlsOf(h.form), "Label1", QStringLiteral("Инициативная группа \"Тарвелия\""));
        QVERIFY(h.services.log.isEmpty());
    }

    // A press on the picture picks it up; nothing can take it, so the drag
    // ends with the picture dropped nowhere. The offscreen platform ends a
    // drag at once; where a drag waits for the button to come up, the watch
    // lets it go after a while, and the test fails rather than hangs.
    void pressOnPictureStartsDragNoPlaceTakes()
    {
        HistoryWindow h;
        const QPoint point = h.windowPoint("Image2", h.w("Image2")->rect().center());
        DragWatch watch(&h.form);
        bool heldDown = false;
        QTimer letGo;
        letGo.setSingleShot(true);
        connect(&letGo, &QTimer::timeout, [&] {
            heldDown = true;
            QTest::mouseRelease(h.form.windowHandle(), Qt::LeftButton, {}, point);
        });
        letGo.start(5000);
        QTest::mousePress(h.form.windowHandle(), Qt::LeftButton, {}, point);
        letGo.stop();
        QVERIFY(!heldDown);
        QTRY_COMPARE(watch.drags, 1);
        QCOMPARE(watch.supported, Qt::DropActions(Qt::IgnoreAction));
        QVERIFY(!watch.taken);
        QVERIFY(watch.carriesPicture);
        QTest::mouseRelease(h.form.windowHandle(), Qt::LeftButton, {}, point);
        QVERIFY(h.form.isVisible());
        QCOMPARE(h.w("Image2")->pos(), QPoint(10, 40));
        QVERIFY(h.services.log.isEmpty());
    }

    void litHistoryIconShowsWindow()
    {
        Form1Fixture f;
        QPoint shownAt;
        f.services.onModal = [&](QDialog &dialog) { shownAt = dialog.pos(); };
        f.moveOver("Image8");
        f.clickOn("Image23");
        QCOMPARE(f.services.log, QStringList{"modal: Form2"});
        QCOMPARE(shownAt, QPoint(236, 176));
        QVERIFY(!f.form2.isVisible());
    }

    // A real pointer lights the icon on its way in, so the rest picture is
    // only ever clicked when the click is handed to it directly.
    void restIconClickDoesNothing()
    {
        Form1Fixture f;
        VERIFY_SHOWN(f.c(), "Image8");
        QTest::mouseClick(f.w("Image8"), Qt::LeftButton);
        QVERIFY(f.services.log.isEmpty());
        QVERIFY(!f.form2.isVisible());
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "tst_history_window.moc"
