#include "unit1.h"

#include "desktop_services.h"
#include "group_data.h"
#include "text_area_text.h"
#include "topic_menu.h"
#include "topic_text.h"

#include <QPlainTextEdit>
#include <utility>

// The menu: a yellow hover bar follows the pointer and the heading previews
// titles; a click selects a topic under the green selection bar and shows it.

void TForm1::moveBar(const QString &bar, TopicNumber topic)
{
    if (const std::optional<int> top = TopicTable::barTop(topic))
        controls_->setTop(bar, *top);
}

void TForm1::MenuBarMouseMove(TopicNumber topic)
{
    moveBar("Image9", topic);
    controls_->show("Image9");
    state_.HoverTopic = topic;
    menu_->sync();
}

void TForm1::MenuCaptionMouseMove(TopicNumber topic)
{
    moveBar("Image9", topic);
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
    if (ShowTopic(false))
        controls_->show("Image10");
    menu_->sync();
}

void TForm1::Image10MouseMove()
{
    moveBar("Image9", state_.CurrentTopic);
}

void TForm1::Image10Click()
{
    ShowTopic(true);
}

void TForm1::ShowHoverTitle()
{
    if (TopicTable::isTopic(state_.HoverTopic))
        controls_->setCaption("Label13", TopicTable::title(state_.HoverTopic));
}

void TForm1::ResetHover()
{
    for (const auto &[rest, lit] : {std::pair{"Image2", "Image3"}, {"Image6", "Image7"}, {"Image8", "Image23"}}) {
        controls_->hide(lit);
        controls_->show(rest);
    }
    if (!controls_->isShown("Panel1")) {
        moveBar("Image9", state_.CurrentTopic);
        controls_->setCaption("Label13", TopicTable::title(state_.CurrentTopic));
    } else {
        controls_->hide("Image9");
        controls_->setCaption("Label13", QString::fromUtf8(ContactsTitle));
    }
}

bool TForm1::ShowTopic(bool KeepCurrent)
{
    if (!KeepCurrent)
        state_.CurrentTopic = state_.HoverTopic;
    const TopicNumber topic = state_.CurrentTopic;
    const std::optional<TopicKind> kind = TopicTable::kind(topic);
    if (!kind)
        return true;
    switch (*kind) {
    case TopicKind::Picture:
        moveBar("Image10", topic);
        controls_->show("Image4");
        for (const char *other : {"Image5", "Memo1", "Panel1", "Panel2"})
            controls_->hide(other);
        return true;
    case TopicKind::Text:
        moveBar("Image10", topic);
        controls_->hide("Image4");
        controls_->hide("Image5");
        controls_->show("Memo1");
        if (!showTopicText(topic))
            return false;
        controls_->hide("Panel1");
        controls_->hide("Panel2");
        return true;
    case TopicKind::JoinForm:
        controls_->hide("Image4");
        controls_->show("Image5");
        controls_->hide("Memo1");
        moveBar("Image10", topic);
        controls_->hide("Panel1");
        controls_->show("Panel2");
        controls_->setCaption("Memo2", JoinGreeting);
        state_.AttachPath.clear();
        return true;
    }
    return true;
}

// Reads the topic's file into the text area; a file that cannot be read
// leaves the area empty and goes to the error report.
bool TForm1::showTopicText(TopicNumber topic)
{
    auto *memo = controls_->get<QPlainTextEdit>("Memo1");
    memo->clear();
    const TopicText text = readTopicText(state_.ProgramDir + TopicTable::textFile(topic));
    if (!text.read) {
        services_.reportError(text.failure);
        return false;
    }
    setTextAreaText(*memo, text.text);
    return true;
}
