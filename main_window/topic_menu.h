#pragma once

#include "topic_table.h"

#include <QWidget>
#include <functional>

// The menu's place in the keyboard's round and its face to a screen reader:
// a list of the twelve topics, the one on display selected. It lies over the
// column of bars, lets the pointer through to them and draws nothing itself
// but the focus frame round the topic pointed at, and only once the keyboard
// has reached the menu. The hover and selection bars stay the window's; the
// menu only reads the topic numbers and asks the window to act.
class TopicMenu : public QWidget {
    Q_OBJECT

public:
    struct Model {
        std::function<TopicNumber()> hoverTopic;
        std::function<TopicNumber()> currentTopic;
        std::function<bool()> selectionShown;  // whether the current topic is marked
    };
    struct Actions {
        std::function<void(TopicNumber)> pointAt;  // as the pointer over the topic's caption and bar
        std::function<void()> choose;              // as a click on the topic pointed at
    };
    TopicMenu(QWidget *form, Model model, Actions actions);
    ~TopicMenu() override;

    // Call after the topics pointed at or shown have changed, whatever changed
    // them: the frame follows, and a screen reader hears of it.
    void sync();

    const Model &model() const { return model_; }
    // Where topic k's bar lies, in the menu's own coordinates.
    static QRect barRect(TopicNumber topic);
    // Shows the topic as Enter on it would: for an assistive tool's action
    // or choice, which may name any topic.
    void choose(TopicNumber topic);
    // Whether the focus frame shows now.
    bool showsFocusFrame() const { return keyboardMark_ && hasFocus(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void point(TopicNumber topic);
    void announceFocus();

    Model model_;
    Actions actions_;
    bool keyboardMark_ = false;  // the keyboard brought the focus here
    TopicNumber heardHover_ = 0;
    TopicNumber heardSelected_ = 0;
};
