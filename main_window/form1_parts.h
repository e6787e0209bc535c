#pragma once

#include "form_controls.h"

// The main window's controls that its handlers work with, found by name once,
// when the handlers are bound: a name the layout lacks stops the start.
struct Form1Parts {
    explicit Form1Parts(FormControls &controls);

    // The header icons, each a picture at rest and a lit one.
    Control Image2, Image3, Image6, Image7, Image8, Image23;
    // The hover and selection bars, and the heading.
    Control Image9, Image10, Label13;
    // The content area: topic 1's picture, the backdrop, the text area, the
    // contacts and the join form.
    Control Image4, Image5, Memo1, Panel1, Panel2;
    // The join form's fields.
    Control Edit1, Edit2, Edit3, Memo2;
};
