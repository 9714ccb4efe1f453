/*
 * Builds an editor's title from how many objects are selected.
 */
#include "app/page_framework/multi_object_binding.h"

QString SelectedObjectsTitle(const QString& singleTitle, int count, const QString& multipleSelection)
{
    // Only a count above 1 gives the multiple form: with 3, multipleSelection then "  [3]"; 0 or 1
    // keeps singleTitle.
    return count > 1 ? multipleSelection + QStringLiteral("  [") + QString::number(count) + u']' : singleTitle;
}
