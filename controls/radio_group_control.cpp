#include "radio_group_control.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroupControl::RadioGroupControl(QWidget *parent)
    : QGroupBox(parent), group_(new QButtonGroup(this))
{
    new QVBoxLayout(this);
}

void RadioGroupControl::setItems(const QStringList &items)
{
    for (QRadioButton *button : items_)
        delete button;
    items_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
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
    return items_.value(index);
}
