#include "message_box.h"

#include "centred_box.h"
#include "line_breaks.h"
#include "window_owner.h"

#include <QAbstractButton>

void showMessageBox(const QString &caption, QMessageBox::Icon icon, const QString &text,
                    QWidget *owner)
{
    CentredBox box(icon, caption);
    // The button says "OK" in every language Qt is translated to.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(text));
    // A message box takes the flags of a dialog again when its modality is set.
    box.setWindowModality(Qt::ApplicationModal);
    giveOwner(box, owner);
    box.exec();
}
