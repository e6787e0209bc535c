/*
 * Shows a dialog through showModal and closes it by accept, reject or close, one way per data row.
 * The call is expected to block, so a timer started beforehand does the closing from inside the
 * dialog's event loop. Once the call returns, the test checks that the dialog had been the active
 * modal window and is now hidden.
 */
#include "desktop/qt_desktop_services.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

class ModalWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheWindowModallyUntilItIsClosed_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("accepted") << "accept";
        QTest::newRow("rejected") << "reject";
        QTest::newRow("closed") << "close";
    }
    void showsTheWindowModallyUntilItIsClosed()
    {
        QFETCH(QString, closing);

        QWidget programWindow;
        programWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&programWindow));
        // Declared after its parent, so it is destroyed first; in the opposite order the parent
        // would delete an object on the stack.
        QDialog window(&programWindow);
        window.setWindowTitle(QStringLiteral("Настройки"));

        bool seenModal = false;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, &window, [&] {
            if (QApplication::activeModalWidget() != &window || !window.isVisible())
                return;
            seenModal = true;
            watcher.stop();
            if (closing == "accept")
                window.accept();
            else if (closing == "reject")
                window.reject();
            else
                window.close();
        });
        watcher.start(10);

        QtDesktopServices(QStringLiteral("Ливорада")).showModal(window);

        QVERIFY2(seenModal, "the window was not shown modally");
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(ModalWindowTest)
#include "tst_modal_window.moc"
