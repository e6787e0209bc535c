#include "message_boxes.h"

#include "artefacts.h"
#include "windows.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QtGlobal>

QString badAddressText(const QString &address)
{
    return QStringLiteral("Адрес Email ~") + address + QStringLiteral("~ не корректен!\n");
}

QString shownLines(QString text)
{
    return text.replace(u'\r', u'\n');
}

QStringList boxesTitled(const QString &titlePattern, const ProgramSession &program)
{
    QStringList boxes = findWindows(titlePattern);
    boxes.removeAll(program.mainWindow());
    return boxes;
}

std::optional<QString> waitForBox(const QString &title, const ProgramSession &program, int timeoutMs)
{
    QStringList boxes;
    if (!waitUntil([&] { return !(boxes = boxesTitled(title, program)).isEmpty(); }, timeoutMs))
        return std::nullopt;
    return boxes.last();
}

bool focusWindow(const QString &window)
{
    xdotool({windows::withWindowManager() ? "windowactivate" : "windowfocus", window});
    return waitUntil([&] { return xdotool({"getwindowfocus"}) == window; }, 5000);
}

bool closeBox(const QString &box, const QString &titlePattern)
{
    if (!focusWindow(box))
        return false;
    xdotool({"key", "Return"});
    return waitUntil([&] { return !findWindows(titlePattern).contains(box); });
}

namespace {

// A box of the kind drawn by this process (same Qt, style and fonts), and the
// place of its text in it. It is shown, for the one sizing Qt does on show,
// but kept off the screen; some versions of Qt map it all the same, so it is
// gone before the screen is looked at.
struct ReferenceBox {
    QImage picture;
    QRect textArea;
};

ReferenceBox referenceBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox reference(icon, QString(), QString(), QMessageBox::Ok);
    reference.setTextFormat(Qt::PlainText);
    reference.setText(text);
    reference.setAttribute(Qt::WA_DontShowOnScreen);
    reference.show();
    const auto *label = reference.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return {};
    return {reference.grab().toImage().convertToFormat(QImage::Format_RGB32), label->geometry()};
}

}  // namespace

bool boxShowsText(const QString &box, QMessageBox::Icon icon, const QString &text, const QString &name)
{
    const ReferenceBox reference = referenceBox(icon, text);
    if (reference.textArea.isEmpty())
        return false;
    const QImage &expected = reference.picture;
    const QRect &textArea = reference.textArea;

    QImage shown;
    // The box may be on the screen a moment before it is drawn.
    const bool same = waitUntil([&] {
        shown = screenImage()
                    .copy(windowGeometry(box))
                    .convertToFormat(QImage::Format_RGB32);
        return shown.size() == expected.size() && shown.copy(textArea) == expected.copy(textArea);
    });
    if (!same) {
        const QString file = artefactsFolder() + u'/' + taggedName(name);
        expected.save(file + "-expected.png");
        shown.save(file + "-shown.png");
    }
    return same;
}

bool mainWindowResponds(const ProgramSession &program)
{
    const QRect icon(15, 10, 31, 20);
    const QPoint menuHeading(60, 95);  // moving over it puts the rest picture back
    const auto iconPicture = [&] { return program.screen().copy(icon.translated(program.mainGeometry().topLeft())); };
    program.moveTo(menuHeading);
    const QImage rest = iconPicture();
    program.moveTo(icon.center());
    const bool lit = waitUntil([&] { return iconPicture() != rest; });
    program.moveTo(menuHeading);
    return lit;
}
