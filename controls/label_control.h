#pragma once

#include <QLabel>

// Transparent plain text. Without a width of its own it is as wide as its
// text, and grows or shrinks with every new caption.
class LabelControl : public QLabel {
    Q_OBJECT

public:
    LabelControl(QWidget *parent, int fixedHeight);

    void setCaption(const QString &caption);
    void setFollowsText(bool follows) { followsText_ = follows; }

private:
    bool followsText_ = false;
    int fixedHeight_;
};
