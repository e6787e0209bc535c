#pragma once

#include "program_session.h"
#include "recording_desktop.h"

#include <QObject>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

// What every test of the whole program shares: a fresh recording desktop for
// each test, the program on it, a screenshot of the screen when a test fails,
// and an artefacts folder holding this run's screenshots alone.
class ProgramTest : public QObject {
    Q_OBJECT

protected:
    struct Setting {
        // Where the pointer goes once the program has started before each
        // test; none when each test starts the program itself.
        std::optional<QPoint> startWithPointerAt;
        // The Russian letters on keys of their own, for the tests that type.
        bool russianKeyboard = false;
        // Text put on the clipboard before each test.
        std::optional<QString> clipboard;
        // One desktop for the whole run instead of a fresh one for each test:
        // the program then starts on a home folder it has seen before (its
        // font cache made), as a reader's program does.
        bool oneDesktop = false;
    };
    explicit ProgramTest(Setting setting) : setting_(std::move(setting)) {}
    // The program started before each test, the pointer then put at the point.
    enum class Desktop { EachTest, WholeRun };
    explicit ProgramTest(QPoint pointerAt, Desktop desktop = Desktop::EachTest)
        : ProgramTest(Setting{pointerAt, false, std::nullopt, desktop == Desktop::WholeRun})
    {
    }

    // Starts the program on the environment (the desktop's, or one of the
    // test's own) and waits (bounded) for its main window.
    bool startProgram(const QProcessEnvironment &environment);

    std::unique_ptr<RecordingDesktop> desktop;
    std::unique_ptr<ProgramSession> program;

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    const Setting setting_;
};

// The tests of the program's forms: each starts the program itself, types
// Russian, and finds a known text on the clipboard first.
class FormFlowTest : public ProgramTest {
protected:
    inline static const QString ClipboardBefore = QStringLiteral("on the clipboard before");
    FormFlowTest() : ProgramTest({std::nullopt, true, ClipboardBefore}) {}
};
