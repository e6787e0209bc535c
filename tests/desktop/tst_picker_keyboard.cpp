// However the file dialog is closed, the window that asked for it has the
// keyboard again: it is the active window, its focus is where it was, and no
// list of completions is left open. A list left open over the main window makes
// Qt ignore that window's activation, and the keyboard reaches nothing.

#include "desktop/qt_desktop_services.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace {

const QString applicationTitle = QStringLiteral("Ливорада");
const QStringList documentNames = {QStringLiteral("Брошюра о Ливораде.docx"),
                                   QStringLiteral("Брошюра о Тарвелии.docx")};

QString widgetName(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("<none>");
    return QString::fromLatin1(widget->metaObject()->className()) + u' ' + widget->objectName();
}

// Runs the step once the file dialog is on the screen and has the keyboard
// (it fills its name field as it gets it), or, where the keyboard is lost,
// after a while, so that the test goes on to fail instead of hanging.
void whenDialogShown(std::function<void(QFileDialog &)> step)
{
    auto *timer = new QTimer;
    int patience = 250;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, patience, step = std::move(step)]() mutable {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
            return;
        if (!dialog->isActiveWindow() && --patience > 0)
            return;
        timer->deleteLater();
        timer->stop();
        step(*dialog);
    });
    timer->start(20);
}

// The dialog's list of completions for a typed name, once it is on the screen.
QAbstractItemView *shownCompletions(QFileDialog &dialog)
{
    for (QCompleter *completer : dialog.findChildren<QCompleter *>())
        if (completer->popup() && completer->popup()->isVisible())
            return completer->popup();
    return nullptr;
}

// Types what into the dialog's name field as a reader would, one character at a time.
QLineEdit *typeName(QFileDialog &dialog, const QString &what)
{
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name)
        return nullptr;
    // What is there from the last time is replaced, as typing over a selection does.
    name->selectAll();
    // keyClicks knows only ASCII keys; these events carry the text.
    for (const QChar character : what)
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(character), Qt::NoModifier);
    return name;
}

QPushButton *dialogButton(QFileDialog &dialog, QDialogButtonBox::StandardButton which)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    return buttons ? buttons->button(which) : nullptr;
}

// Waits, within a bound, until the completions are shown, then presses the key in them.
void pressInCompletions(QFileDialog &dialog, Qt::Key key)
{
    auto *timer = new QTimer;
    int left = 500;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &dialog, key, left]() mutable {
        QAbstractItemView *completions = shownCompletions(dialog);
        if (!completions && --left > 0)
            return;
        timer->deleteLater();
        timer->stop();
        if (!completions) {
            qWarning("no completions were shown");
            dialog.reject();
            return;
        }
        QTest::keyClick(completions, key);
        // Escape only closes the list; a second one closes the dialog.
        if (key == Qt::Key_Escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    timer->start(20);
}

// Records what popup, if any, is still open as the watched window goes.
class PopupAtHide : public QObject {
public:
    QString popup = QStringLiteral("<not hidden>");

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType())
            popup = widgetName(QApplication::activePopupWidget());
        return false;
    }
};

}  // namespace

class PickerKeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(documents_.isValid());
        for (const QString &name : documentNames) {
            QFile file(QDir(documents_.path()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("PK") == 2);
        }
        // The dialog opens in the current folder, so a beginning of a name is enough.
        QVERIFY(QDir::setCurrent(documents_.path()));
    }

    void givesTheKeyboardBackHoweverClosed_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("picked");
        QTest::newRow("Return in the completions") << "return-in-completions" << true;
        QTest::newRow("Escape in the completions, then Escape") << "escape-in-completions" << false;
        QTest::newRow("Return in the name field") << "return-in-field" << true;
        QTest::newRow("the open button") << "open-button" << true;
        QTest::newRow("the cancel button") << "cancel-button" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("closing the window") << "close" << false;
    }
    void givesTheKeyboardBackHoweverClosed()
    {
        QFETCH(QString, closing);
        QFETCH(bool, picked);

        QWidget owner;
        owner.setWindowTitle(applicationTitle);
        auto *layout = new QVBoxLayout(&owner);
        auto *before = new QPushButton(QStringLiteral("Отправить"), &owner);
        auto *attach = new QPushButton(QStringLiteral("Прикрепить файл"), &owner);
        attach->setObjectName(QStringLiteral("attach"));
        layout->addWidget(before);
        layout->addWidget(attach);
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        attach->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), attach);

        const QString name = documentNames.first();
        PopupAtHide popupAtHide;
        whenDialogShown([&](QFileDialog &dialog) {
            dialog.installEventFilter(&popupAtHide);
            if (closing == "return-in-completions" || closing == "escape-in-completions") {
                // The whole name: the list still offers it, the one name that fits.
                typeName(dialog, name);
                pressInCompletions(dialog, closing == "escape-in-completions" ? Qt::Key_Escape
                                                                            : Qt::Key_Return);
            } else if (closing == "return-in-field") {
                QLineEdit *field = typeName(dialog, name);
                // The whole name leaves no list open; Return goes to the field.
                for (QCompleter *completer : dialog.findChildren<QCompleter *>())
                    completer->popup()->hide();
                QTest::keyClick(field, Qt::Key_Return);
            } else if (closing == "open-button") {
                typeName(dialog, name);
                QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Open), Qt::LeftButton);
            } else if (closing == "cancel-button") {
                QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
            } else if (closing == "escape") {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.close();
            }
        });
        QtDesktopServices desktop(applicationTitle);
        const std::optional<QString> file = desktop.pickFile(attach);

        QCOMPARE(popupAtHide.popup, QStringLiteral("<none>"));
        QCOMPARE(file.has_value(), picked);
        if (picked)
            QCOMPARE(*file, QDir(documents_.path()).filePath(name));
        QVERIFY2(!QApplication::activePopupWidget(),
                 qPrintable("left open: " + widgetName(QApplication::activePopupWidget())));
        QTRY_VERIFY2(QApplication::activeWindow() == &owner,
                     qPrintable("active: " + widgetName(QApplication::activeWindow())));
        QTRY_VERIFY2(QApplication::focusWidget() == attach,
                     qPrintable("focus on: " + widgetName(QApplication::focusWidget())));
        // And the keyboard works: Tab moves the focus on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), before);
    }

private:
    QTemporaryDir documents_;
};

QTEST_MAIN(PickerKeyboardTest)
#include "tst_picker_keyboard.moc"
