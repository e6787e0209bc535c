#include "unit1.h"

#include "desktop_services.h"
#include "unit4.h"

void TForm1::SpeedButton14Click()
{
    if (!form4_)
        return;
    form4_->controls().setCaption("Label0", state_.ProgramDir);
    services_.showModal(*form4_);
}
