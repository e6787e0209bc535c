/*
 * Dumps the display's keymap with setxkbmap, adds keys to its symbols section as text, and loads
 * the result back with xkbcomp.
 */
#include "russian_keyboard.h"

#include "program_session.h"

#include <QProcess>
#include <QRegularExpression>

bool addRussianLetters()
{
    QProcess print;
    print.start(QStringLiteral("setxkbmap"), {"-display", keyboardDisplay(), "-print"});
    print.waitForFinished(10000);
    QString keymap = QString::fromUtf8(print.readAllStandardOutput());
    // The match ends after the include string, so the new keys land inside the section; without a
    // match nothing is loaded.
    static const QRegularExpression symbols(QStringLiteral(R"((xkb_symbols\s*\{\s*include\s*"[^"]*"))"));
    if (!keymap.contains(symbols))
        return false;
    const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    // Names a character by its code in hexadecimal: а (U+0430) gives U0430.
    const auto keysym = [](QChar c) {
        return QStringLiteral("U%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0')).toUpper();
    };
    QString keys;
    // The 33 letters take I208 to I240, which leaves I241 for the separators.
    for (int i = 0; i < letters.size(); ++i)
        keys += QStringLiteral("\n    key <I%1> { [ %2, %3 ] };")
                    .arg(208 + i)
                    .arg(keysym(letters[i]), keysym(letters[i].toUpper()));
    // and the line and paragraph separators, on one more key
    keys += QStringLiteral("\n    key <I%1> { [ U2028, U2029 ] };").arg(208 + letters.size());
    keymap.replace(symbols, QStringLiteral("\\1") + keys);

    QProcess load;
    load.start(QStringLiteral("xkbcomp"), {"-w", "0", "-", keyboardDisplay()});
    load.waitForStarted(10000);
    load.write(keymap.toUtf8());
    // xkbcomp reads the keymap until its input ends, so it would keep waiting without this.
    load.closeWriteChannel();
    load.waitForFinished(10000);
    return load.exitStatus() == QProcess::NormalExit && load.exitCode() == 0;
}
