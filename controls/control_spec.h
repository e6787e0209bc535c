#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <optional>

// One row of a window's layout table: what a control is, where it sits and
// how it looks. A window lists its controls in creation order and hands the
// table to its FormControls (form_controls.h), which builds them; the table
// is also the window's glossary, each row giving its control's role.

enum class ControlKind {
    Picture,     // a bitmap at its natural size
    Label,       // transparent text; sized to its text unless a size is given
    FlatButton,  // a flat button, optionally with a picture left of its caption
    Edit,        // a single-line text field
    Memo,        // a multi-line text field
    Panel,       // a white panel with a raised inner and a lowered outer bevel
    RadioGroup,  // a captioned frame with one column of radio buttons
};

enum class Pointer { Inherit, Arrow, Cross, Hand, SizeAll, IBeam, Drag };

// The family of every font in the layout tables.
inline constexpr const char *LayoutFontFamily = "Times New Roman";

struct FontSpec {
    int pixelSize = 0;  // character height in pixels; 0 keeps the window's font
    bool bold = false;
    std::optional<QRgb> colour;
    const char *family = LayoutFontFamily;
};

// Times New Roman of the given character height.
constexpr FontSpec tnr(int pixelSize, std::optional<QRgb> colour = std::nullopt, bool bold = false)
{
    return FontSpec{pixelSize, bold, colour};
}
constexpr FontSpec tnrBold(int pixelSize, std::optional<QRgb> colour = std::nullopt)
{
    return FontSpec{pixelSize, true, colour};
}

struct Geometry {
    int left = 0;
    int top = 0;
    int width = -1;   // -1: follows the content
    int height = -1;  // -1: follows the content
};

enum class ScrollBars { None, Vertical };

struct ControlSpec {
    QString name;
    // What the control is, in plain words: a short name, then after a colon
    // what it does ("hover bar: the yellow bar under the topic pointed at").
    // The rows' roles are the window's glossary, for a reader of the table
    // and for the tests' failure messages; the program itself never reads it.
    const char *role = "";
    ControlKind kind;
    Geometry place;
    QString parent = {};   // a panel's name; empty for the window itself
    QString caption = {};
    QString picture = {};  // resource path of the bitmap (or a button's glyph)
    FontSpec font = {};
    Pointer pointer = Pointer::Inherit;
    QString hint = {};     // shown as a tooltip
    bool shown = true;
    int tabOrder = -1;
    ScrollBars scrollBars = ScrollBars::None;
    QString spoken = {};   // what a screen reader calls it; by default its label's caption, its hint, or its caption
    QString described = {};  // what a screen reader tells of it after its name; by default its hint
    QString label = {};    // a field's label (an earlier row), which names it
    QStringList items = {};  // a radio group's items, top to bottom
    bool decorative = false;  // only adorns the window: a screen reader never meets it (form_accessible.h)
};
