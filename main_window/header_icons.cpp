#include "unit1.h"

#include "unit2.h"
#include "desktop_services.h"

// Each header icon is a rest and a lit picture at one spot; exactly one shows.

void TForm1::Image2MouseMove()
{
    controls_->hide("Image2");
    controls_->show("Image3");
}

void TForm1::Image6MouseMove()
{
    controls_->hide("Image6");
    controls_->show("Image7");
}

void TForm1::Image8MouseMove()
{
    controls_->hide("Image8");
    controls_->show("Image23");
}

void TForm1::Label0MouseMove()
{
    controls_->hide("Image23");
    controls_->show("Image8");
}

void TForm1::Image3Click()
{
    close();
}

void TForm1::Image23Click()
{
    if (form2_)
        services_.showModal(*form2_);
}
