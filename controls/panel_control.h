#pragma once

#include <QWidget>

// A white panel framed by a lowered outer and a raised inner bevel, one pixel each.
class PanelControl : public QWidget {
    Q_OBJECT

public:
    explicit PanelControl(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
