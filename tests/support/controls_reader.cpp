/*
 * Looks up a window's controls by name and checks their visibility, caption and top for a test. A
 * check compares first and returns true on a match. On a mismatch it builds a message around
 * named() and passes it to failWith(), which records the failure at the place the caller gave. The
 * false that comes back is what makes the CONTROLS_CHECK macro leave the test function.
 */
#include "controls_reader.h"

#include "control_events.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

namespace {

// The longest caption a message quotes whole (a topic's text runs to pages).
constexpr qsizetype Longest = 160;

// A caption as a message quotes it: on one line, and a long one cut short.
QString quoted(const QString &caption)
{
    // Line breaks are escaped before the length is measured, so each one counts as two characters
    // towards the limit; a text of exactly 160 stays whole.
    QString shown = caption;
    shown.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    if (shown.size() > Longest)
        shown = shown.left(Longest) + QStringLiteral("…");
    return u'"' + shown + u'"';
}

// Where two long captions part, so a message about a long text points at it.
QString whereTheyPart(const QString &actual, const QString &expected)
{
    if (actual.size() <= Longest && expected.size() <= Longest)
        return {};
    qsizetype at = 0;
    // The shorter text ends the count too. Captions that first differ at index 170 give "alike up
    // to character 170"; if they differ at once, no hint is added.
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return at > 0 ? QStringLiteral(" (alike up to character %1)").arg(at) : QString();
}

// qFail records the failure but does not leave the calling function, so the result is false for a
// check to return directly.
bool failWith(const QString &message, const QString &context, const char *file, int line)
{
    const QString full = context.isEmpty() ? message : message + QStringLiteral(" (") + context + u')';
    QTest::qFail(qPrintable(full), file, line);
    return false;
}

}  // namespace

bool ControlsReader::reactsToPointer(const QString &name) const
{
    // Only direct children are searched, so a ControlEvents deeper down, under a nested widget,
    // does not count for this control.
    QWidget *control = widget(name);
    // The control's pointer events come to the handlers through its ControlEvents.
    const auto *events = control->findChild<const ControlEvents *>(QString(), Qt::FindDirectChildrenOnly);
    return (events && events->hasHandler()) || qobject_cast<QAbstractButton *>(control)
           || qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
           || qobject_cast<QGroupBox *>(control);
}

QString ControlsReader::named(const QString &name) const
{
    const QString role = QString::fromUtf8(control(name).spec().role);
    // A role such as "hover bar: text" gives "hover bar"; one without a colon is taken whole.
    const QString shortName = role.section(u':', 0, 0).trimmed();
    return shortName.isEmpty() ? name : shortName + u' ' + name;
}

bool ControlsReader::checkShown(const char *file, int line, const QString &name, bool expected,
                                const QString &context) const
{
    const bool shown = isShown(name);
    if (shown == expected)
        return true;
    const auto state = [](bool isShown) { return isShown ? QStringLiteral("shown") : QStringLiteral("hidden"); };
    return failWith(QStringLiteral("%1 %2, expected %3").arg(named(name), state(shown), state(expected)), context,
                    file, line);
}

bool ControlsReader::checkCaption(const char *file, int line, const QString &name, const QString &expected,
                                  const QString &context) const
{
    const QString actual = caption(name);
    if (actual == expected)
        return true;
    // All four texts go into one arg() call, which fills the places in a single pass, so a "%1"
    // inside a caption is not replaced in turn.
    return failWith(QStringLiteral("%1 reads %2, expected %3%4")
                        .arg(named(name), quoted(actual), quoted(expected), whereTheyPart(actual, expected)),
                    context, file, line);
}

bool ControlsReader::checkTop(const char *file, int line, const QString &name, int expected,
                              const QString &context) const
{
    // y() counts from the parent widget's top edge, not from the window's or the screen's.
    const int top = widget(name)->y();
    if (top == expected)
        return true;
    return failWith(QStringLiteral("%1 at top %2, expected %3").arg(named(name)).arg(top).arg(expected), context,
                    file, line);
}
