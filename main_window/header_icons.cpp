#include "unit1.h"

#include "desktop_services.h"
#include "unit2.h"

// Each header icon is a rest and a lit picture at one spot; exactly one shows.

void TForm1::Image2MouseMove()
{
    parts_.Image2.hide();
    parts_.Image3.show();
}

void TForm1::Image6MouseMove()
{
    parts_.Image6.hide();
    parts_.Image7.show();
}

void TForm1::Image8MouseMove()
{
    parts_.Image8.hide();
    parts_.Image23.show();
}

void TForm1::Label0MouseMove()
{
    parts_.Image23.hide();
    parts_.Image8.show();
}

void TForm1::Image3Click()
{
    close();
}

void TForm1::Image23Click()
{
    services_.showModal(*form2_);
}
