#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;

// A captioned frame with one column of radio buttons; the chosen item is an
// index from 0, or -1 while nothing is chosen.
class RadioGroupControl : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroupControl(QWidget *parent);

    void setItems(const QStringList &items);
    int itemIndex() const;
    QRadioButton *item(int index) const;
    int count() const { return int(items_.size()); }

private:
    QButtonGroup *group_;
    QList<QRadioButton *> items_;
};
