#pragma once

#include "topic_table.h"

#include <QString>

class Control;
struct Form1Parts;
struct Unit1State;

// The menu's marks: the yellow hover bar follows the pointer, the green
// selection bar marks the topic on display, and the heading previews the
// title pointed at. What they show is kept in the state and set from it.
class TopicBars {
public:
    TopicBars(const Form1Parts &parts, Unit1State &state);

    void MenuBarMouseMove(TopicNumber topic);
    void MenuCaptionMouseMove(TopicNumber topic);
    void Image9MouseMove();
    void Image10MouseMove();
    // The heading names the topic pointed at.
    void ShowHoverTitle();

    // Both bars on the topic, the heading naming it.
    void placeAt(TopicNumber topic);
    // The selection bar under the topic on display.
    void markCurrent();
    // The selection bar shows, the heading naming the topic on display.
    void showSelection();
    // Neither bar marks a topic (the contacts are no topic).
    void hideBars();
    // The heading while the contacts are shown.
    void showContactsTitle();
    // The pointer left the menu: the hover bar goes back to the topic on
    // display, or stays hidden while no topic is.
    void rest();

private:
    void moveBar(const Control &bar, TopicNumber topic);
    void showHoverBar(bool shown);
    void showSelectionBar(bool shown);

    const Form1Parts &parts_;
    Unit1State &state_;
};
