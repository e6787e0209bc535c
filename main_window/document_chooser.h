#pragma once

#include <memory>

class DesktopServices;
class QWidget;
class TForm4;
struct Unit1State;

// The button that opens the chooser of the group's documents, and the chooser.
class DocumentChooser {
public:
    // Makes the chooser.
    DocumentChooser(QWidget &form, DesktopServices &services, const Unit1State &state);
    ~DocumentChooser();

    TForm4 &chooser() { return *form4_; }

    void SpeedButton14Click();  // open the chooser

private:
    QWidget &form_;
    DesktopServices &services_;
    const Unit1State &state_;
    std::unique_ptr<TForm4> form4_;
};
