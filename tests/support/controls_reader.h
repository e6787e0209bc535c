#pragma once

#include "form_controls.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What a test reads off a window's controls and asks of them, by name. The
// program reaches a control only through a Control found once; a test names
// whichever control it looks at. The checks below name a control by its role
// in the window's glossary (its row's role) beside its name, so a failure
// reads "hover bar Image9 shown, expected hidden".
class ControlsReader {
public:
    explicit ControlsReader(FormControls &controls) : controls_(&controls) {}

    Control control(const QString &name) const { return controls_->control(name); }
    const QStringList &names() const { return controls_->names(); }
    void buildAll() const { controls_->buildAll(); }

    QWidget *widget(const QString &name) const { return control(name).widget(); }
    // The widget as the kind it is; another kind stops the test program.
    template <class T>
    T *get(const QString &name) const
    {
        return control(name).as<T>();
    }
    bool isShown(const QString &name) const { return control(name).isShown(); }
    QString caption(const QString &name) const { return control(name).caption(); }
    void show(const QString &name) const { control(name).show(); }
    void hide(const QString &name) const { control(name).hide(); }
    void setTop(const QString &name, int top) const { control(name).setTop(top); }
    void setCaption(const QString &name, const QString &caption) const { control(name).setCaption(caption); }
    void onClick(const QString &name, std::function<void()> handler) const
    {
        control(name).onClick(std::move(handler));
    }

    // True for a control that does something when the pointer moves over,
    // presses or clicks it: a handler's, or a field's or button's own.
    bool reactsToPointer(const QString &name) const;

    // The control as a failure message names it: its role's short name and
    // its name ("hover bar Image9"), or its name alone where it has no role.
    QString named(const QString &name) const;

    // Whether the control is shown (or hidden) as expected, its caption
    // reads as expected, its top is where expected; if not, the test fails
    // at the given place with a message naming the control's role, and the
    // given context after it.
    bool checkShown(const char *file, int line, const QString &name, bool expected,
                    const QString &context = {}) const;
    bool checkCaption(const char *file, int line, const QString &name, const QString &expected,
                      const QString &context = {}) const;
    bool checkTop(const char *file, int line, const QString &name, int expected, const QString &context = {}) const;

private:
    FormControls *controls_;
};

// The checks as a test writes them, on a window's FormControls or a reader
// of them; as QVERIFY and QCOMPARE, each ends the test function where it
// fails: COMPARE_SHOWN(f.c(), "Image9", false), VERIFY_SHOWN(f.c(), "Image9"),
// COMPARE_CAPTION(f.c(), "Label13", title), COMPARE_TOP(f.c(), "Image9", top),
// the comparisons with an optional context after the expected value.
#define CONTROLS_CHECK(check)                                                                                        \
    do {                                                                                                             \
        if (!(check))                                                                                                \
            return;                                                                                                  \
    } while (false)
#define COMPARE_SHOWN(controls, ...)                                                                                 \
    CONTROLS_CHECK(ControlsReader(controls).checkShown(__FILE__, __LINE__, __VA_ARGS__))
#define VERIFY_SHOWN(controls, name) COMPARE_SHOWN(controls, name, true)
#define VERIFY_HIDDEN(controls, name) COMPARE_SHOWN(controls, name, false)
#define COMPARE_CAPTION(controls, ...)                                                                               \
    CONTROLS_CHECK(ControlsReader(controls).checkCaption(__FILE__, __LINE__, __VA_ARGS__))
#define COMPARE_TOP(controls, ...) CONTROLS_CHECK(ControlsReader(controls).checkTop(__FILE__, __LINE__, __VA_ARGS__))
