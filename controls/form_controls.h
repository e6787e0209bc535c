#pragma once

#include "control_events.h"
#include "control_spec.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

class FormControls;
class QWidget;

// One control of a window, found by its name once (when the handlers are
// bound): the one way the program reaches a control. What is asked of it
// afterwards goes straight to its row. Asking does not build it; the first
// thing that needs the widget does.
class Control {
public:
    QWidget *widget() const;
    // The widget if it has been built, else nullptr (nothing is built for it).
    QWidget *builtWidget() const;
    // The widget as the kind it is; a control of another kind stops the program.
    template <class T>
    T *as() const;

    // The control's row as given, with what has been asked of it since.
    const ControlSpec &spec() const;
    // The control's place in its parent, its size as it will be built (a
    // picture's is its bitmap's); nothing is built for it.
    QRect place() const;

    bool isShown() const;
    void setShown(bool shown) const;
    void show() const { setShown(true); }
    void hide() const { setShown(false); }
    void setTop(int top) const;
    void setCaption(const QString &caption) const;
    QString caption() const;

    // A handler bound again replaces the one before.
    void onMouseMove(std::function<void()> handler) const;
    void onClick(std::function<void()> handler) const;
    void onMouseDown(ControlEvents::MouseDownHandler handler) const;

private:
    friend class FormControls;
    Control(FormControls &controls, qsizetype row) : controls_(&controls), row_(row) {}

    FormControls *controls_;
    qsizetype row_;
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

    // Starts preparing the pictures that the window of that table shows at
    // once (see PictureStore::prepare), before the window is made.
    static void preparePictures(std::span<const ControlSpec> layout);

    // The control of that name. A name the table does not hold stops the
    // program, in every build, with a message naming the window and the name.
    Control control(const QString &name);
    // Every control's name, in the table's order.
    const QStringList &names() const { return names_; }

private:
    friend class Control;
    struct Handlers {
        std::function<void()> move;
        std::function<void()> click;
        ControlEvents::MouseDownHandler mouseDown;
    };
    struct Row {
        ControlSpec spec;
        qsizetype parent = -1;  // the panel's row; -1 for the window
        QWidget *control = nullptr;
        ControlEvents *events = nullptr;
        Handlers handlers{};  // bound before the control was built
    };

    qsizetype rowOf(const QString &name) const;
    // A built control takes the handler at once; one not built yet keeps it
    // in its row until it is.
    template <class Handler>
    void bind(qsizetype row, Handler handler, void (ControlEvents::*take)(Handler), Handler Handlers::*keep)
    {
        Row &r = rows_[row];
        if (r.events) {
            (r.events->*take)(std::move(handler));
        } else {
            r.handlers.*keep = std::move(handler);
        }
    }
    QWidget *widgetAt(qsizetype row) const;
    template <class T>
    T *checked(qsizetype row) const
    {
        QWidget *control = widgetAt(row);
        auto *typed = dynamic_cast<T *>(control);
        if (!typed)
            wrongKind(row, T::staticMetaObject.className());
        return typed;
    }
    [[noreturn]] void wrongKind(qsizetype row, const char *kind) const;
    bool isShownAt(qsizetype row) const;
    void setShownAt(qsizetype row, bool shown);
    void setTopAt(qsizetype row, int top);
    void setCaptionAt(qsizetype row, const QString &caption);
    QString captionAt(qsizetype row) const;
    QRect placeAt(qsizetype row) const;
    void ensureBuilt(qsizetype row) const;
    void build(qsizetype row) const;
    void nameForScreenReaders(qsizetype row) const;
    void stackInPlace(qsizetype row) const;
    void applyTabOrder() const;

    QWidget *form_;
    QStringList names_;
    QHash<QString, qsizetype> rowByName_;
    // Building on demand does not change what the controls are, only when
    // they come into being.
    mutable QList<Row> rows_;
    mutable bool tabOrderApplied_ = false;
};

template <class T>
T *Control::as() const
{
    return controls_->checked<T>(row_);
}
