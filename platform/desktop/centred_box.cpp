#include "centred_box.h"

#include "frame_extents.h"
#include "monitors.h"

#include <QGuiApplication>
#include <QLabel>
#include <QtMath>
#include <QScreen>
#include <QTextLayout>
#include <QWindow>

namespace {
// How long the box waits for the window manager's answer before it shows.
constexpr int frameRequestMs = 200;
// After showing, how often and how many times the reported frame is read.
constexpr int frameCheckMs = 20;
constexpr int frameChecks = 50;
// Room left for a frame not known yet when the box takes its size.
const QMargins frameAllowance(8, 32, 8, 8);

// The text with all but `kept` of its characters taken out of its middle and
// an ellipsis in their place; a character of two UTF-16 units stays whole.
QString middleElided(const QString &text, qsizetype kept)
{
    qsizetype head = (kept + 1) / 2;
    qsizetype tail = kept - head;
    if (head > 0 && text.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate())
        --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

// Whether no line of the label is wider than the label: the label breaks its
// lines between words only, and cuts off a word longer than a line.
bool noLineCutOff(const QLabel &label)
{
    const int width = label.contentsRect().width();
    QTextLayout layout(QString(label.text()).replace(u'\n', QChar::LineSeparator), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    bool within = true;
    for (QTextLine line = layout.createLine(); within && line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        within = line.naturalTextWidth() <= width + 1;
    }
    layout.endLayout();
    return within;
}
}  // namespace

// The monitor the box's owner (the main window) is mostly on; the box's own
// screen for a box with no owner.
const QScreen *CentredBox::monitor() const
{
    const QWindow *owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
    const QScreen *mostly = owner ? monitors::mostlyUnder(owner->frameGeometry()) : nullptr;
    return mostly ? mostly : screen();
}

QRect CentredBox::workArea() const
{
    return monitor()->availableGeometry();
}

qreal CentredBox::ratio() const
{
    return monitor()->devicePixelRatio();
}

CentredBox::CentredBox(Icon icon, const QString &caption)
    : QMessageBox(icon, caption, QString(), QMessageBox::Ok)
{
    frameCheck_.setInterval(frameCheckMs);
    connect(&frameCheck_, &QTimer::timeout, this, [this] { checkFrame(); });
}

void CentredBox::showEvent(QShowEvent *event)
{
    // The message box takes its final size here, before it is mapped.
    QMessageBox::showEvent(event);
    wholeText_ = text();
    const std::optional<QMargins> frame = frameExtents(*windowHandle(), frameRequestMs);
    fitTextWithin(frame.value_or(frameAllowance * ratio()));
    centreWithin(frame.value_or(QMargins()));
    checksLeft_ = frameChecks;
    frameCheck_.start();
}

void CentredBox::hideEvent(QHideEvent *event)
{
    frameCheck_.stop();
    QMessageBox::hideEvent(event);
}

void CentredBox::fitTextWithin(QMargins frame)
{
    fittedWith_ = frame;
    // The box, being shown, takes its size anew with each text it is given.
    setText(wholeText_);
    const qreal r = ratio();
    const QMargins logicalFrame(qCeil(frame.left() / r), qCeil(frame.top() / r), qCeil(frame.right() / r),
                                qCeil(frame.bottom() / r));
    const QSize room = workArea().size().shrunkBy(logicalFrame);
    QLabel *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    const auto fits = [&] {
        return size().width() <= room.width() && size().height() <= room.height() && (!label || noLineCutOff(*label));
    };
    if (fits())
        return;
    const QString &whole = wholeText_;
    // The most characters kept that fit, found by halving.
    qsizetype fitting = 0;
    qsizetype tooMany = whole.size();
    while (tooMany - fitting > 1) {
        const qsizetype tried = fitting + (tooMany - fitting) / 2;
        setText(middleElided(whole, tried));
        (fits() ? fitting : tooMany) = tried;
    }
    setText(middleElided(whole, fitting));
    if (label)
        label->setAccessibleName(whole);
}

void CentredBox::centreWithin(QMargins frame)
{
    placedWith_ = frame;
    // Worked out in the X server's pixels, in which the frame is measured
    // and the box is seen: at a scale that is not whole (150 %), the frame
    // taken as the program's pixels would put the box below the middle.
    // Qt keeps each screen's top-left corner where it is and scales from there.
    const QRect area = workArea();
    const QPointF origin = monitor()->geometry().topLeft();
    const qreal r = ratio();
    const QPointF areaCorner = origin + (area.topLeft() - origin) * r;
    const QSizeF outer = QSizeF(size()) * r + QSizeF(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QPointF frameCorner = areaCorner + QPointF((area.width() * r - outer.width()) / 2,
                                                     (area.height() * r - outer.height()) / 2);
    // The inside's place: the window manager puts the frame around it.
    const QPointF inside = frameCorner + QPointF(frame.left(), frame.top());
    setGeometry(QRect((origin + (inside - origin) / r).toPoint(), size()));
}

void CentredBox::checkFrame()
{
    const std::optional<QMargins> frame = frameExtents(*windowHandle(), 0);
    // A frame larger than the room left for it (a desktop whose frames are
    // thicker than most) would push the box off the screen.
    const auto larger = [](QMargins a, QMargins b) {
        return a.top() + a.bottom() > b.top() + b.bottom() || a.left() + a.right() > b.left() + b.right();
    };
    if (frame && larger(*frame, fittedWith_))
        fitTextWithin(*frame);
    if (frame && *frame != placedWith_)
        centreWithin(*frame);
    if (frame || --checksLeft_ <= 0)
        frameCheck_.stop();
}
