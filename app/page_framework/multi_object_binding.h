#pragma once
// The multi-object rule of the editors, written once: an editor's manager binds each control
// to a getter and a setter of its model class, and the binding fills the form from all linked
// objects and saves it back to them.
//
// DataToForm compares every object with the first (the reference), in list order: a control
// shows the common value, or its undecided state once any object differs (multi_object_controls.h);
// a list offers only the choices available on every object. The controls are filled under
// QSignalBlocker, so filling never looks like an edit of the user.
// FormToData writes, to every object in list order, the value of each control that is shown
// and decided (a text box also has to be enabled, and changed since the form was filled: the
// box may hold a cut or normalised copy of the text); an undecided control leaves each object
// its own value. A control hidden on a tab that is not current or in a collapsed editor body
// is still saved (see IsShownOnForm).
#include "app/page_framework/multi_object_controls.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/tspin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>
#include <memory>
#include <vector>

enum class TextKind {
    Plain,
    Display,  // text for the panel display: shown as the display shows it
};

// What a text box shows while the objects differ.
enum class UndecidedText {
    MultipleSources,
    Empty,  // for boxes too short for "Multiple Sources"; an emptied box stays undecided
};

// The title of an editor: the single object's title, or "Multiple Selection  [n]".
QString SelectedObjectsTitle(const QString& singleTitle, int count, const QString& multipleSelection);

template <class Obj>
class TMultiObjectBinding
{
public:
    // `multipleSources`: the translated "Multiple Sources".
    explicit TMultiObjectBinding(QString multipleSources)
        : multipleSources_(std::make_shared<QString>(std::move(multipleSources)))
    {
    }

    // For an editor built before its language is linked: the translated "Multiple Sources"
    // from now on (the next DataToForm shows it).
    void SetMultipleSources(const QString& multipleSources) { *multipleSources_ = multipleSources; }

    void BindCheck(QCheckBox* box, std::function<bool(const Obj&)> get, std::function<void(Obj&, bool)> set)
    {
        bindings_.push_back({box,
                             [box, get](const QList<Obj*>& objects) { ShowCommonCheck(box, Common(objects, get)); },
                             [box, set](Obj& object) {
                                 if (CheckDecided(box))
                                     set(object, box->checkState() == Qt::Checked);
                             }});
    }

    void BindText(QLineEdit* edit, std::function<QString(const Obj&)> get, std::function<void(Obj&, const QString&)> set,
                  TextKind kind = TextKind::Plain, UndecidedText undecidedAs = UndecidedText::MultipleSources)
    {
        // What the box shows while the objects differ, in the language linked at the time.
        const auto undecided = [multipleSources = multipleSources_, kind, undecidedAs] {
            if (undecidedAs != UndecidedText::MultipleSources)
                return QString();
            return kind == TextKind::Display ? TguiShared::ValidateLCDString(*multipleSources) : *multipleSources;
        };
        const auto shown = [get, kind](const Obj& object) {
            return kind == TextKind::Display ? TguiShared::ValidateLCDString(get(object)) : get(object);
        };
        // Any change after filling (filling runs with the box's signals blocked).
        auto touched = std::make_shared<bool>(false);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [touched] { *touched = true; });
        bindings_.push_back({edit,
                             [edit, shown, undecided, touched](const QList<Obj*>& objects) {
                                 ShowCommonText(edit, Common(objects, std::function<QString(const Obj&)>(shown)), undecided());
                                 *touched = false;
                             },
                             [edit, set, undecided, touched](Obj& object) {
                                 if (TextDecided(edit, undecided(), *touched))
                                     set(object, TextAsKept(edit));
                             }});
    }

    // `choices`: what the object offers, as (value, caption) in display order.
    void BindChoice(QComboBox* combo, std::function<int(const Obj&)> get, std::function<void(Obj&, int)> set,
                    std::function<QList<ChoiceItem>(const Obj&)> choices)
    {
        bindings_.push_back({combo,
                             [combo, get, choices](const QList<Obj*>& objects) {
                                 QList<QList<ChoiceItem>> others;
                                 for (qsizetype i = 1; i < objects.size(); ++i)
                                     others.append(choices(*objects[i]));
                                 ShowCommonChoice(combo, IntersectChoices(choices(*objects.first()), others), Common(objects, get));
                             },
                             [combo, set](Obj& object) {
                                 if (ChoiceDecided(combo))
                                     set(object, ChoiceValue(combo));
                             }});
    }

    void BindNumber(TTspinEdit* spin, std::function<double(const Obj&)> get, std::function<void(Obj&, double)> set)
    {
        bindings_.push_back({spin,
                             [spin, get](const QList<Obj*>& objects) {
                                 ShowCommonNumber(spin, Common(objects, get), get(*objects.first()));
                             },
                             [spin, set](Obj& object) {
                                 if (NumberDecided(spin))
                                     set(object, spin->Value());
                             }});
    }

    // Nothing changes without objects.
    void DataToForm(const QList<Obj*>& objects) const
    {
        if (objects.isEmpty())
            return;
        for (const Binding& binding : bindings_) {
            const QSignalBlocker blocker(binding.control);
            binding.show(objects);
        }
    }

    void FormToData(const QList<Obj*>& objects) const
    {
        for (Obj* object : objects) {
            for (const Binding& binding : bindings_) {
                if (IsShownOnForm(binding.control))
                    binding.save(*object);
            }
        }
    }

    const QString& MultipleSources() const { return *multipleSources_; }

private:
    struct Binding {
        QWidget* control;
        std::function<void(const QList<Obj*>&)> show;
        std::function<void(Obj&)> save;
    };

    // The reference's value when every object has it; nothing once one differs.
    template <class V>
    static std::optional<V> Common(const QList<Obj*>& objects, const std::function<V(const Obj&)>& get)
    {
        const V reference = get(*objects.first());
        for (qsizetype i = 1; i < objects.size(); ++i) {
            if (!(get(*objects[i]) == reference))
                return std::nullopt;
        }
        return reference;
    }

    // Shared with the bindings' functions, which outlive a move of this object.
    std::shared_ptr<QString> multipleSources_;
    std::vector<Binding> bindings_;
};
