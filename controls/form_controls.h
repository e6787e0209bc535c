#pragma once

#include "control_spec.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

class ControlEvents;
class QWidget;

// The pictures of the layout that show as soon as its window does.
QStringList picturesShownAtOnce(std::span<const ControlSpec> layout);

// The controls of one window, built from its layout table and found by name.
class FormControls {
public:
    // Builds every control of the table on the window, in the table's order
    // (later ones drawn over earlier ones); text areas, panels and radio groups
    // are then raised above all pictures and labels.
    FormControls(QWidget *form, std::span<const ControlSpec> layout);

    QWidget *widget(const QString &name) const;
    // Every control's name, in the table's order.
    const QStringList &names() const { return names_; }
    // True for a control that does something when the pointer moves over,
    // presses or clicks it: a handler's, or a field's or button's own.
    bool reactsToPointer(const QString &name) const;
    template <class T>
    T *get(const QString &name) const { return static_cast<T *>(widget(name)); }

    bool isShown(const QString &name) const;
    void setShown(const QString &name, bool shown);
    void show(const QString &name) { setShown(name, true); }
    void hide(const QString &name) { setShown(name, false); }
    void setTop(const QString &name, int top);
    void setCaption(const QString &name, const QString &caption);
    QString caption(const QString &name) const;

    void onMouseMove(const QString &name, std::function<void()> handler);
    void onClick(const QString &name, std::function<void()> handler);
    void onMouseDown(const QString &name, std::function<void(Qt::MouseButton)> handler);

private:
    QWidget *build(QWidget *form, const ControlSpec &spec);
    ControlEvents *events(const QString &name) const;

    QStringList names_;
    QHash<QString, QWidget *> widgets_;
    QHash<QString, ControlEvents *> events_;
};
