#pragma once

#include "topic_table.h"

class DesktopServices;
class TopicBars;
struct Form1Parts;
struct Unit1State;

// The content area's surfaces: topic 1's picture, the backdrop, the text
// area, the contacts and the join form, shown as the state's view says.
class ContentArea {
public:
    ContentArea(DesktopServices &services, const Form1Parts &parts, const Unit1State &state, TopicBars &bars);

    // Sets the content area's controls, and the bars, for the view the state holds.
    void showContent();
    // Reads the topic's file into the text area; a file that cannot be read
    // leaves the area empty and goes to the error report.
    bool showTopicText(TopicNumber topic);

private:
    DesktopServices &services_;
    const Form1Parts &parts_;
    const Unit1State &state_;
    TopicBars &bars_;
};
