#pragma once

#include <QObject>

// While it exists, the user's input to any window of the program is eaten
// on arrival: it is neither delivered nor kept for later. Painting, timers and
// everything else go on as usual.
class UserInputBlocker : public QObject {
public:
    UserInputBlocker();
    ~UserInputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
