#include "unit1.h"

#include "desktop_services.h"
#include "unit4.h"

void TForm1::SpeedButton14Click()
{
    form4_->Label0.setCaption(state_.ProgramDir);
    // A reader who works this window by keyboard (Tab has been used) sees the
    // chooser's focus at once; opened by the mouse alone, it shows none.
    form4_->setOpenedByKeyboard(testAttribute(Qt::WA_KeyboardFocusChange));
    services_.showModal(*form4_);
}
