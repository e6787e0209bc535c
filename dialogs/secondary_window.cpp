#include "secondary_window.h"

#include <QIcon>

SecondaryWindow::SecondaryWindow(DesktopServices &services, const WindowFrame &frame,
                                 std::span<const ControlSpec> layout)
    : QDialog(nullptr), services_(services), place_(frame.place)
{
    setObjectName(frame.name);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (frame.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(frame.caption);
    if (!frame.icon.isEmpty())
        setWindowIcon(QIcon(frame.icon));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    if (frame.resizable)
        resize(frame.clientSize);
    else
        setFixedSize(frame.clientSize);
    setSizeGripEnabled(false);
    controls_ = std::make_unique<FormControls>(this, layout);
}

SecondaryWindow::~SecondaryWindow() = default;

void SecondaryWindow::showEvent(QShowEvent *event)
{
    // Every showing puts the window at its own place, not centred over the main window.
    move(place_);
    QDialog::showEvent(event);
}
