/*
 * Before each test this readies the desktop, the clipboard and, when a pointer place is set, the
 * running program.
 */
#include "program_test.h"

#include "artefacts.h"
#include "russian_keyboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

bool ProgramTest::startProgram(const QProcessEnvironment &environment)
{
    program = std::make_unique<ProgramSession>(environment);
    return program->start();
}

void ProgramTest::initTestCase()
{
    clearArtefacts();
    if (setting_.russianKeyboard)
        QVERIFY(addRussianLetters());
}

void ProgramTest::init()
{
    if (!desktop || !setting_.oneDesktop)
        desktop = std::make_unique<RecordingDesktop>();
    if (setting_.clipboard)
        QGuiApplication::clipboard()->setText(*setting_.clipboard);
    if (setting_.startWithPointerAt) {
        QVERIFY(startProgram(desktop->environment()));
        program->moveTo(*setting_.startWithPointerAt);
    }
}

void ProgramTest::cleanup()
{
    // A test that failed before starting the program has none to take the picture with.
    if (QTest::currentTestFailed() && program)
        program->saveScreenshot(failureName());
    // The program ends before the desktop it runs on; a shared desktop stays for the next test.
    program.reset();
    if (!setting_.oneDesktop)
        desktop.reset();
}
