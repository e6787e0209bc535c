#pragma once

#include "form1_parts.h"
#include "form_controls.h"
#include "topic_table.h"
#include "unit1_state.h"

#include <QWidget>
#include <memory>

class Announcer;
class DesktopServices;
class TForm2;
class TopicMenu;
class TForm3;
class TForm4;

// The main window: a borderless picture with the menu of topics, the content
// area, the join form, the contacts and the header icons.
class TForm1 : public QWidget {
public:
    // programFile is the full path of the program file; the content is read
    // from its folder. The secondary windows are made with the main window,
    // once its single-instance test has let the start go on.
    TForm1(DesktopServices &services, const QString &applicationTitle, const QString &programFile);
    ~TForm1() override;

    TForm2 &form2() { return *form2_; }
    TForm3 &form3() { return *form3_; }
    TForm4 &form4() { return *form4_; }

    FormControls &controls() { return *controls_; }
    const Unit1State &state() const { return state_; }

    // Makes the content area show the current topic (the one under the pointer
    // unless KeepCurrent). False when a topic text could not be read: the switch
    // stopped there and the failure has been reported.
    bool ShowTopic(bool KeepCurrent);
    void ShowHoverTitle();
    void ResetHover();
    void DragWindow(Qt::MouseButton button, QPoint pressedAt);

    bool CheckSenderAddress(const QString &text);
    bool OpenSenderMailSite(const QString &Recipient);
    bool SendByMapi(const QString &Recipient, const QString &Subject, const QString &Body,
                    const QString &AttachPath);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    std::unique_ptr<FormControls> buildFrame();
    void FormCreate(const QString &programFile);
    // Sets the content area's controls, and the bars, for the view the state holds.
    void showContent();
    bool InstanceCheck();
    void bindEvents();
    void setUpKeyboard();
    void applyKeyboardRound();
    void applyTabOrder();
    void raiseFocusOverlays();
    bool passFocusFromHidden(QWidget *from);
    QWidget *roundStop(const QString &name) const;
    QList<QWidget *> textFields() const;

    // Header icons.
    void Image2MouseMove();  // light the exit icon
    void Image6MouseMove();  // light the contacts icon
    void Image8MouseMove();  // light the history icon
    void Label0MouseMove();  // history icon back to rest
    void Image3Click();
    void Image23Click();

    // The menu.
    void MenuBarMouseMove(TopicNumber topic);
    void MenuCaptionMouseMove(TopicNumber topic);
    void Image9MouseMove();
    void Image9Click();
    void Image10MouseMove();
    void Image10Click();
    void MenuKeyPoint(TopicNumber topic);
    void MenuKeyChoose();
    void ContactsKey();
    void moveBar(const Control &bar, TopicNumber topic);
    bool showTopicText(TopicNumber topic);

    // The join form.
    void SpeedButton8Click();
    void setAttachment(const QString &path);
    void SpeedButton7Click();
    void SpeedButton10Click();

    // The contacts.
    void ShowContacts();
    void ContactMailClick(int contact);
    void ContactSiteClick(int contact);

    void SpeedButton14Click();

    DesktopServices &services_;
    QString applicationTitle_;
    std::unique_ptr<FormControls> controls_;
    Form1Parts parts_;
    Unit1State state_;
    TopicMenu *menu_ = nullptr;
    Announcer *announcer_ = nullptr;
    QStringList keyboardRound_;  // after the menu, in Tab's order
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm4> form4_;
};
