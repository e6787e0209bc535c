#pragma once

#include "control_events.h"
#include "control_spec.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

class FormControls;
class QWidget;

// One control of a window, found by its name once (when the handlers are
// bound); what is asked of it afterwards goes straight to its row. Asking
// does not build it; the first thing that needs the widget does.
class Control {
public:
    QWidget *widget() const;
    // The widget as the kind it is; a control of another kind stops the program.
    template <class T>
    T *as() const;

    bool isShown() const;
    void setShown(bool shown) const;
    void show() const { setShown(true); }
    void hide() const { setShown(false); }
    void setTop(int top) const;
    void setCaption(const QString &caption) const;
    QString caption() const;

private:
    friend class FormControls;
    Control(FormControls &controls, int row) : controls_(&controls), row_(row) {}

    FormControls *controls_;
    int row_;
};

// The controls of one window, built from its layout table and found by name.
//
// The controls that show with the window are built at once, in the table's
// order (or none, for a window that does not show at start); the others
// (hidden, or inside a hidden panel) only when something first asks for
// their control, or all together by buildAll(). What is asked
// of a control not built yet (to hide, to move, a caption, a handler) is kept
// in its row until it is built. Wherever a control is built, it is drawn over
// the controls before it in the table and under those after it, and the text
// areas, panels and radio groups over every picture and label; a panel is
// built with all its controls.
class FormControls {
public:
    enum class BuildAtOnce { ShownControls, Nothing };
    FormControls(QWidget *form, std::span<const ControlSpec> layout,
                 BuildAtOnce atOnce = BuildAtOnce::ShownControls);
    ~FormControls();

    // Builds every control not built yet.
    void buildAll();

    // The control of that name. A name the table does not hold stops the
    // program, in every build, with a message naming the window and the name.
    Control control(const QString &name);

    QWidget *widget(const QString &name) const;
    // The control if it has been built, else nullptr (nothing is built for it).
    QWidget *builtWidget(const QString &name) const;
    // The control's place in its parent, its size as it will be built (a
    // picture's is its bitmap's); nothing is built for it.
    QRect place(const QString &name) const;
    // The control's row as given, with what has been asked of it since.
    const ControlSpec &spec(const QString &name) const { return rows_[rowOf(name)].spec; }
    // Every control's name, in the table's order.
    const QStringList &names() const { return names_; }
    // True for a control that does something when the pointer moves over,
    // presses or clicks it: a handler's, or a field's or button's own.
    bool reactsToPointer(const QString &name) const;
    // The control's widget as the kind it is; another kind stops the program.
    template <class T>
    T *get(const QString &name) const { return checked<T>(rowOf(name)); }

    bool isShown(const QString &name) const;
    void setShown(const QString &name, bool shown);
    void show(const QString &name) { setShown(name, true); }
    void hide(const QString &name) { setShown(name, false); }
    void setTop(const QString &name, int top);
    void setCaption(const QString &name, const QString &caption);
    QString caption(const QString &name) const;

    void onMouseMove(const QString &name, std::function<void()> handler);
    void onClick(const QString &name, std::function<void()> handler);
    void onMouseDown(const QString &name, ControlEvents::MouseDownHandler handler);

private:
    friend class Control;
    struct Handlers {
        std::function<void()> move;
        std::function<void()> click;
        ControlEvents::MouseDownHandler mouseDown;
    };
    struct Row {
        ControlSpec spec;
        int parent = -1;  // the panel's row; -1 for the window
        QWidget *control = nullptr;
        ControlEvents *events = nullptr;
        Handlers handlers{};  // bound before the control was built
    };

    int rowOf(const QString &name) const;
    // A built control takes the handler at once; one not built yet keeps it
    // in its row until it is.
    template <class Handler>
    void bind(const QString &name, Handler handler, void (ControlEvents::*take)(Handler),
              Handler Handlers::*keep)
    {
        Row &row = rows_[rowOf(name)];
        if (row.events)
            (row.events->*take)(std::move(handler));
        else
            row.handlers.*keep = std::move(handler);
    }
    QWidget *widgetAt(int row) const;
    template <class T>
    T *checked(int row) const
    {
        QWidget *control = widgetAt(row);
        auto *typed = dynamic_cast<T *>(control);
        if (!typed)
            wrongKind(row, T::staticMetaObject.className());
        return typed;
    }
    [[noreturn]] void wrongKind(int row, const char *kind) const;
    bool isShownAt(int row) const;
    void setShownAt(int row, bool shown);
    void setTopAt(int row, int top);
    void setCaptionAt(int row, const QString &caption);
    QString captionAt(int row) const;
    QRect placeAt(int row) const;
    void ensureBuilt(int row) const;
    void build(int row) const;
    void stackInPlace(int row) const;
    void applyTabOrder() const;

    QWidget *form_;
    QStringList names_;
    QHash<QString, int> rowByName_;
    // Building on demand does not change what the controls are, only when
    // they come into being.
    mutable std::vector<Row> rows_;
    mutable bool tabOrderApplied_ = false;
};

template <class T>
T *Control::as() const
{
    return controls_->checked<T>(row_);
}
