/*
 * Gives pictures that carry words a face for screen readers. Once install() has registered the
 * factory, Qt asks it for an interface, and a picture with words is answered for by a
 * PictureAccessible. That object keeps no copy of the words: it reads them from the control at
 * each question and works out places from its own rectangle.
 */
#include "picture_accessible.h"

#include "picture_control.h"

#include <QStringList>
#include <algorithm>

namespace {

QAccessibleInterface *pictureFactory(const QString &className, QObject *object)
{
    // The name check is what makes the static_cast below valid; a null result leaves the object to
    // Qt's other interfaces.
    if (className != QLatin1String("PictureControl") || !object)
        return nullptr;
    auto *picture = static_cast<PictureControl *>(object);
    return picture->words().isEmpty() ? nullptr : new PictureAccessible(picture);
}

}  // namespace

PictureAccessible::PictureAccessible(PictureControl *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

void PictureAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QString PictureAccessible::words() const
{
    return static_cast<const PictureControl *>(widget())->words();
}

void *PictureAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the second base, which a plain this, returned as void, would
    // miss.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString PictureAccessible::text(QAccessible::Text type) const
{
    return QAccessibleWidget::text(type);
}

QString PictureAccessible::text(int startOffset, int endOffset) const
{
    return words().mid(startOffset, endOffset - startOffset);
}

int PictureAccessible::characterCount() const
{
    return int(words().size());
}

// The words lie over the picture a row a line, each row as wide as the
// picture: near enough for a reader that shows or follows where a line is.
QRect PictureAccessible::characterRect(int offset) const
{
    const QString all = words();
    if (offset < 0 || offset >= all.size())
        return {};
    const QStringList lines = all.split(u'\n');
    const int row = int(all.left(offset).count(u'\n'));
    // In "ab\ncd", offset 4 has the newline before it at 2: column 4 - 2 - 1 = 1 of row 1.
    const int column = offset - int(all.lastIndexOf(u'\n', offset - 1)) - 1;
    const QRect area = rect();
    const int height = area.height() / int(lines.size());
    // An empty line can still be asked for, by its newline's offset, hence the divisor of at least
    // 1.
    const int width = area.width() / std::max<int>(1, int(lines[row].size()));
    return QRect(area.left() + column * width, area.top() + row * height, width, height);
}

int PictureAccessible::offsetAtPoint(const QPoint &point) const
{
    const QRect area = rect();
    if (!area.contains(point))
        return -1;
    const QStringList lines = words().split(u'\n');
    const int row = std::min<int>(int(lines.size()) - 1, (point.y() - area.top()) * int(lines.size()) / area.height());
    // Each line passed counts its newline too. For "ab\ncd" over 100 by 40 pixels, the point (60,
    // 30) from the corner gives row 1, start 3, column 1: offset 4.
    int offset = 0;
    for (int i = 0; i < row; ++i)
        offset += int(lines[i].size()) + 1;
    const int column = (point.x() - area.left()) * int(lines[row].size()) / area.width();
    return offset + std::min<int>(column, int(lines[row].size()));
}

QString PictureAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return {};
}
