#include "form_controls.h"

#include "control_events.h"
#include "flat_button_control.h"
#include "label_control.h"
#include "panel_control.h"
#include "picture_control.h"
#include "radio_group_control.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

Qt::CursorShape cursorShape(Pointer pointer)
{
    switch (pointer) {
    case Pointer::Cross: return Qt::CrossCursor;
    case Pointer::Hand: return Qt::PointingHandCursor;
    case Pointer::SizeAll: return Qt::SizeAllCursor;
    case Pointer::IBeam: return Qt::IBeamCursor;
    case Pointer::Drag: return Qt::DragMoveCursor;
    case Pointer::Arrow:
    case Pointer::Inherit: break;
    }
    return Qt::ArrowCursor;
}

void applyFont(QWidget *widget, const FontSpec &spec)
{
    if (spec.pixelSize > 0) {
        QFont font(QString::fromLatin1(spec.family));
        font.setPixelSize(spec.pixelSize);
        font.setBold(spec.bold);
        widget->setFont(font);
    }
    if (spec.colour) {
        QPalette palette = widget->palette();
        const QColor colour(*spec.colour);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, colour);
        widget->setPalette(palette);
    }
}

QWidget *makeWidget(QWidget *parent, const ControlSpec &spec)
{
    const QString &caption = spec.caption;
    switch (spec.kind) {
    case ControlKind::Picture:
        return new PictureControl(parent, spec.picture);
    case ControlKind::Label: {
        auto *label = new LabelControl(parent, spec.place.height);
        label->setFollowsText(spec.place.width < 0);
        return label;
    }
    case ControlKind::FlatButton: {
        auto *button = new FlatButtonControl(parent);
        if (!spec.picture.isEmpty())
            button->setGlyph(spec.picture);
        return button;
    }
    case ControlKind::Edit:
        return new QLineEdit(parent);
    case ControlKind::Memo: {
        auto *memo = new QPlainTextEdit(parent);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setVerticalScrollBarPolicy(spec.scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn
                                                                                 : Qt::ScrollBarAlwaysOff);
        return memo;
    }
    case ControlKind::Panel:
        return new PanelControl(parent);
    case ControlKind::RadioGroup: {
        auto *group = new RadioGroupControl(parent);
        group->setTitle(caption);
        return group;
    }
    }
    return nullptr;
}

bool isWindowed(ControlKind kind)
{
    return kind == ControlKind::Memo || kind == ControlKind::Panel || kind == ControlKind::RadioGroup;
}

}  // namespace

QStringList picturesShownAtOnce(std::span<const ControlSpec> layout)
{
    QStringList pictures;
    QSet<QString> hidden;  // a panel's controls stay hidden with it
    for (const ControlSpec &row : layout) {
        if (!row.shown || (!row.parent.isEmpty() && hidden.contains(row.parent)))
            hidden.insert(row.name);
        else if (row.kind == ControlKind::Picture && !pictures.contains(row.picture))
            pictures << row.picture;
    }
    return pictures;
}

FormControls::FormControls(QWidget *form, std::span<const ControlSpec> layout)
{
    for (const ControlSpec &spec : layout)
        build(form, spec);
    for (const ControlSpec &spec : layout) {
        if (isWindowed(spec.kind))
            widgets_[spec.name]->raise();
    }
    // Tab goes through the fields in their given order.
    std::vector<const ControlSpec *> ordered;
    for (const ControlSpec &spec : layout) {
        if (spec.tabOrder >= 0)
            ordered.push_back(&spec);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ControlSpec *a, const ControlSpec *b) { return a->tabOrder < b->tabOrder; });
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(widget(ordered[i - 1]->name),
                             widget(ordered[i]->name));
}

QWidget *FormControls::build(QWidget *form, const ControlSpec &spec)
{
    QWidget *parent = spec.parent.isEmpty() ? form : widget(spec.parent);
    QWidget *control = makeWidget(parent, spec);
    const QString &name = spec.name;
    control->setObjectName(name);
    names_ << name;
    widgets_.insert(name, control);

    applyFont(control, spec.font);
    if (spec.pointer != Pointer::Inherit)
        control->setCursor(cursorShape(spec.pointer));
    const QString &hint = spec.hint;
    if (!hint.isEmpty())
        control->setToolTip(hint);

    // A field starts empty anyway; filling it with nothing would lay out its
    // text now, loading its font. A label is always sized to its caption.
    if (spec.kind == ControlKind::Label || (spec.kind != ControlKind::RadioGroup && !spec.caption.isEmpty()))
        setCaption(name, spec.caption);
    // A screen reader announces a control by the name given, else by its hint,
    // else by its caption.
    const QString spoken = (!spec.spoken.isEmpty() ? spec.spoken : !hint.isEmpty() ? hint : spec.caption).trimmed();
    if (!spoken.isEmpty())
        control->setAccessibleName(spoken);

    // Only a control that follows its content is measured now: measuring
    // loads its font, which a control of a given size needs only when drawn.
    const bool followsContent = spec.place.width < 0 || spec.place.height < 0;
    const QSize natural = followsContent ? control->sizeHint() : QSize();
    control->setGeometry(spec.place.left, spec.place.top,
                         spec.place.width >= 0 ? spec.place.width : natural.width(),
                         spec.place.height >= 0 ? spec.place.height : natural.height());
    if (spec.kind == ControlKind::Picture && spec.place.width < 0)
        control->adjustSize();

    QWidget *eventTarget = control;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        eventTarget = area->viewport();
    events_.insert(name, new ControlEvents(control, eventTarget));

    control->setVisible(spec.shown);
    return control;
}

QWidget *FormControls::widget(const QString &name) const
{
    QWidget *control = widgets_.value(name);
    Q_ASSERT_X(control, "FormControls", qPrintable("no control " + name));
    return control;
}

ControlEvents *FormControls::events(const QString &name) const
{
    return events_.value(name);
}

bool FormControls::reactsToPointer(const QString &name) const
{
    QWidget *control = widget(name);
    return events(name)->hasHandler() || qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)
           || qobject_cast<QPlainTextEdit *>(control) || qobject_cast<QGroupBox *>(control);
}

bool FormControls::isShown(const QString &name) const
{
    return !widget(name)->isHidden();
}

void FormControls::setShown(const QString &name, bool shown)
{
    widget(name)->setVisible(shown);
}

void FormControls::setTop(const QString &name, int top)
{
    QWidget *control = widget(name);
    control->move(control->x(), top);
}

void FormControls::setCaption(const QString &name, const QString &caption)
{
    QWidget *control = widget(name);
    if (auto *label = qobject_cast<LabelControl *>(control))
        label->setCaption(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(caption);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        memo->setPlainText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(caption);
}

QString FormControls::caption(const QString &name) const
{
    QWidget *control = widget(name);
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    return {};
}

void FormControls::onMouseMove(const QString &name, std::function<void()> handler)
{
    events(name)->setMoveHandler(std::move(handler));
}

void FormControls::onClick(const QString &name, std::function<void()> handler)
{
    events(name)->setClickHandler(std::move(handler));
}

void FormControls::onMouseDown(const QString &name, std::function<void(Qt::MouseButton)> handler)
{
    events(name)->setMouseDownHandler(std::move(handler));
}
