#pragma once

#include "cursor_rest.h"

#include <QApplication>

class DesktopServices;
class FontWarmUp;

// The application object. Handlers report their failures themselves; anything
// unforeseen that is thrown from one still reaches the error report instead of
// ending the program. The font database fills on another core from the start.
// The text cursor rests while the reader leaves the program alone.
class LivoradaApplication : public QApplication {
public:
    LivoradaApplication(int &argc, char **argv, FontWarmUp &fonts);
    ~LivoradaApplication() override;

    void setErrorReport(DesktopServices *services) { services_ = services; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    DesktopServices *services_ = nullptr;
    FontWarmUp &fonts_;
    CursorRest cursorRest_{DesktopCursorRest};
};
