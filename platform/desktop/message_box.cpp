#include "message_box.h"

#include "line_breaks.h"

void showMessageBox(const QString &caption, QMessageBox::Icon icon, const QString &text)
{
    // Belonging to no window, the box is centred on the screen, not on a window.
    QMessageBox box(icon, caption, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(text));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
