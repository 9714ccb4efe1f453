#include "app/page_framework/control_state.h"

#include <QAbstractScrollArea>
#include <QStackedWidget>
#include <QWidget>

namespace {
// Qt names the parts of its own widgets "qt_..."; of these only the holders of user
// content are looked through: a scroll area's viewport and a tab widget's page stack.
bool IsInternalPart(const QWidget* widget)
{
    return widget->objectName().startsWith(QLatin1String("qt_"));
}

bool HoldsUserContent(const QWidget* container, QWidget* part)
{
    const auto* scrollArea = qobject_cast<const QAbstractScrollArea*>(container);
    return qobject_cast<QStackedWidget*>(part) != nullptr || (scrollArea != nullptr && scrollArea->viewport() == part);
}

QList<QWidget*> ChildControls(const QWidget* container)
{
    QList<QWidget*> controls;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) {
            continue; // dialogs and popups owned by the container
        }
        if (!IsInternalPart(child)) {
            controls.append(child);
        } else if (HoldsUserContent(container, child)) {
            controls += ChildControls(child);
        }
    }
    return controls;
}

// The stack shows its current page itself; showing another page would lay it over that one.
bool IsStackPage(const QWidget* widget)
{
    return qobject_cast<const QStackedWidget*>(widget->parentWidget()) != nullptr;
}

void ApplyVisible(QWidget* widget, bool visible)
{
    if (!IsStackPage(widget)) {
        widget->setVisible(visible);
    }
}

template <typename Apply>
void ApplyToControls(QObject* control, bool deep, const Apply& apply)
{
    auto* widget = qobject_cast<QWidget*>(control);
    if (widget == nullptr) {
        return;
    }
    apply(widget);
    for (QWidget* child : ChildControls(widget)) {
        if (deep) {
            ApplyToControls(child, true, apply);
        } else {
            apply(child);
        }
    }
}
} // namespace

void SetControlsEnabled(QObject* control, bool enabled)
{
    ApplyToControls(control, false, [enabled](QWidget* w) { w->setEnabled(enabled); });
}

void SetControlsVisible(QObject* control, bool visible)
{
    ApplyToControls(control, false, [visible](QWidget* w) { ApplyVisible(w, visible); });
}

void SetControlsEnabledDeep(QObject* control, bool enabled)
{
    ApplyToControls(control, true, [enabled](QWidget* w) { w->setEnabled(enabled); });
}

void SetControlsVisibleDeep(QObject* control, bool visible)
{
    ApplyToControls(control, true, [visible](QWidget* w) { ApplyVisible(w, visible); });
}
