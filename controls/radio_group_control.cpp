/*
 * Fills a group box with one column of radio buttons and reports the chosen one by its index.
 * setItems gives a button the same number in the button group as in items_, so the id that
 * itemIndex returns can be passed straight to item.
 */
#include "radio_group_control.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// An item that the arrow keys choose as they move to it, as in a list: Qt's
// own only moves the focus while no item is chosen yet.
class ListItemButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Qt's own handling goes first, as it moves the focus; the focus widget read below is then
        // the button the key reached.
        QRadioButton::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (auto *reached = qobject_cast<QRadioButton *>(QApplication::focusWidget());
                reached && reached != this && reached->group() == group())
                reached->setChecked(true);
            break;
        default:
            break;
        }
    }
};

}  // namespace

RadioGroupControl::RadioGroupControl(QWidget *parent)
    : QGroupBox(parent), group_(new QButtonGroup(this))
{
    new QVBoxLayout(this);
}

void RadioGroupControl::setItems(const QStringList &items)
{
    // A deleted button leaves the layout and the button group by itself; only the list has to be
    // emptied by hand.
    for (QRadioButton *button : items_)
        delete button;
    items_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new ListItemButton(items[i], this);
        button->setObjectName(objectName() + "Item" + QString::number(i));
        button->setAccessibleName(items[i]);
        group_->addButton(button, i);
        layout()->addWidget(button);
        items_ << button;
    }
}

int RadioGroupControl::itemIndex() const
{
    return group_->checkedId();
}

QRadioButton *RadioGroupControl::item(int index) const
{
    // An index outside the list, such as -1 for no choice, gives a null pointer.
    return items_.value(index);
}
