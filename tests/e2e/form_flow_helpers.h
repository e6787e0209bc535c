#pragma once

// What the tests of the join form and the contacts share: a keyboard that has
// the Russian letters, the message boxes (found, read from the screen,
// closed), and a check that the main window takes input again.
#include "program_session.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

// A screenshot's name: the prefix and the test row's tag, if any, in
// characters any file system takes.
inline QString taggedName(const QString &prefix)
{
    QString name = prefix;
    if (const char *tag = QTest::currentDataTag())
        name += u'-' + QString::fromUtf8(tag);
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9@_-]+"));
    return name.replace(unsafe, QStringLiteral("-"));
}

// The screenshot's name for the test function (and row) that failed.
inline QString failureName()
{
    return taggedName(QStringLiteral("failed-") + QString::fromLatin1(QTest::currentTestFunction()));
}

// A point of the main window clear of every control. Hover effects need a
// move onto a control, so the pointer goes here first: it may have been left
// over the same spot of the window before.
inline constexpr QPoint ClearOfControls{3, 448};

// The join form and the contacts panel lie at one place of the main window.
inline constexpr QPoint PanelOrigin{204, 112};
// White on either panel, free of their controls, where the first topic's
// picture (on show at the start) is tinted.
inline constexpr QPoint PanelWhiteSpot = PanelOrigin + QPoint(500, 117);
// The middle of a control given by its place on the panel.
inline QPoint onPanel(const QRect &control) { return PanelOrigin + control.center(); }

// xdotool types a character missing from the keymap by binding it to a spare
// key for a moment, and Qt reads the keymap back too late to see most of
// them. So the Russian letters get keys of their own (with Shift the capitals),
// on keys nothing here uses; the program must start after this.
inline bool addRussianLetters()
{
    QProcess print;
    print.start(QStringLiteral("setxkbmap"), {"-display", keyboardDisplay(), "-print"});
    print.waitForFinished(10000);
    QString keymap = QString::fromUtf8(print.readAllStandardOutput());
    static const QRegularExpression symbols(QStringLiteral(R"((xkb_symbols\s*\{\s*include\s*"[^"]*"))"));
    if (!keymap.contains(symbols))
        return false;
    const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    const auto keysym = [](QChar c) {
        return QStringLiteral("U%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
    };
    QString keys;
    for (int i = 0; i < letters.size(); ++i)
        keys += QStringLiteral("\n    key <I%1> { [ %2, %3 ] };")
                    .arg(208 + i)
                    .arg(keysym(letters[i]), keysym(letters[i].toUpper()));
    keymap.replace(symbols, QStringLiteral("\\1") + keys);

    QProcess load;
    load.start(QStringLiteral("xkbcomp"), {"-w", "0", "-", keyboardDisplay()});
    load.waitForStarted(10000);
    load.write(keymap.toUtf8());
    load.closeWriteChannel();
    load.waitForFinished(10000);
    return load.exitStatus() == QProcess::NormalExit && load.exitCode() == 0;
}

// The error box for an address that fails the program's check.
inline QString badAddressText(const QString &address)
{
    return QStringLiteral("Адрес Email ~") + address + QStringLiteral("~ не корректен!\n");
}

// The program's box texts break their lines with CR; a box shows LF.
inline QString shownLines(QString text)
{
    return text.replace(u'\r', u'\n');
}

// The program's boxes bear the titles "Error", "Information" and the
// program's own, which the main window has as well.
inline const QString AnyBoxTitle = QStringLiteral("(Error|Information|Livorada)");

// The visible windows with the title, the main window left out.
inline QStringList boxesTitled(const QString &titlePattern, const ProgramSession &program)
{
    QStringList boxes = findWindows(titlePattern);
    boxes.removeAll(program.mainWindow());
    return boxes;
}

inline std::optional<QString> waitForBox(const QString &title, const ProgramSession &program,
                                         int timeoutMs = 10000)
{
    QStringList boxes;
    if (!waitUntil([&] { return !(boxes = boxesTitled(title, program)).isEmpty(); }, timeoutMs))
        return std::nullopt;
    return boxes.last();
}

// Gives the window the keyboard, through the window manager when there is one.
inline bool focusWindow(const QString &window)
{
    const bool managed = qEnvironmentVariableIsSet("LIVORADA_WM");
    xdotool({managed ? "windowactivate" : "windowfocus", window});
    return waitUntil([&] { return xdotool({"getwindowfocus"}) == window; }, 5000);
}

// Presses the box's OK button with Return on the real keyboard and waits
// until the box is gone.
inline bool closeBox(const QString &box, const QString &titlePattern = AnyBoxTitle)
{
    if (!focusWindow(box))
        return false;
    xdotool({"key", "Return"});
    return waitUntil([&] { return !findWindows(titlePattern).contains(box); });
}

// Whether the box on the screen shows exactly the text, as plain text: its
// text area is compared, pixel for pixel, with a box of the same kind that
// this process draws off the screen (same Qt, style and fonts). A text read
// as markup, or any other text, looks different. On a mismatch both pictures
// go to the artefacts folder under the name given.
inline bool boxShowsText(const QString &box, QMessageBox::Icon icon, const QString &text, const QString &name)
{
    QMessageBox reference(icon, QString(), QString(), QMessageBox::Ok);
    reference.setTextFormat(Qt::PlainText);
    reference.setText(text);
    reference.setAttribute(Qt::WA_DontShowOnScreen);
    reference.show();
    const auto *label = reference.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return false;
    const QRect textArea = label->geometry();
    const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);

    QImage shown;
    // The box may be on the screen a moment before it is drawn.
    const bool same = waitUntil([&] {
        shown = screenImage()
                    .copy(windowGeometry(box))
                    .convertToFormat(QImage::Format_RGB32);
        return shown.size() == expected.size() && shown.copy(textArea) == expected.copy(textArea);
    }, 3000);
    if (!same) {
        const QString file = artefactsFolder() + u'/' + taggedName(name);
        expected.save(file + "-expected.png");
        shown.save(file + "-shown.png");
    }
    return same;
}

// Whether the main window takes the pointer again, which it does only while
// no modal window of the program is up: the history icon lights under it.
inline bool mainWindowResponds(const ProgramSession &program)
{
    const QRect icon(15, 10, 31, 20);
    const QPoint menuHeading(60, 95);  // moving over it puts the rest picture back
    const auto iconPicture = [&] { return program.screen().copy(icon.translated(program.mainGeometry().topLeft())); };
    program.moveTo(menuHeading);
    const QImage rest = iconPicture();
    program.moveTo(icon.center());
    const bool lit = waitUntil([&] { return iconPicture() != rest; }, 3000);
    program.moveTo(menuHeading);
    return lit;
}

// Empties this run's artefacts folder, so that no screenshot of an earlier
// run (a failure's above all) is taken for one of this run.
inline void clearArtefacts()
{
    QDir(artefactsFolder()).removeRecursively();
}


// A click of the real pointer at a point of the screen.
inline void clickOnScreen(const ProgramSession &program, QPoint screenPoint)
{
    program.moveToScreen(screenPoint);
    xdotool({"click", "1"});
}
