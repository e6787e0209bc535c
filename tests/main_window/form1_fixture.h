#pragma once

#include "controls_reader.h"
#include "recording_services.h"
#include "topic_table.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "widget_probes.h"

#include <QTest>
#include <memory>

// The topics the window has a single place for, and their captions, as the
// topic table has them.
inline QString pictureCaption() { return TopicTable::captionName(TopicTable::PictureTopic); }
inline QString joinCaption() { return TopicTable::captionName(TopicTable::JoinTopic); }

// A window's controls, as the tests read them by name.
template <class Window>
ControlsReader controlsOf(Window &window)
{
    return ControlsReader(window.controls());
}

// The four windows as the program makes them at start, on recording services,
// with the content read from the given program folder.
struct Form1Fixture {
    explicit Form1Fixture(const QString &programFile = QStringLiteral(LIVORADA_SOURCE_DIR "/Livorada"))
        : form1(std::make_unique<TForm1>(services, QStringLiteral("Livorada"), programFile)),
          form2(form1->form2()), form3(form1->form3()), form4(form1->form4())
    {
        form1->move(0, 0);
        bringUp(*form1);
        // The pointer starts on the frame's corner, clear of every control, so
        // a pointer left elsewhere by an earlier window has no effect.
        QTest::mouseMove(form1->windowHandle(), QPoint(2, 448));
        services.clear();
    }

    // The main window's controls, as the tests read them by name.
    ControlsReader c() { return controlsOf(*form1); }
    QWidget *w(const QString &name) { return c().widget(name); }
    const Unit1State &state() const { return form1->state(); }

    // Pointer input goes to the window, which hands it to whatever control
    // lies on top at that point, as a real pointer's would.
    // The point must show the control itself (or a part of it, such as a
    // text area's viewport), or the test would be about another control.
    QPoint windowPoint(const QString &name, QPoint at = {-1, -1}) { return pointOnTop(*form1, c(), name, at); }
    void moveOver(const QString &name, QPoint at = {-1, -1})
    {
        QTest::mouseMove(form1->windowHandle(), windowPoint(name, at));
    }
    void press(const QString &name, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form1->windowHandle(), button, {}, windowPoint(name, at));
    }
    // The release comes where the press was, whatever the press brought up there.
    void release(const QString &name, QPoint at = {-1, -1}, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget *target = w(name);
        const QPoint point = target->mapTo(form1.get(), at.x() < 0 ? target->rect().center() : at);
        QTest::mouseRelease(form1->windowHandle(), button, {}, point);
    }
    // The pointer comes to rest over the control without a move reaching it,
    // as under a modal window that then closes: the window hears of the
    // pointer's place only while something else covers it.
    void arriveWithoutMoving(const QString &name, QPoint at = {-1, -1})
    {
        const QPoint point = windowPoint(name, at);
        QWidget cover(form1.get());
        cover.setGeometry(form1->rect());
        cover.show();
        QTest::mouseMove(form1->windowHandle(), point);
    }
    void clickOn(const QString &name, QPoint at = {-1, -1})
    {
        moveOver(name, at);
        QTest::mouseClick(form1->windowHandle(), Qt::LeftButton, {}, windowPoint(name, at));
    }

    RecordingServices services;
    std::unique_ptr<TForm1> form1;
    TForm2 &form2;
    TForm3 &form3;
    TForm4 &form4;
};
