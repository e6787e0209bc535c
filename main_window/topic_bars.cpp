#include "topic_bars.h"

#include "form1_parts.h"
#include "unit1_state.h"

#include <QWidget>

TopicBars::TopicBars(const Form1Parts &parts, Unit1State &state) : parts_(parts), state_(state)
{
}

void TopicBars::moveBar(const Control &bar, TopicNumber topic)
{
    // A number outside the menu has no bar top, so the bar stays where it was.
    if (const std::optional<int> top = TopicTable::barTop(topic))
        bar.setTop(*top);
}

void TopicBars::showHoverBar(bool shown)
{
    state_.HoverBarShown = shown;
    parts_.Image9.setShown(shown);
}

void TopicBars::showSelectionBar(bool shown)
{
    state_.SelectionBarShown = shown;
    parts_.Image10.setShown(shown);
}

void TopicBars::MenuBarMouseMove(TopicNumber topic)
{
    moveBar(parts_.Image9, topic);
    showHoverBar(true);
    state_.HoverTopic = topic;
}

void TopicBars::MenuCaptionMouseMove(TopicNumber topic)
{
    moveBar(parts_.Image9, topic);
    state_.HoverTopic = topic;
    ShowHoverTitle();
}

void TopicBars::Image9MouseMove()
{
    ShowHoverTitle();
}

void TopicBars::Image10MouseMove()
{
    moveBar(parts_.Image9, state_.CurrentTopic);
}

void TopicBars::ShowHoverTitle()
{
    // For any other number title() gives an empty text, which would blank the heading.
    if (TopicTable::isTopic(state_.HoverTopic))
        parts_.Label13.setCaption(TopicTable::title(state_.HoverTopic));
}

void TopicBars::placeAt(TopicNumber topic)
{
    const QPoint place(TopicTable::BarLeft, TopicTable::barTop(topic).value_or(0));
    parts_.Image9.widget()->move(place);
    parts_.Image10.widget()->move(place);
    parts_.Label13.setCaption(TopicTable::title(topic));
}

void TopicBars::markCurrent()
{
    moveBar(parts_.Image10, state_.CurrentTopic);
}

void TopicBars::showSelection()
{
    showSelectionBar(true);
    parts_.Label13.setCaption(TopicTable::title(state_.CurrentTopic));
}

void TopicBars::hideBars()
{
    showHoverBar(false);
    showSelectionBar(false);
}

void TopicBars::showContactsTitle()
{
    parts_.Label13.setCaption(QString::fromUtf8(ContactsTitle));
}

void TopicBars::rest()
{
    // HoverTopic keeps its last value here: only the bar and the heading return to the topic on
    // display.
    if (!state_.ContactsUp()) {
        moveBar(parts_.Image9, state_.CurrentTopic);
        parts_.Label13.setCaption(TopicTable::title(state_.CurrentTopic));
    } else {
        showHoverBar(false);
        showContactsTitle();
    }
}
