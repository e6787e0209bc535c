#pragma once

#include "secondary_window.h"

// The sender address dialog: asks for the reader's own e-mail address before
// the mail provider's site is opened. Label6 reads "YES" once the reader has
// pressed the send button, and stays empty when the reader gave up.
class TForm3 : public SecondaryWindow {
public:
    explicit TForm3(DesktopServices &services);

    // What the main window hands in and reads back.
    const Control Edit1;   // the reader's address
    const Control Label5;  // the recipient's address, shown
    const Control Label6;  // the flag

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void SpeedButton1Click();

    const Control Label3;  // names the recipient's address
};
