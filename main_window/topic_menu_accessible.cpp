#include "topic_menu_accessible.h"

#include "topic_menu.h"

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QtGlobal>
#include <QWindow>

namespace {

const QString ShowActionName = QStringLiteral("Показать");
const QString ShowActionDescription = QStringLiteral("Показать тему");

// One topic of the list. It has no object of its own; the menu widget holds
// the place and the state. Its one action, a press, shows the topic.
class TopicItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TopicItemAccessible(TopicMenu *menu, TopicNumber topic) : menu_(menu), topic_(topic) {}

    bool isValid() const override { return !menu_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return menu_ ? menu_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? TopicTable::title(topic_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!menu_)
            return {};
        const QRect bar = TopicMenu::barRect(topic_);
        // Qt expects screen coordinates from rect(), while barRect gives them within the menu.
        return QRect(menu_->mapToGlobal(bar.topLeft()), bar.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!menu_)
            return state;
        const TopicMenu::Model &model = menu_->model();
        state.focusable = true;
        state.selectable = true;
        state.selected = model.selectionShown() && model.currentTopic() == topic_;
        // The widget alone holds the keyboard focus, so an item counts as focused when the menu
        // has it and points at this topic.
        state.focused = menu_->hasFocus() && model.hoverTopic() == topic_;
        state.invisible = !menu_->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is a second base, whose address can differ from
        // the object's own, and a void pointer cannot be adjusted later.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString &name) const override
    {
        return name == pressAction() ? ShowActionName : QString();
    }
    QString localizedActionDescription(const QString &name) const override
    {
        return name == pressAction() ? ShowActionDescription : QString();
    }
    void doAction(const QString &name) override
    {
        if (menu_ && name == pressAction())
            menu_->choose(topic_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // Becomes null when the menu is destroyed, so an item that is still held reports itself
    // invalid instead of reaching a dead widget.
    QPointer<TopicMenu> menu_;
    TopicNumber topic_;
};

constexpr int TopicCount = TopicTable::Last - TopicTable::First + 1;

// The list; from Qt 6.5 on an assistive tool may also choose a topic by
// selecting it, and learn the one on display as the selection.
class TopicMenuAccessible : public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    , public QAccessibleSelectionInterface
#endif
{
public:
    explicit TopicMenuAccessible(TopicMenu *menu) : QAccessibleWidget(menu, QAccessible::List) {}
    ~TopicMenuAccessible() override
    {
        // The items have no QObject whose end would remove them from Qt's registry, so the list
        // removes and deletes them itself; an id of 0 marks an item that was never built.
        for (QAccessible::Id id : items_) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return TopicCount; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= TopicCount)
            return nullptr;
        if (!items_[index]) {
            items_[index] = QAccessible::registerAccessibleInterface(
                new TopicItemAccessible(menu(), TopicNumber(TopicTable::First + index)));
        }
        return QAccessible::accessibleInterface(items_[index]);
    }
    int indexOfChild(const QAccessibleInterface *item) const override
    {
        for (int i = 0; i < TopicCount; ++i) {
            if (child(i) == item)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < TopicCount; ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return menu()->hasFocus() ? child(menu()->model().hoverTopic() - TopicTable::First) : nullptr;
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int selectedItemCount() const override { return shownIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface *> selectedItems() const override
    {
        if (shownIndex() < 0)
            return {};
        return {child(shownIndex())};
    }
    bool isSelected(QAccessibleInterface *item) const override
    {
        return item && shownIndex() >= 0 && indexOfChild(item) == shownIndex();
    }
    bool select(QAccessibleInterface *item) override
    {
        const int index = indexOfChild(item);
        if (index < 0)
            return false;
        // choose returns nothing, so the true below says only that the item belongs to this list,
        // not that its topic opened.
        menu()->choose(TopicNumber(TopicTable::First + index));
        return true;
    }
    // One topic is always on display: there is no choosing none, nor many.
    bool unselect(QAccessibleInterface *) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }

private:
    // The index of the topic marked as on display, or -1.
    int shownIndex() const
    {
        const TopicMenu::Model &model = menu()->model();
        // -1 tells the callers that nothing is marked, whatever currentTopic still holds; with
        // topic 12 marked the index is 11.
        return model.selectionShown() ? model.currentTopic() - TopicTable::First : -1;
    }
#endif

private:
    TopicMenu *menu() const { return static_cast<TopicMenu *>(widget()); }

    // Mutable because child(), a const query, fills in the ids as items are first asked for.
    mutable QList<QAccessible::Id> items_ = QList<QAccessible::Id>(TopicCount, 0);
};

QAccessibleInterface *topicMenuFactory(const QString &className, QObject *object)
{
    // The class name is matched before the cast, which makes the static_cast valid; null leaves
    // the object to Qt's other factories.
    if (className == QLatin1String("TopicMenu") && object && object->isWidgetType())
        return new TopicMenuAccessible(static_cast<TopicMenu *>(object));
    return nullptr;
}

}  // namespace

void installTopicMenuAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(topicMenuFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
