/*
 * Checks that ComboIndexOfObject gives the index of the last item carrying a value, or -1 when no
 * item does or the combo is null, and that PlaceEditOnGridCell lays an edit box exactly over the
 * grid's current cell and leaves it unmoved when there is none.
 */
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/grid_cell_editor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(ComboBoxHelpers, FindsTheLastEntryWithTheValue)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("five"), 5);
    combo.addItem(QStringLiteral("seven"), 7);
    combo.addItem(QStringLiteral("five again"), 5);
    combo.addItem(QStringLiteral("no value"));
    combo.addItem(QStringLiteral("zero"), 0);
    const struct {
        int value;
        int index;
    } cases[] = {{5, 2}, {7, 1}, {0, 4}, {9, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ComboIndexOfObject(c.value, &combo), c.index) << c.value;
    }
    EXPECT_EQ(ComboIndexOfObject(5, nullptr), -1);
}

TEST(GridCellEditor, EditBoxCoversTheCurrentCell)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // Unequal margins move the grid away from the window's origin, so the edit's position only
    // matches the cell when mapped through the grid's viewport.
    layout->setContentsMargins(17, 23, 0, 0);
    auto* grid = new QTableWidget(6, 4);
    layout->addWidget(grid);
    auto* edit = new QLineEdit(&window);
    window.resize(500, 400);
    window.show();

    grid->setCurrentCell(3, 2);
    PlaceEditOnGridCell(grid, edit);

    const QRect cell = grid->visualRect(grid->currentIndex());
    EXPECT_EQ(edit->size(), cell.size());
    const QPoint editCentreOnViewport = grid->viewport()->mapFrom(&window, edit->geometry().center());
    EXPECT_EQ(grid->indexAt(editCentreOnViewport), grid->currentIndex());
    EXPECT_EQ(grid->viewport()->mapFrom(&window, edit->pos()), cell.topLeft());

    const QRect before = edit->geometry();
    grid->setCurrentIndex({});
    PlaceEditOnGridCell(grid, edit); // no current cell: nothing moves
    EXPECT_EQ(edit->geometry(), before);
}
