#include "unit1.h"

#include "desktop_services.h"
#include "unit2.h"

namespace {

// Each header icon is a rest and a lit picture at one spot; exactly one shows.
void showInstead(const Control &hidden, const Control &shown)
{
    hidden.hide();
    shown.show();
}

}  // namespace

void TForm1::Image2MouseMove()
{
    showInstead(parts_.Image2, parts_.Image3);
}

void TForm1::Image6MouseMove()
{
    showInstead(parts_.Image6, parts_.Image7);
}

void TForm1::Image8MouseMove()
{
    showInstead(parts_.Image8, parts_.Image23);
}

void TForm1::Label0MouseMove()
{
    showInstead(parts_.Image23, parts_.Image8);
}

void TForm1::Image3Click()
{
    close();
}

void TForm1::Image23Click()
{
    services_.showModal(*form2_);
}
