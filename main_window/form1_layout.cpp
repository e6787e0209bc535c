#include "form1_layout.h"

#include "form1_texts.h"
#include "group_data.h"
#include "topic_table.h"
#include "colour_names.h"
#include "picture_places.h"
#include "picture_words.h"

#include <array>

namespace {

using enum ControlKind;
using namespace PicturePlaces;
using namespace Form1Texts;

// Gives a corner alone and leaves the size members at Geometry's defaults, for places known only
// as a point.
Geometry at(QPoint place)
{
    return {place.x(), place.y()};
}

// Takes width and height rather than right and bottom: QRect counts its last pixel in, so a
// rectangle at x 10 and 100 wide has a right of 109, not 110.
Geometry at(const QRect &place)
{
    return {place.x(), place.y(), place.width(), place.height()};
}

// The leading colon makes this a Qt resource path: asset("mail.bmp") gives ":/assets/mail.bmp",
// read from the resources and not from a file beside the program. Whether the picture exists is
// not checked here.
QString asset(const char *name)
{
    return QStringLiteral(":/assets/") + QLatin1String(name);
}

// Per contact: its name label, e-mail button and site button, with their tops and widths.
struct ContactBlock {
    const char *nameLabel;
    // Tops are measured inside Panel1, the parent of all three controls, not from the window's
    // edge.
    int nameTop;
    const char *mailButton;
    // Widths are set by hand, not measured from the caption, so a longer address or site
    // description in Contacts may need a wider button here.
    int mailTop, mailWidth;
    const char *siteButton;
    int siteTop, siteWidth;
};
// Row i serves Contacts[i], so the two arrays must be reordered together. A row too few would
// still compile, with null names and zero sizes in the gap. Buttons are 34 high: in the first row
// the mail button at 26 ends at 60, just above the site button at 61.
constexpr std::array<ContactBlock, ContactCount> ContactBlocks = {{
    {"Label15", 6, "SpeedButton1", 26, 385, "SpeedButton3", 61, 441},
    {"Label16", 94, "SpeedButton2", 114, 438, "SpeedButton5", 149, 537},
    {"Label17", 188, "SpeedButton4", 210, 425, "SpeedButton6", 248, 596},
}};

void addMenu(std::vector<ControlSpec> &layout, bool bars)
{
    for (TopicNumber k = TopicTable::First; k <= TopicTable::Last; ++k) {
        const int top = *TopicTable::barTop(k);
        if (bars) {
            layout.push_back({.name = TopicTable::barName(k),
                              .role = "topic bar: a topic's orange bar in the menu, under its caption",
                              .kind = Picture, .place = {TopicTable::BarLeft, top}, .picture = asset("bar_orange.bmp"),
                              .pointer = Pointer::Hand, .spoken = TopicTable::title(k), .decorative = true});
        } else {
            layout.push_back({.name = TopicTable::captionName(k),
                              .role = "topic caption: a topic's caption in the menu, over its bar",
                              .kind = Label, .place = {18, top + 2, -1, 19},
                              .caption = TopicTable::menuCaption(k), .font = tnrBold(16, Colour::Olive),
                              .pointer = Pointer::Hand});
        }
    }
}

// Appends three specs a person, all children of Panel1, whose spec must already be in the list.
void addContacts(std::vector<ControlSpec> &layout)
{
    for (std::size_t i = 0; i < Contacts.size(); ++i) {
        const ContactBlock &block = ContactBlocks[i];
        const Contact &contact = Contacts[i];
        layout.push_back({.name = block.nameLabel, .role = "contact name: a person's name over their two buttons",
                          .kind = Label, .place = {16, block.nameTop},
                          .parent = "Panel1", .caption = contact.name, .font = tnrBold(19, Colour::Navy)});
        // The caption gives the address but not whose it is, so the description adds the person's
        // name for a screen reader.
        layout.push_back({.name = block.mailButton,
                          .role = "contact mail button: a click opens a mail site to write to the person",
                          .kind = FlatButton, .place = {16, block.mailTop, block.mailWidth, 34},
                          .parent = "Panel1", .caption = MailButtonPrefix + contact.mail,
                          .picture = asset("mail.bmp"), .font = tnrBold(21, Colour::Blue), .pointer = Pointer::Hand,
                          .described = contact.name});
        // The caption shows the site's description; the address itself is read from Contacts by
        // ContactsPanel::ContactSiteClick.
        layout.push_back({.name = block.siteButton, .role = "contact site button: a click opens the person's site",
                          .kind = FlatButton, .place = {16, block.siteTop, block.siteWidth, 34},
                          .parent = "Panel1", .caption = SiteButtonPrefix + contact.siteDescription,
                          .picture = asset("site.bmp"), .font = tnrBold(21, Colour::Blue), .pointer = Pointer::Hand,
                          .described = contact.name});
    }
}

}  // namespace

// The name is looked up because the numbers follow no simple rule: contact 2 has SpeedButton4 for
// mail and SpeedButton6 for the site. The index is the one ContactMailClick takes; at() throws
// std::out_of_range for 3 or more.
QString contactMailButton(std::size_t contact)
{
    return QString::fromLatin1(ContactBlocks.at(contact).mailButton);
}

// Same index and range check as contactMailButton: contact 1 gives SpeedButton5.
QString contactSiteButton(std::size_t contact)
{
    return QString::fromLatin1(ContactBlocks.at(contact).siteButton);
}

std::vector<ControlSpec> form1Layout()
{
    // The backdrops, the bars and the header icons' pictures only adorn: a
    // screen reader meets the menu's list and the icons' keyboard stops.
    std::vector<ControlSpec> layout = {
        {.name = "Image1", .role = "window backdrop: the picture the whole window is drawn on",
         .kind = Picture, .place = {0, 0}, .picture = asset("background.bmp"), .pointer = Pointer::Cross,
         .spoken = BackgroundSpoken, .decorative = true},
        {.name = "Image2", .role = "exit icon: the exit icon at rest; the pointer over it lights it",
         .kind = Picture, .place = at(ExitIcon), .picture = asset("exit_rest.bmp"),
         .pointer = Pointer::Hand, .hint = ExitHint, .decorative = true},
        {.name = "Image3", .role = "lit exit icon: the exit icon under the pointer; a click ends the program",
         .kind = Picture, .place = at(ExitIcon), .picture = asset("exit_lit.bmp"),
         .pointer = Pointer::Hand, .hint = ExitHint, .shown = false, .decorative = true},
        {.name = "Label0", .role = "menu heading: the menu's title over the topics",
         .kind = Label, .place = {14, 84, 150, 24}, .caption = MenuCaption,
         .font = tnrBold(21, Colour::Purple), .pointer = Pointer::Cross},
        {.name = "Image6", .role = "contacts icon: the contacts icon at rest; the pointer over it lights it",
         .kind = Picture, .place = at(ContactsIconAtRest), .picture = asset("contacts_rest.bmp"),
         .pointer = Pointer::SizeAll, .spoken = ContactsHint, .decorative = true},
        {.name = "Image7", .role = "lit contacts icon: the contacts icon under the pointer; a click shows the contacts",
         .kind = Picture, .place = at(ContactsIconLit), .picture = asset("contacts_lit.bmp"),
         .pointer = Pointer::Hand, .hint = ContactsHint, .shown = false, .decorative = true},
    };
    addMenu(layout, true);
    layout.insert(layout.end(), {
        // Both bars start at spots never seen; the window's creation puts them on the first topic.
        {.name = "Image9", .role = "hover bar: the yellow bar under the topic pointed at",
         .kind = Picture, .place = {420, 54}, .picture = asset("bar_yellow.bmp"), .pointer = Pointer::Hand,
         .spoken = HoverBarSpoken, .decorative = true},
        {.name = "Image10", .role = "selection bar: the green bar under the topic shown",
         .kind = Picture, .place = {580, 54}, .picture = asset("bar_green.bmp"), .pointer = Pointer::Hand,
         .spoken = SelectionBarSpoken, .decorative = true},
        {.name = "Label13", .role = "heading: the title of what the content area shows",
         .kind = Label, .place = {188, 50}, .font = tnrBold(21, Colour::Yellow), .pointer = Pointer::Cross},
    });
    addMenu(layout, false);
    layout.insert(layout.end(), {
        {.name = "Label14", .role = "window heading: the program's and the group's name along the top",
         .kind = Label, .place = {68, 8, 740, 24}, .caption = WindowHeading,
         .font = tnrBold(21, Colour::Blue), .pointer = Pointer::Cross},
        {.name = "Image5", .role = "form backdrop: the picture behind the join form and the contacts",
         .kind = Picture, .place = at(FormBackdrop), .picture = asset("backdrop.bmp"),
         .pointer = Pointer::Cross, .shown = false, .spoken = BackdropSpoken, .decorative = true},
        {.name = "Image8", .role = "history icon: the history icon at rest; the pointer over it lights it",
         .kind = Picture, .place = at(HistoryIcon), .picture = asset("history_rest.bmp"), .pointer = Pointer::Hand,
         .spoken = HistoryHint, .decorative = true},
        {.name = "Image23", .role = "lit history icon: the history icon under the pointer; a click opens the history",
         .kind = Picture, .place = at(HistoryIcon), .picture = asset("history_lit.bmp"),
         .pointer = Pointer::Hand, .hint = HistoryHint, .shown = false, .decorative = true},
        {.name = "Image4", .role = "aims picture: the picture topic, the group's aims in a picture",
         .kind = Picture, .place = {320, 116}, .picture = asset("topic1_aims.bmp"), .pointer = Pointer::Cross,
         .spoken = TopicTable::title(TopicTable::PictureTopic), .described = PictureWords::aimsDescription()},
        {.name = "SpeedButton14", .role = "chooser button: opens the document chooser",
         .kind = FlatButton, .place = {16, 50, 153, 22}, .caption = ChooserCaption,
         .font = tnr(19, Colour::Aqua), .pointer = Pointer::Hand},
        {.name = "Memo1", .role = "topic text: the text area that shows a text topic",
         .kind = Memo, .place = {184, 92, 681, 341}, .font = tnr(19), .pointer = Pointer::Cross,
         .shown = false, .scrollBars = ScrollBars::Vertical, .spoken = TopicTextSpoken},

        // The join form.
        {.name = "Panel2", .role = "join form: the panel of the form to apply to join the group",
         .kind = Panel, .place = at(FormPanel), .pointer = Pointer::Cross, .shown = false,
         .spoken = TopicTable::title(TopicTable::JoinTopic)},
        {.name = "Label18", .role = "name label: names the name field",
         .kind = Label, .place = {120, 20}, .parent = "Panel2", .caption = NameLabel,
         .font = tnrBold(19, Colour::Teal)},
        {.name = "Label19", .role = "e-mail label: names the e-mail field",
         .kind = Label, .place = {120, 50}, .parent = "Panel2", .caption = EmailLabel,
         .font = tnrBold(19, Colour::Blue)},
        {.name = "Label20", .role = "region label: names the region field",
         .kind = Label, .place = {120, 80}, .parent = "Panel2", .caption = RegionLabel,
         .font = tnrBold(19, Colour::Teal)},
        {.name = "SpeedButton7", .role = "mail program button: hands the application to the reader's mail program",
         .kind = FlatButton, .place = {200, 244, 154, 33}, .parent = "Panel2",
         .caption = SendByMailProgramCaption, .font = tnrBold(16, Colour::Grey), .pointer = Pointer::Drag,
         .hint = SendByMailProgramHint},
        {.name = "Label21", .role = "message label: names the message field",
         .kind = Label, .place = {16, 112}, .parent = "Panel2", .caption = MessageLabel,
         .font = tnrBold(16, Colour::Grey)},
        {.name = "SpeedButton8", .role = "attach button: picks a file to send with the application",
         .kind = FlatButton, .place = {16, 244, 177, 33}, .parent = "Panel2",
         .caption = AttachCaption, .picture = asset("attach.bmp"), .font = tnrBold(16, Colour::Grey),
         .pointer = Pointer::Drag, .hint = AttachHint},
        {.name = "Image24", .role = "photo: the photograph on the join form",
         .kind = Picture, .place = {14, 8}, .parent = "Panel2", .picture = asset("photo.bmp"),
         .spoken = PhotoSpoken},
        {.name = "SpeedButton10", .role = "mail site button: opens the reader's mail site, the group's address copied",
         .kind = FlatButton, .place = {360, 244, 244, 33}, .parent = "Panel2",
         .caption = SendByPostCaption, .picture = asset("mail.bmp"), .font = tnrBold(16, Colour::Blue),
         .pointer = Pointer::Hand, .hint = SendByPostHint},
        {.name = "Label22", .role = "required mark: the red star by the e-mail field",
         .kind = Label, .place = {212, 48}, .parent = "Panel2", .caption = "*",
         .font = tnr(32, Colour::Red)},
        {.name = "Edit1", .role = "name field: the reader's name, not required",
         .kind = Edit, .place = {240, 16, 364, 27}, .parent = "Panel2", .font = tnrBold(16),
         .pointer = Pointer::IBeam, .hint = NameHint, .tabOrder = 0, .label = "Label18"},
        {.name = "Edit2", .role = "e-mail field: the reader's address, required",
         .kind = Edit, .place = {240, 48, 364, 27}, .parent = "Panel2", .font = tnrBold(16),
         .pointer = Pointer::IBeam, .hint = EmailHint, .tabOrder = 1, .label = "Label19"},
        {.name = "Edit3", .role = "region field: the reader's region, not required",
         .kind = Edit, .place = {240, 80, 364, 27}, .parent = "Panel2", .font = tnrBold(16),
         .pointer = Pointer::IBeam, .hint = RegionHint, .tabOrder = 2, .label = "Label20"},
        {.name = "Memo2", .role = "message field: the application's text, the greeting first",
         .kind = Memo, .place = {16, 128, 588, 105}, .parent = "Panel2", .font = tnr(13),
         .pointer = Pointer::IBeam, .hint = MessageHint, .tabOrder = 3, .label = "Label21"},

        // The contacts.
        {.name = "Panel1", .role = "contacts: the panel of the three persons to turn to",
         .kind = Panel, .place = at(FormPanel), .pointer = Pointer::Cross, .shown = false,
         .spoken = QString::fromUtf8(ContactsTitle)},
    });
    addContacts(layout);
    return layout;
}
