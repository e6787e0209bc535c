#pragma once

#include "recording_services.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"

#include <QTest>
#include <memory>

// The four windows as the program makes them at start, on recording services,
// with the content read from the given program folder.
struct Form1Fixture {
    explicit Form1Fixture(const QString &programFile = QStringLiteral(LIVORADA_SOURCE_DIR "/Livorada"))
        : form1(std::make_unique<TForm1>(services, QStringLiteral("Livorada"), programFile)),
          form2(services), form3(services), form4(services)
    {
        form1->setSecondaryWindows(&form2, &form3, &form4);
        form1->move(0, 0);
        form1->show();
        QTest::qWaitForWindowExposed(form1.get());
        services.clear();
    }

    FormControls &c() { return form1->controls(); }
    QWidget *w(const QString &name) { return c().widget(name); }
    const Unit1State &state() const { return form1->state(); }

    // The pointer moves onto the control (at a point of it, or its centre).
    void moveOver(const QString &name, QPoint at = {-1, -1})
    {
        QWidget *target = w(name);
        QTest::mouseMove(target, at.x() < 0 ? target->rect().center() : at);
    }
    void clickOn(const QString &name, QPoint at = {-1, -1})
    {
        moveOver(name, at);
        QWidget *target = w(name);
        QTest::mouseClick(target, Qt::LeftButton, {}, at.x() < 0 ? target->rect().center() : at);
    }

    RecordingServices services;
    std::unique_ptr<TForm1> form1;
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
};
