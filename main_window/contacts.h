#pragma once

#include <cstddef>

class DesktopServices;
class SenderAddress;

// The contacts panel's buttons: three persons, each with an e-mail and a site
// button. Shown over the backdrop, the panel is no topic: the bars hide while
// it is up.
class ContactsPanel {
public:
    ContactsPanel(DesktopServices &services, SenderAddress &sender);

    void ContactMailClick(std::size_t contact);  // write through the provider's site
    void ContactSiteClick(std::size_t contact);  // open the person's site

private:
    DesktopServices &services_;
    SenderAddress &sender_;
};
