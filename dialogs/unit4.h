#pragma once

#include "secondary_window.h"

// The document chooser: lists the group's documents by title and hands the
// chosen one to the desktop. Label0 carries the program folder in.
class TForm4 : public SecondaryWindow {
public:
    explicit TForm4(DesktopServices &services);

    const Control Label0;  // carries the program folder in

    // Whether the next showing is for a reader who works by keyboard: the
    // focus on the first item then shows at once, as after a Tab.
    void setOpenedByKeyboard(bool byKeyboard) { openedByKeyboard_ = byKeyboard; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void SpeedButton1Click();

    const Control list_;  // RadioGroup1
    bool openedByKeyboard_ = false;
};
