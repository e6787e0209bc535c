#include "main_window_accessible.h"

#include "form_accessible.h"
#include "unit1.h"

namespace {

// The main window is a plain QWidget to Qt's meta-objects, so it is asked for
// under that class's name.
QAccessibleInterface *mainWindowFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    if (auto *form = dynamic_cast<TForm1 *>(static_cast<QWidget *>(object)))
        return new FormAccessible(form, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installMainWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
