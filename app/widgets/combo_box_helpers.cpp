/*
 * Looks up combo entries by integer item data and adds entries whose captions pass through
 * DrawableText.
 */
#include "app/widgets/combo_box_helpers.h"

#include "app/widgets/drawable_text.h"

#include <QComboBox>

int ComboIndexOfObject(int value, const QComboBox* combo)
{
    if (combo == nullptr) {
        return -1;
    }
    for (int i = combo->count() - 1; i >= 0; --i) {
        bool isInteger = false;
        // Checking isInteger keeps entries without data, which convert to 0, from matching a value
        // of 0.
        if (combo->itemData(i).toInt(&isInteger) == value && isInteger) {
            return i;
        }
    }
    return -1;
}

void AddDrawableItem(QComboBox* combo, const QString& caption, const QVariant& data)
{
    combo->addItem(DrawableText(caption, combo->font()), data);
}

void AddDrawableItems(QComboBox* combo, const QStringList& captions)
{
    for (const QString& caption : captions)
        AddDrawableItem(combo, caption);
}
