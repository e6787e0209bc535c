#pragma once

#include "control_spec.h"

#include <vector>

// The main window's controls in creation order.
std::vector<ControlSpec> form1Layout();

// The contacts panel's buttons, per contact.
QString contactMailButton(int contact);
QString contactSiteButton(int contact);
