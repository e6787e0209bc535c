#include "unit1.h"

#include "desktop_services.h"
#include "form1_texts.h"
#include "text_area_text.h"
#include "topic_menu.h"
#include "topic_text.h"

#include <QPlainTextEdit>
#include <utility>

// The menu: a yellow hover bar follows the pointer and the heading previews
// titles; a click selects a topic under the green selection bar and shows it.

void TForm1::moveBar(const Control &bar, TopicNumber topic)
{
    if (const std::optional<int> top = TopicTable::barTop(topic))
        bar.setTop(*top);
}

void TForm1::MenuBarMouseMove(TopicNumber topic)
{
    moveBar(parts_.Image9, topic);
    parts_.Image9.show();
    state_.HoverTopic = topic;
    menu_->sync();
}

void TForm1::MenuCaptionMouseMove(TopicNumber topic)
{
    moveBar(parts_.Image9, topic);
    state_.HoverTopic = topic;
    ShowHoverTitle();
    menu_->sync();
}

void TForm1::Image9MouseMove()
{
    ShowHoverTitle();
}

void TForm1::Image9Click()
{
    // The heading names the topic shown, though no move over the bar may
    // have come to say which it is (a pointer that arrived without moving).
    if (ShowTopic(false)) {
        parts_.Image10.show();
        parts_.Label13.setCaption(TopicTable::title(state_.CurrentTopic));
    }
    menu_->sync();
}

void TForm1::Image10MouseMove()
{
    moveBar(parts_.Image9, state_.CurrentTopic);
}

void TForm1::Image10Click()
{
    ShowTopic(true);
}

void TForm1::ShowHoverTitle()
{
    if (TopicTable::isTopic(state_.HoverTopic))
        parts_.Label13.setCaption(TopicTable::title(state_.HoverTopic));
}

void TForm1::ResetHover()
{
    for (const auto &[rest, lit] : {std::pair{parts_.Image2, parts_.Image3}, {parts_.Image6, parts_.Image7},
                                    {parts_.Image8, parts_.Image23}}) {
        lit.hide();
        rest.show();
    }
    if (!state_.ContactsUp()) {
        moveBar(parts_.Image9, state_.CurrentTopic);
        parts_.Label13.setCaption(TopicTable::title(state_.CurrentTopic));
    } else {
        parts_.Image9.hide();
        parts_.Label13.setCaption(QString::fromUtf8(ContactsTitle));
    }
}

// The one place the content area is switched. The controls go in one order
// for every view, so that a text field losing the focus as it hides hands it
// on the same way whatever came before.
void TForm1::showContent()
{
    const ContentView view = state_.View;
    if (view == ContentView::Contacts) {
        // The contacts are no topic: neither bar marks one.
        parts_.Image9.hide();
        parts_.Image10.hide();
    }
    const std::pair<const Control &, bool> surfaces[] = {
        {parts_.Image4, view == ContentView::TopicPicture},
        {parts_.Image5, view == ContentView::JoinForm || view == ContentView::Contacts},
        {parts_.Memo1, view == ContentView::TopicText},
        {parts_.Panel1, state_.PanelUp() == ContentView::Contacts},
        {parts_.Panel2, state_.PanelUp() == ContentView::JoinForm},
    };
    for (const auto &[surface, shown] : surfaces)
        surface.setShown(shown);
}

bool TForm1::ShowTopic(bool KeepCurrent)
{
    if (!KeepCurrent)
        state_.CurrentTopic = state_.HoverTopic;
    const TopicNumber topic = state_.CurrentTopic;
    const std::optional<TopicKind> kind = TopicTable::kind(topic);
    if (!kind)
        return true;
    moveBar(parts_.Image10, topic);
    switch (*kind) {
    case TopicKind::Picture:
        state_.View = ContentView::TopicPicture;
        state_.PanelOverText.reset();
        showContent();
        return true;
    case TopicKind::Text:
        state_.PanelOverText = state_.PanelUp();
        state_.View = ContentView::TopicText;
        showContent();
        if (!showTopicText(topic))
            return false;
        state_.PanelOverText.reset();
        showContent();
        return true;
    case TopicKind::JoinForm:
        state_.View = ContentView::JoinForm;
        state_.PanelOverText.reset();
        showContent();
        parts_.Memo2.setCaption(Form1Texts::JoinGreeting);
        setAttachment({});
        return true;
    }
    return true;
}

// Reads the topic's file into the text area; a file that cannot be read
// leaves the area empty and goes to the error report.
bool TForm1::showTopicText(TopicNumber topic)
{
    auto *memo = parts_.Memo1.as<QPlainTextEdit>();
    memo->clear();
    const TopicText text = readTopicText(state_.ProgramDir + TopicTable::textFile(topic));
    if (!text.read) {
        services_.reportError(text.failure);
        return false;
    }
    setTextAreaText(*memo, text.text);
    return true;
}
