#include "unit1.h"

#include "desktop_services.h"
#include "unit4.h"

void TForm1::SpeedButton14Click()
{
    form4_->Label0.setCaption(state_.ProgramDir);
    services_.showModal(*form4_);
}
