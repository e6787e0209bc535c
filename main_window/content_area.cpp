#include "content_area.h"

#include "desktop_services.h"
#include "form1_parts.h"
#include "large_blocks.h"
#include "text_area_text.h"
#include "topic_bars.h"
#include "topic_text.h"
#include "unit1_state.h"

#include <QPlainTextEdit>
#include <utility>

ContentArea::ContentArea(DesktopServices &services, const Form1Parts &parts, const Unit1State &state,
                         TopicBars &bars)
    : services_(services), parts_(parts), state_(state), bars_(bars)
{
}

// The one place the content area is switched. The controls go in one order
// for every view, so that a text field losing the focus as it hides hands it
// on the same way whatever came before.
void ContentArea::showContent()
{
    const ContentView view = state_.View;
    if (view == ContentView::ContactList)
        bars_.hideBars();
    const std::pair<const Control &, bool> surfaces[] = {
        {parts_.Image4, view == ContentView::TopicPicture},
        {parts_.Image5, view == ContentView::JoinForm || view == ContentView::ContactList},
        {parts_.Memo1, view == ContentView::TopicText},
        {parts_.Panel1, state_.PanelUp() == ContentView::ContactList},
        {parts_.Panel2, state_.PanelUp() == ContentView::JoinForm},
    };
    for (const auto &[surface, shown] : surfaces)
        surface.setShown(shown);
}

bool ContentArea::showTopicText(TopicNumber topic)
{
    auto *memo = parts_.Memo1.as<QPlainTextEdit>();
    memo->clear();
    // From the first text on; the start, whose blocks are small, is left as it was.
    handBackLargeBlocks();
    TopicText text = readTopicText(state_.ProgramDir + TopicTable::textFile(topic));
    if (!text.read) {
        services_.reportError(text.failure);
        return false;
    }
    setTextAreaText(*memo, std::move(text.text));
    return true;
}
