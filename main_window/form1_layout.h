#pragma once

#include "control_spec.h"

#include <cstddef>
#include <vector>

// The main window's controls in creation order.
std::vector<ControlSpec> form1Layout();

// The contacts panel's buttons, per contact.
QString contactMailButton(std::size_t contact);
QString contactSiteButton(std::size_t contact);
