/*
 * Turns a window's layout table into widgets, each built at the start or when first needed. The
 * constructor copies the table into rows and finds each row's panel by name, so a panel must be
 * listed before its controls. A Control handle carries a row number; place, caption and visibility
 * can be read through it without building anything, as the row's spec answers until the widget
 * exists. ensureBuilt leads to a widget, building a panel together with its contents, and build
 * hands the handlers a row has gathered to the widget's ControlEvents.
 */
#include "form_controls.h"

#include "control_events.h"
#include "edit_control.h"
#include "flat_button_control.h"
#include "form_accessible.h"
#include "label_control.h"
#include "memo_control.h"
#include "panel_control.h"
#include "picture_control.h"
#include "picture_store.h"
#include "radio_group_control.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    // With a pixel size of 0 the family and the bold flag have no effect either, as the widget's
    // font is left alone.
    if (spec.pixelSize > 0) {
        QFont font(QString::fromLatin1(spec.family));
        font.setPixelSize(spec.pixelSize);
        font.setBold(spec.bold);
        widget->setFont(font);
    }
    if (spec.colour) {
        QPalette palette = widget->palette();
        const QColor colour(*spec.colour);
        // Labels draw their text in WindowText, buttons in ButtonText and fields in Text, so
        // setting all three saves asking which kind this is.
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
        return new PictureControl(parent, spec.picture, spec.described);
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
        return new EditControl(parent);
    case ControlKind::Memo:
        return new MemoControl(parent, spec.scrollBars == ScrollBars::Vertical);
    case ControlKind::Panel:
        return new PanelControl(parent);
    case ControlKind::RadioGroup: {
        auto *group = new RadioGroupControl(parent);
        // The title is set here because build leaves radio groups out when it applies captions.
        group->setTitle(caption);
        group->setItems(spec.items);
        return group;
    }
    }
    return nullptr;
}

// Chooses by the widget's class; a control of none of these classes is left as it is, its caption
// unused.
void applyCaption(QWidget *control, const QString &caption)
{
    if (auto *label = qobject_cast<LabelControl *>(control)) {
        label->setCaption(caption);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(caption);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(caption);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->setPlainText(caption);
    } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
        group->setTitle(caption);
    }
}

// The kinds that stackInPlace puts above their other siblings, wherever they stand in the table.
// Flat buttons and one-line fields are not among them and stack with the pictures and labels.
bool isWindowed(ControlKind kind)
{
    return kind == ControlKind::Memo || kind == ControlKind::Panel || kind == ControlKind::RadioGroup;
}

// Which rows show as soon as their window does: shown themselves, and
// inside a panel that shows.
QList<bool> shownAtOnce(std::span<const ControlSpec> layout)
{
    QList<bool> shown;
    QHash<QString, bool> byName;
    for (const ControlSpec &row : layout) {
        // A hidden panel's false passes down to a panel inside it, and so on to that one's
        // controls. A parent not listed earlier counts as hidden.
        const bool visible = row.shown && (row.parent.isEmpty() || byName.value(row.parent));
        shown.append(visible);
        byName.insert(row.name, visible);
    }
    return shown;
}

}  // namespace

FormControls::FormControls(QWidget *form, std::span<const ControlSpec> layout, BuildAtOnce atOnce) : form_(form)
{
    for (const ControlSpec &spec : layout) {
        Row row{spec};
        if (!spec.parent.isEmpty()) {
            // Looked up before this row is entered itself, so a parent is always an earlier row.
            // ensureBuilt relies on that: its climb from panel to panel ends, and its search for
            // children need only look at later rows.
            row.parent = rowByName_.value(spec.parent, -1);
            if (row.parent < 0) {
                qFatal("%s: no panel %s before %s", qPrintable(form->objectName()), qPrintable(spec.parent),
                       qPrintable(spec.name));
            }
        }
        // A second control of the same name would hide the first from every lookup.
        if (rowByName_.contains(spec.name)) {
            qFatal("%s: two controls are named %s; each control of a window needs a name of its own",
                   qPrintable(form->objectName()), qPrintable(spec.name));
        }
        // The size before the append is the index this row is about to get.
        rowByName_.insert(spec.name, rows_.size());
        names_ << spec.name;
        rows_.append(std::move(row));
    }
    if (atOnce == BuildAtOnce::Nothing)
        return;
    // Building waits until every row is in: a panel looks through the later rows for its controls,
    // and would miss those not yet added.
    const QList<bool> shown = shownAtOnce(layout);
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (shown[i])
            ensureBuilt(i);
    }
}

FormControls::~FormControls() = default;

// Uses the same shownAtOnce as the constructor, so the pictures prepared are those the window
// shows first. Button glyphs are not among them.
void FormControls::preparePictures(std::span<const ControlSpec> layout)
{
    const QList<bool> shown = shownAtOnce(layout);
    QStringList pictures;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const ControlSpec &row = layout[size_t(i)];
        if (shown[i] && row.kind == ControlKind::Picture)
            pictures << row.picture;
    }
    PictureStore::prepare(pictures);
}

void FormControls::buildAll()
{
    for (qsizetype i = 0; i < rows_.size(); ++i)
        ensureBuilt(i);
}

// An unknown name ends the program here, so callers may index rows_ with the result unchecked.
qsizetype FormControls::rowOf(const QString &name) const
{
    const qsizetype row = rowByName_.value(name, -1);
    if (row < 0)
        qFatal("%s has no control named %s", qPrintable(form_->objectName()), qPrintable(name));
    return row;
}

void FormControls::ensureBuilt(qsizetype row) const
{
    if (rows_[row].control)
        return;
    // A panel comes with its controls, so asking for one of them builds the
    // whole panel.
    if (rows_[row].parent >= 0 && !rows_[rows_[row].parent].control) {
        // With a panel at row 4 holding rows 5 and 6, a call for row 6 comes here and builds 4,
        // whose loop below then builds 5 and 6. Row 6 is therefore done on return, and building it
        // again would make a second widget.
        ensureBuilt(rows_[row].parent);
        return;
    }
    build(row);
    for (qsizetype child = row + 1; child < rows_.size(); ++child) {
        if (rows_[child].parent == row)
            ensureBuilt(child);
    }
}

// A screen reader announces a control by the name given, else by its label
// (a field's hint is then its description), else by its hint, else by its
// caption. A button is named by its caption; its hint describes it. A label
// is heard as what it shows, even as that changes: Qt names it by its text,
// and its hint describes it.
void FormControls::nameForScreenReaders(qsizetype row) const
{
    const ControlSpec &spec = rows_[row].spec;
    QWidget *control = rows_[row].control;
    const QString &hint = spec.hint;
    QString labelText;
    if (!spec.label.isEmpty()) {
        auto *label = checked<QLabel>(rowOf(spec.label));
        label->setBuddy(control);
        labelText = label->text();
    } else if (spec.kind == ControlKind::FlatButton) {
        labelText = spec.caption;
    }
    const QString description = (!spec.described.isEmpty() ? spec.described : hint).trimmed();
    // With neither of these, the hint may itself become the name below, and is not set as the
    // description too.
    if (!labelText.isEmpty() || !spec.described.isEmpty())
        control->setAccessibleDescription(description);
    // A field labelled "Name:" with the hint "Your full name" is called "Name:" and described by
    // the hint; without the label, the hint is its name.
    const QString spoken = (!spec.spoken.isEmpty() ? spec.spoken
                            : !labelText.isEmpty() ? labelText
                            : !hint.isEmpty()      ? hint
                                                   : spec.caption).trimmed();
    if (spec.kind == ControlKind::Label && spec.spoken.isEmpty()) {
        control->setAccessibleDescription(description);
    } else if (!spoken.isEmpty()) {
        control->setAccessibleName(spoken);
    }
    if (spec.decorative)
        FormAccessible::setDecorative(control);
}

// Expects the row's panel to be built already, which ensureBuilt sees to: a null parent would make
// the control a window of its own.
void FormControls::build(qsizetype row) const
{
    Row &r = rows_[row];
    const ControlSpec &spec = r.spec;
    QWidget *parent = r.parent >= 0 ? rows_[r.parent].control : form_;
    QWidget *control = makeWidget(parent, spec);
    control->setObjectName(spec.name);
    // Set before the steps below, since naming, stacking and the tab order all reach the widget
    // through its row.
    r.control = control;

    applyFont(control, spec.font);
    if (spec.pointer != Pointer::Inherit) {
        control->setCursor(cursorShape(spec.pointer));
        // A text area shows its own pointer (an I-beam) over its text otherwise.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
            area->viewport()->setCursor(cursorShape(spec.pointer));
    }
    const QString &hint = spec.hint;
    if (!hint.isEmpty())
        control->setToolTip(hint);

    // A field starts empty anyway; filling it with nothing would lay out its
    // text now, loading its font. A label is always sized to its caption.
    if (spec.kind == ControlKind::Label || (spec.kind != ControlKind::RadioGroup && !spec.caption.isEmpty()))
        applyCaption(control, spec.caption);
    nameForScreenReaders(row);

    // Stacking a control marks its place on the window as to be drawn again,
    // even while it is hidden: so it is stacked before it has a place, and a
    // control built once the window shows costs the window no paint.
    control->setGeometry(QRect());
    stackInPlace(row);

    // Only a control that follows its content is measured now: measuring
    // loads its font, which a control of a given size needs only when drawn.
    const bool followsContent = spec.place.width < 0 || spec.place.height < 0;
    const QSize natural = followsContent ? control->sizeHint() : QSize();
    // Each side is settled by itself: a width of 120 with a height of -1, and a size hint of 90 by
    // 17, gives 120 by 17.
    control->setGeometry(spec.place.left, spec.place.top,
                         spec.place.width >= 0 ? spec.place.width : natural.width(),
                         spec.place.height >= 0 ? spec.place.height : natural.height());
    if (spec.kind == ControlKind::Picture && spec.place.width < 0)
        control->adjustSize();

    // A scroll area's mouse events go to its viewport, so a filter on the area itself would miss
    // them.
    QWidget *eventTarget = control;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(control))
        eventTarget = area->viewport();
    r.events = new ControlEvents(control, eventTarget);
    // Handlers bound before the widget existed have waited in the row. An empty one is not passed
    // on, as setMoveHandler would turn mouse tracking on for nothing.
    if (r.handlers.move)
        r.events->setMoveHandler(std::move(r.handlers.move));
    if (r.handlers.click)
        r.events->setClickHandler(std::move(r.handlers.click));
    if (r.handlers.mouseDown)
        r.events->setMouseDownHandler(std::move(r.handlers.mouseDown));
    r.handlers = {};

    // Needed for showing too: Qt keeps a child hidden when it is created after its parent was
    // shown, until it is shown explicitly.
    control->setVisible(spec.shown);
    applyTabOrder();
}

void FormControls::stackInPlace(qsizetype row) const
{
    // Pictures and labels in the table's order, then the windowed controls in
    // the table's order; a new control starts on top of its siblings.
    const auto depth = [this](qsizetype r) {
        // In a table of 10 rows, a label at row 7 has depth 7 and a panel at row 2 has depth 12,
        // so the panel lies above the label.
        return (isWindowed(rows_[r].spec.kind) ? rows_.size() : 0) + r;
    };
    qsizetype above = -1;
    for (qsizetype other = 0; other < rows_.size(); ++other) {
        if (other == row || !rows_[other].control || rows_[other].parent != rows_[row].parent
            || depth(other) < depth(row))
            continue;
        // Finds the lowest of the built siblings that belong above this control. Going directly
        // under it keeps the order whatever the order of building: with rows 0 and 3 built, row 1
        // goes under 3 and so above 0. With none found, the control stays on top.
        if (above < 0 || depth(other) < depth(above))
            above = other;
    }
    if (above >= 0)
        rows_[row].control->stackUnder(rows_[above].control);
}

void FormControls::applyTabOrder() const
{
    // Tab goes through the fields in their given order, once they all exist.
    if (tabOrderApplied_)
        return;
    std::vector<const Row *> ordered;
    for (const Row &row : rows_) {
        if (row.spec.tabOrder < 0)
            continue;
        // One field still unbuilt puts the whole order off; build calls this again after each
        // control.
        if (!row.control)
            return;
        ordered.push_back(&row);
    }
    tabOrderApplied_ = true;
    // Fields given the same number keep their order in the table.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Row *a, const Row *b) { return a->spec.tabOrder < b->spec.tabOrder; });
    // setTabOrder puts its second widget right after its first, so the chain is laid from front to
    // back. Fields A, B and C numbered 2, 0 and 1 give the pairs B, C and then C, A.
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1]->control, ordered[i]->control);
}

// Builds nothing. The handle refers back to this object and must not outlive it.
Control FormControls::control(const QString &name)
{
    return Control(*this, rowOf(name));
}

QWidget *FormControls::widgetAt(qsizetype row) const
{
    ensureBuilt(row);
    return rows_[row].control;
}

void FormControls::wrongKind(qsizetype row, const char *kind) const
{
    qFatal("%s: the control %s is not a %s", qPrintable(form_->objectName()), qPrintable(rows_[row].spec.name), kind);
}

QRect FormControls::placeAt(qsizetype r) const
{
    const Row &row = rows_[r];
    if (row.control)
        return row.control->geometry();
    const Geometry &place = row.spec.place;
    QSize size(place.width, place.height);
    // A picture's size is known without building it. Other kinds that follow their content keep -1
    // for the unset side until they are built.
    if (row.spec.kind == ControlKind::Picture && (size.width() < 0 || size.height() < 0))
        size = PictureStore::size(row.spec.picture);
    return QRect(QPoint(place.left, place.top), size);
}

bool FormControls::isShownAt(qsizetype r) const
{
    const Row &row = rows_[r];
    // isHidden tells of the control's own state, as spec.shown does; isVisible would also be false
    // while the window or panel is not showing.
    return row.control ? !row.control->isHidden() : row.spec.shown;
}

void FormControls::setShownAt(qsizetype r, bool shown)
{
    Row &row = rows_[r];
    if (!row.control && !shown) {
        // Hiding needs no widget, as build reads this flag. Showing does, and builds the whole
        // panel if the control sits in one.
        row.spec.shown = false;
    } else {
        widgetAt(r)->setVisible(shown);
    }
}

void FormControls::setTopAt(qsizetype r, int top)
{
    Row &row = rows_[r];
    if (!row.control) {
        row.spec.place.top = top;
    } else {
        row.control->move(row.control->x(), top);
    }
}

void FormControls::setCaptionAt(qsizetype r, const QString &caption)
{
    Row &row = rows_[r];
    if (!row.control) {
        // build takes both the widget's text and, where it serves as one, the spoken name from
        // here.
        row.spec.caption = caption;
        return;
    }
    applyCaption(row.control, caption);
}

QString FormControls::captionAt(qsizetype r) const
{
    const Row &row = rows_[r];
    if (!row.control)
        return row.spec.caption;
    // From here on the widget's own text counts: setCaptionAt no longer touches the spec, and a
    // field's text may have been edited by the user.
    QWidget *control = row.control;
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

QWidget *Control::widget() const
{
    return controls_->widgetAt(row_);
}

// Null until the control is built; unlike widget, it never builds it.
QWidget *Control::builtWidget() const
{
    return controls_->rows_[row_].control;
}

// Once the control is built, later changes of its top, caption or visibility are not written back
// here; place, caption and isShown give the present state.
const ControlSpec &Control::spec() const
{
    return controls_->rows_[row_].spec;
}

QRect Control::place() const
{
    return controls_->placeAt(row_);
}

bool Control::isShown() const
{
    return controls_->isShownAt(row_);
}

void Control::setShown(bool shown) const
{
    controls_->setShownAt(row_, shown);
}

void Control::setTop(int top) const
{
    controls_->setTopAt(row_, top);
}

void Control::setCaption(const QString &caption) const
{
    controls_->setCaptionAt(row_, caption);
}

QString Control::caption() const
{
    return controls_->captionAt(row_);
}

void Control::onMouseMove(std::function<void()> handler) const
{
    // bind is given both places a handler can go: the ControlEvents setter, and the row's field
    // from which build takes it.
    controls_->bind(row_, std::move(handler), &ControlEvents::setMoveHandler, &FormControls::Handlers::move);
}

void Control::onClick(std::function<void()> handler) const
{
    controls_->bind(row_, std::move(handler), &ControlEvents::setClickHandler, &FormControls::Handlers::click);
}

void Control::onMouseDown(ControlEvents::MouseDownHandler handler) const
{
    controls_->bind(row_, std::move(handler), &ControlEvents::setMouseDownHandler,
                    &FormControls::Handlers::mouseDown);
}
