#pragma once

#include <QTest>

// Types text into a field one character at a time, as a keyboard with the
// reader's layout would; QTest's own keyClicks knows Latin-1 only.
inline void typeText(QWidget *field, const QString &text)
{
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
}
