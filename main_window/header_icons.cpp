/*
 * Lights a header icon by swapping its resting picture for the lit one at the same spot, and
 * answers clicks on the lit exit and history icons.
 */
#include "header_icons.h"

#include "desktop_services.h"
#include "form1_parts.h"
#include "unit2.h"

#include <utility>

namespace {

void showInstead(const Control &hidden, const Control &shown)
{
    hidden.hide();
    shown.show();
}

}  // namespace

HeaderIcons::HeaderIcons(QWidget &form, DesktopServices &services, const Form1Parts &parts)
    : form_(form), services_(services), parts_(parts), form2_(std::make_unique<TForm2>(services))
{
}

HeaderIcons::~HeaderIcons() = default;

void HeaderIcons::Image2MouseMove()
{
    showInstead(parts_.Image2, parts_.Image3);
}

void HeaderIcons::Image6MouseMove()
{
    showInstead(parts_.Image6, parts_.Image7);
}

void HeaderIcons::Image8MouseMove()
{
    showInstead(parts_.Image8, parts_.Image23);
}

// Puts out the history icon alone; rest() covers all three.
void HeaderIcons::Label0MouseMove()
{
    showInstead(parts_.Image23, parts_.Image8);
}

void HeaderIcons::Image3Click()
{
    form_.close();
}

// The window is made once with HeaderIcons, so each click shows the same one again.
void HeaderIcons::Image23Click()
{
    services_.showModal(*form2_);
}

// Resets every pair without checking which is lit.
void HeaderIcons::rest()
{
    for (const auto &[atRest, lit] : {std::pair{parts_.Image2, parts_.Image3}, {parts_.Image6, parts_.Image7},
                                      {parts_.Image8, parts_.Image23}})
        showInstead(lit, atRest);
}
