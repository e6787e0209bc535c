#include "document_chooser.h"

#include "desktop_services.h"
#include "unit1_state.h"
#include "unit4.h"

DocumentChooser::DocumentChooser(QWidget &form, DesktopServices &services, const Unit1State &state)
    : form_(form), services_(services), state_(state), form4_(std::make_unique<TForm4>(services))
{
}

DocumentChooser::~DocumentChooser() = default;

void DocumentChooser::SpeedButton14Click()
{
    form4_->Label0.setCaption(state_.ProgramDir);
    // A reader who works this window by keyboard (Tab has been used) sees the
    // chooser's focus at once; opened by the mouse alone, it shows none.
    form4_->setOpenedByKeyboard(form_.testAttribute(Qt::WA_KeyboardFocusChange));
    services_.showModal(*form4_);
}
