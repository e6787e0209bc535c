#pragma once

#include "content_area.h"
#include "form1_parts.h"
#include "form_controls.h"
#include "topic_bars.h"
#include "unit1_state.h"

#include <QWidget>
#include <memory>

class ContactsPanel;
class DesktopServices;
class DocumentChooser;
class HeaderIcons;
class JoinForm;
class KeyboardRound;
class SenderAddress;
class TForm2;
class TForm3;
class TForm4;

// The main window: a borderless picture with the menu of topics, the content
// area, the join form, the contacts and the header icons. It starts the
// program's windows, holds the state, switches the content area and binds
// the controls to the handlers of its parts.
class TForm1 : public QWidget {
public:
    // programFile is the full path of the program file; the content is read
    // from its folder. The secondary windows are made with the main window's
    // parts, once its single-instance test has let the start go on.
    TForm1(DesktopServices &services, const QString &applicationTitle, const QString &programFile);
    ~TForm1() override;

    TForm2 &form2();
    TForm3 &form3();
    TForm4 &form4();
    SenderAddress &senderAddress() { return *sender_; }

    FormControls &controls() { return *controls_; }
    const Unit1State &state() const { return state_; }

    // Makes the content area show the current topic (the one under the pointer
    // unless KeepCurrent). False when a topic text could not be read: the switch
    // stopped there and the failure has been reported.
    bool ShowTopic(bool KeepCurrent);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<FormControls> buildFrame();
    void FormCreate(const QString &programFile);
    void makeParts();
    void bindEvents();
    void switchTo(ContentView view);
    // The window's description names the topic shown.
    void describeForScreenReaders();
    void ShowContacts();
    void Image9Click();
    void Image10Click();
    void ResetHover();
    void DragWindow(Qt::MouseButton button, QPoint pressedAt);

    DesktopServices &services_;
    QString applicationTitle_;
    std::unique_ptr<FormControls> controls_;
    Form1Parts parts_;
    Unit1State state_;
    TopicBars bars_;
    ContentArea content_;
    // The parts made once the single-instance test has passed.
    std::unique_ptr<HeaderIcons> icons_;
    std::unique_ptr<SenderAddress> sender_;
    std::unique_ptr<JoinForm> joinForm_;
    std::unique_ptr<ContactsPanel> contacts_;
    std::unique_ptr<DocumentChooser> chooser_;
    std::unique_ptr<KeyboardRound> keyboard_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    bool descriptionTold_ = false;  // at the window's first coming to the front
#endif
};
