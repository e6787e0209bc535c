#pragma once

#include "form_controls.h"

// The main window's controls that its handlers work with, found by name once,
// when the handlers are bound: a name the layout lacks stops the start.
struct Form1Parts {
    explicit Form1Parts(FormControls &controls);

    // The header icons: each a picture at rest and a lit one at one spot.
    Control Image2;   // exit icon at rest
    Control Image3;   // exit icon lit: its click closes the window
    Control Image6;   // contacts icon at rest
    Control Image7;   // contacts icon lit: its click shows the contacts
    Control Image8;   // history icon at rest
    Control Image23;  // history icon lit: its click opens the history window
    // The menu's marks and the heading.
    Control Image9;   // hover bar: the yellow bar under the topic pointed at
    Control Image10;  // selection bar: the green bar under the topic on display
    Control Label13;  // heading: the title of the topic pointed at or shown
    // The content area's surfaces, one view at a time.
    Control Image4;  // topic 1's picture
    Control Image5;  // backdrop under the join form and the contacts
    Control Memo1;   // text area: a text topic's file
    Control Panel1;  // contacts panel: three persons' buttons
    Control Panel2;  // join form panel
    // The join form's fields and its attachment button.
    Control Edit1;         // the reader's name
    Control Edit2;         // the reader's e-mail address
    Control Edit3;         // the reader's region
    Control Memo2;         // the message
    Control SpeedButton8;  // attach a file
};
