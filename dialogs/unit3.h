#pragma once

#include "secondary_window.h"

// The sender address dialog: asks for the reader's own e-mail address before
// the mail provider's site is opened. Label6 reads "YES" once the reader has
// pressed the send button, and stays empty when the reader gave up.
class TForm3 : public SecondaryWindow {
public:
    explicit TForm3(DesktopServices &services);

private:
    void SpeedButton1Click();
};
