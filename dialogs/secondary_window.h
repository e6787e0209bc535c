#pragma once

#include "form_controls.h"

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <memory>

class DesktopServices;
class QScreen;

// How a secondary window is framed and placed on the screen.
struct WindowFrame {
    QString name;
    QString caption;
    QPoint place;      // the window's top-left corner, from its monitor's
    QSize clientSize;  // fixed: the window is neither resized nor maximised
    bool minimizeButton;
    QString icon;      // resource path; empty for the program's icon
};

// A window shown modally from the main window: created once at start, hidden
// between showings, its controls built from a layout table when first asked
// for (at the latest when the window first shows).
class SecondaryWindow : public QDialog {
public:
    SecondaryWindow(DesktopServices &services, const WindowFrame &frame, std::span<const ControlSpec> layout);
    ~SecondaryWindow() override;

    FormControls &controls() { return *controls_; }
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;

    DesktopServices &services_;

private:
    const QScreen *ownersMonitor() const;

    std::unique_ptr<FormControls> controls_;
    QPoint place_;
    QString icon_;  // given at the first showing
};
