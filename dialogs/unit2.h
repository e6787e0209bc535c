#pragma once

#include "secondary_window.h"

// The history window: the group's short history told in pictures.
class TForm2 : public SecondaryWindow {
public:
    explicit TForm2(DesktopServices &services);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Image2MouseDown();

    const Control picture_;  // Image2
};
