#pragma once

#include "font_warm_up.h"

#include <QApplication>
#include <optional>

class DesktopServices;

// The application object. Handlers report their failures themselves; anything
// unforeseen that is thrown from one still reaches the error report instead of
// ending the program. The font database fills on another core from the start.
class LivoradaApplication : public QApplication {
public:
    LivoradaApplication(int &argc, char **argv);

    void setErrorReport(DesktopServices *services) { services_ = services; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    DesktopServices *services_ = nullptr;
    std::optional<FontWarmUp> fonts_;
};
