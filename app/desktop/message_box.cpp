#include "message_box.h"

#include "line_breaks.h"

#include <QApplication>
#include <QScreen>
#include <QShowEvent>

namespace {

// Qt centres a dialog on its transient parent when it has one; the program's
// boxes belong to no window and sit in the middle of the screen.
class ScreenCentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);  // lays the box out and places it
        if (event->spontaneous())
            return;
        QScreen *target = QGuiApplication::primaryScreen();
        if (QWidget *active = QApplication::activeWindow(); active && active->screen())
            target = active->screen();
        if (!target)
            return;
        const QRect area = target->availableGeometry();
        const QSize size = frameGeometry().size();
        move(area.x() + (area.width() - size.width()) / 2,
             area.y() + (area.height() - size.height()) / 2);
    }
};

}  // namespace

void showMessageBox(const QString &caption, QMessageBox::Icon icon, const QString &text)
{
    ScreenCentredBox box(icon, caption, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(text));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
