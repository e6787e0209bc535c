/*
 * Filters a window's accessible children by a mark kept on the widgets as a dynamic property. The
 * count, the child at an index and the index of a child all come from spokenChildren, so they
 * agree with one another. That list is made anew at each call and so takes in controls built or
 * marked since.
 */
#include "form_accessible.h"

#include <QWidget>

namespace {
constexpr const char *DecorativeProperty = "livoradaDecorative";
}  // namespace

FormAccessible::FormAccessible(QWidget *form, QAccessible::Role role) : QAccessibleWidget(form, role) {}

void FormAccessible::setDecorative(QWidget *control)
{
    control->setProperty(DecorativeProperty, true);
}

bool FormAccessible::isDecorative(const QWidget *control)
{
    // A property never set converts to false, so an unmarked control is spoken.
    return control->property(DecorativeProperty).toBool();
}

// The children a screen reader meets, in the order Qt would give them all.
QList<QWidget *> FormAccessible::spokenChildren() const
{
    QList<QWidget *> spoken;
    // The base class is named outright: the overrides call this method and would recurse without
    // end.
    for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
        QAccessibleInterface *child = QAccessibleWidget::child(i);
        auto *control = child && child->object() && child->object()->isWidgetType()
                            ? static_cast<QWidget *>(child->object())
                            : nullptr;
        if (control && !isDecorative(control))
            spoken << control;
    }
    return spoken;
}

int FormAccessible::childCount() const
{
    return int(spokenChildren().size());
}

QAccessibleInterface *FormAccessible::child(int index) const
{
    const QList<QWidget *> spoken = spokenChildren();
    return index >= 0 && index < spoken.size() ? QAccessible::queryAccessibleInterface(spoken[index]) : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    // A decorative child is not in the list and gives -1 too.
    return int(spokenChildren().indexOf(static_cast<QWidget *>(child->object())));
}
