#pragma once

#include "topic_table.h"

#include <QStringList>
#include <functional>

class Announcer;
class FormControls;
class QWidget;
class TopicBars;
class TopicMenu;
struct Unit1State;

// The main window by keyboard: Tab goes round the menu, whatever the content
// area shows, then the chooser's button and the header icons; after Enter
// has announced what now shows, the next Tab goes there. The mouse works
// the window exactly as without these: they let the pointer through and
// draw nothing until the keyboard brings the focus to them.
class KeyboardRound {
public:
    // The window's handlers that Enter on the menu and on the icons runs.
    struct Actions {
        std::function<void()> choose;        // as a click on the topic pointed at
        std::function<void()> showContacts;  // as a click on the contacts icon
        std::function<void()> showHistory;   // as a click on the history icon
        std::function<void()> exit;          // as a click on the exit icon
    };
    // Makes the menu and the icons' stops over the controls built so far.
    KeyboardRound(QWidget &form, FormControls &controls, const Unit1State &state, TopicBars &bars,
                  Actions actions);

    TopicMenu &menu() { return *menu_; }

    // The round in Tab's order, over the controls built so far.
    void applyTabOrder();
    // Tab (forward) or Shift+Tab, with moveOn the window's own step along the order.
    bool tab(bool forward, const std::function<bool()> &moveOn);
    // The window come to the front with no control focused.
    void focusFirstTextField();

private:
    void applyKeyboardRound();
    void MenuKeyPoint(TopicNumber topic);
    void MenuKeyChoose();
    void ContactsKey();
    void announce(const QString &message, const QString &nextStop);
    void raiseFocusOverlays();
    QWidget *roundStop(const QString &name) const;
    QList<QWidget *> textFields() const;
    bool passFocusFromHidden(QWidget *from);

    QWidget &form_;
    FormControls &controls_;
    const Unit1State &state_;
    TopicBars &bars_;
    Actions actions_;
    TopicMenu *menu_ = nullptr;
    Announcer *announcer_ = nullptr;
    QStringList round_;  // after the menu, in Tab's order
    QWidget *announcedFrom_ = nullptr;  // where the focus was at the last announcement
    QString announcedNext_;             // the stop it told of, for the next Tab from there
};
