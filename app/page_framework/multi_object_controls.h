#pragma once
// How one control of an editor shows the linked objects' common value or that they differ,
// and whether the user has decided its value (only decided controls are saved):
// - check box: the common state, or grey (undecided); a click on a grey box makes it an
//   ordinary two-state box again, checked;
// - text box: the common text, or "Multiple Sources" (translated);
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

// Whether the control is shown on its form (its form itself may not be on screen yet).
bool IsShownOnForm(const QWidget* control);

void ShowCommonCheck(QCheckBox* box, std::optional<bool> common);
bool CheckDecided(const QCheckBox* box);

void ShowCommonText(QLineEdit* edit, const std::optional<QString>& common, const QString& multipleSources);
bool TextDecided(const QLineEdit* edit, const QString& multipleSources);

// The items of `first` that every list of `others` offers too, in the order of `first`.
QList<ChoiceItem> IntersectChoices(QList<ChoiceItem> first, const QList<QList<ChoiceItem>>& others);
void ShowCommonChoice(QComboBox* combo, const QList<ChoiceItem>& choices, std::optional<int> common);
bool ChoiceDecided(const QComboBox* combo);
int ChoiceValue(const QComboBox* combo);

void ShowCommonNumber(TTspinEdit* spin, std::optional<double> common);
bool NumberDecided(const TTspinEdit* spin);
