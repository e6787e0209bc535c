#pragma once

#include <memory>

class DesktopServices;
class QWidget;
class TForm2;
struct Form1Parts;

// The icons at the window's head, exit, contacts and history: each a picture
// at rest and a lit one at one spot, exactly one of them showing. The pointer
// over an icon lights it; the contacts' lit icon is the window's to click.
class HeaderIcons {
public:
    // Makes the history window.
    HeaderIcons(QWidget &form, DesktopServices &services, const Form1Parts &parts);
    ~HeaderIcons();

    TForm2 &history() { return *form2_; }

    void Image2MouseMove();  // light the exit icon
    void Image6MouseMove();  // light the contacts icon
    void Image8MouseMove();  // light the history icon
    void Label0MouseMove();  // history icon back to rest
    void Image3Click();      // close the window
    void Image23Click();     // open the history window
    // Every icon back to rest.
    void rest();

private:
    QWidget &form_;
    DesktopServices &services_;
    const Form1Parts &parts_;
    std::unique_ptr<TForm2> form2_;
};
