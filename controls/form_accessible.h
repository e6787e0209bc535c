#pragma once

#include <QAccessibleWidget>

// A window built from a layout table as a screen reader sees it: in the role
// given, with its decorative pictures (a backdrop, a bar, the pictures behind
// a keyboard stop) left out of its children, so that a reader walking the
// window meets only what tells or does something.
class FormAccessible : public QAccessibleWidget {
public:
    FormAccessible(QWidget *form, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Marks a control as only adorning its window.
    static void setDecorative(QWidget *control);
    static bool isDecorative(const QWidget *control);

private:
    QList<QWidget *> spokenChildren() const;
};
