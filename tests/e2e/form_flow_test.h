#pragma once

#include "form_flow_helpers.h"
#include "program_session.h"
#include "recording_desktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <memory>

// What the tests of the program's forms share: a fresh recording desktop and
// a known clipboard for every test, the Russian keyboard, a screenshot of a
// failure, and the program started on that desktop.
class FormFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        clearArtefacts();
        QVERIFY(addRussianLetters());
    }

    void init()
    {
        desktop = std::make_unique<RecordingDesktop>();
        QGuiApplication::clipboard()->setText(ClipboardBefore);
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && program)
            program->saveScreenshot(failureName());
        program.reset();
        desktop.reset();
    }

protected:
    bool startProgram(const QProcessEnvironment &environment)
    {
        program = std::make_unique<ProgramSession>(environment);
        return program->start();
    }

    inline static const QString ClipboardBefore = QStringLiteral("on the clipboard before");
    std::unique_ptr<RecordingDesktop> desktop;
    std::unique_ptr<ProgramSession> program;
};
