/*
 * Decides, for each kind of control, what it shows for the linked objects and whether the user has
 * decided its value. IsShownOnForm walks up a control's containers and skips those that only hide
 * it from view; the binding saves only controls that pass it. A grey check box shares one static
 * helper, which makes it two-state on the first click.
 */
#include "app/page_framework/multi_object_controls.h"

#include "app/page_framework/frame_selected_object.h"
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/tspin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace {
// A page of a tab or stack that is not current, or an editor's collapsed body.
bool HiddenOnlyFromView(const QWidget* widget)
{
    // A page of a QTabWidget or a QStackedWidget has a stack as its parent, so the stack's other
    // pages count as shown.
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QStackedWidget*>(parent) != nullptr)
        return true;
    // The collapsible body sits one level below its editor frame, so the grandparent is the editor
    // to test.
    const auto* editor = qobject_cast<const TFrameSelectedObject*>(parent != nullptr ? parent->parentWidget() : nullptr);
    return editor != nullptr && widget == editor->pnlSelObjBody;
}
} // namespace

bool IsShownOnForm(const QWidget* control)
{
    if (control == nullptr)
        return false;
    // The walk stops at a window or at the page or editor frame, whose own hidden state is ignored
    // because the frame may not be on screen yet.
    for (const QWidget* widget = control; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (qobject_cast<const TTavrinFrame*>(widget) != nullptr)
            break;
        // A container the form hid itself, as opposed to one only out of view, hides every control
        // inside it.
        if (widget->isHidden() && !HiddenOnlyFromView(widget))
            return false;
    }
    return true;
}

namespace {
// Turns a grey check box back into a two-state one once the user clicks it (grey goes to
// checked), so that further clicks never make it grey again.
class TwoStateOnClick : public QObject
{
public:
    void MakeTwoState()
    {
        // sender() names the clicked box, so one helper serves every box.
        if (auto* box = qobject_cast<QCheckBox*>(sender()))
            box->setTristate(false);
    }
};

TwoStateOnClick& TwoStateHelper()
{
    // A single static helper for all boxes, so the connection's target never goes away while a box
    // lives.
    static TwoStateOnClick helper;
    return helper;
}
} // namespace

void ShowCommonCheck(QCheckBox* box, std::optional<bool> common)
{
    if (common) {
        // A common value makes the box two-state, so clicks never produce grey.
        box->setTristate(false);
        box->setCheckState(*common ? Qt::Checked : Qt::Unchecked);
        return;
    }
    box->setCheckState(Qt::PartiallyChecked);
    // UniqueConnection keeps repeated fills of the same box from stacking connections.
    QObject::connect(box, &QCheckBox::clicked, &TwoStateHelper(), &TwoStateOnClick::MakeTwoState, Qt::UniqueConnection);
}

bool CheckDecided(const QCheckBox* box)
{
    return box->checkState() != Qt::PartiallyChecked;
}

void ShowCommonText(QLineEdit* edit, const std::optional<QString>& common, const QString& undecidedText)
{
    ShowDrawableText(edit, common ? *common : undecidedText);
}

bool TextDecided(const QLineEdit* edit, const QString& undecidedText, bool touched)
{
    // Even when touched, a text still equal to the undecided text stays undecided: for an Empty
    // box, clearing it leaves each object its own value.
    return touched && edit->isEnabled() && edit->text() != undecidedText;
}

QList<ChoiceItem> IntersectChoices(QList<ChoiceItem> first, const QList<QList<ChoiceItem>>& others)
{
    // Items match by value only, so captions come from `first`: {1,2,3} with others {2,3} and
    // {3,4} keeps {3}.
    for (const QList<ChoiceItem>& other : others)
        first.removeIf([&other](const ChoiceItem& item) { return !other.contains(item); });
    return first;
}

void ShowCommonChoice(QComboBox* combo, const QList<ChoiceItem>& choices, std::optional<int> common)
{
    combo->clear();
    for (const ChoiceItem& item : choices)
        AddDrawableItem(combo, item.caption, item.value);
    // A common value missing from the kept choices gets index -1, so the list shows no selection
    // and counts as undecided.
    combo->setCurrentIndex(common ? combo->findData(*common) : -1);
}

bool ChoiceDecided(const QComboBox* combo)
{
    return combo->currentIndex() >= 0;
}

int ChoiceValue(const QComboBox* combo)
{
    return combo->currentData().toInt();
}

void ShowCommonNumber(TTspinEdit* spin, std::optional<double> common, double reference)
{
    if (common)
        spin->SetValue(*common);
    else
        spin->SetEmpty(reference);
}

bool NumberDecided(const TTspinEdit* spin)
{
    return !spin->IsEmpty();
}
