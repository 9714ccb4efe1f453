#pragma once
// How one control of an editor shows the linked objects' common value or that they differ,
// and whether the user has decided its value (only decided controls are saved):
// - check box: the common state, or grey (undecided); a click on a grey box makes it an
//   ordinary two-state box again, checked;
// - text box: the common text (drawn as in drawable_text.h), or its undecided text ("Multiple Sources", translated, or an
//   empty box for fields too short for it); only a text changed since the form was filled is
//   decided, since the box may show a cut or normalised copy of the object's text;
// - list: the choices every object offers, the common value selected, or no selection;
// - spin edit: the common value, or an empty box.
// Callers fill controls under QSignalBlocker (see multi_object_binding.h).
#include <QList>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class TTspinEdit;

struct ChoiceItem {
    int value = 0;
    QString caption;
    friend bool operator==(const ChoiceItem& a, const ChoiceItem& b) { return a.value == b.value; }
};

// Whether the control is shown on its form: neither it nor a container up to its page or editor
// frame is hidden by the form. A tab that is not the current one and an editor's body collapsed
// by its title only take the controls out of view, so their controls count as shown (the
// frame itself may not be on screen yet).
bool IsShownOnForm(const QWidget* control);

void ShowCommonCheck(QCheckBox* box, std::optional<bool> common);
bool CheckDecided(const QCheckBox* box);

void ShowCommonText(QLineEdit* edit, const std::optional<QString>& common, const QString& undecidedText);
// `touched`: the text changed since the form was filled.
bool TextDecided(const QLineEdit* edit, const QString& undecidedText, bool touched);

// The items of `first` that every list of `others` offers too, in the order of `first`.
QList<ChoiceItem> IntersectChoices(QList<ChoiceItem> first, const QList<QList<ChoiceItem>>& others);
void ShowCommonChoice(QComboBox* combo, const QList<ChoiceItem>& choices, std::optional<int> common);
bool ChoiceDecided(const QComboBox* combo);
int ChoiceValue(const QComboBox* combo);

// Undecided, the arrows start from `reference`, the first object's value.
void ShowCommonNumber(TTspinEdit* spin, std::optional<double> common, double reference);
bool NumberDecided(const TTspinEdit* spin);
