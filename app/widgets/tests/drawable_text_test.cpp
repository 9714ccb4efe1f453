// Texts from a panel drawn on the screen: control characters and characters the font cannot
// draw show as blanks in lists, text boxes and combo boxes, while the text itself stays as read
// until the user edits it.
#include "app/widgets/drawable_text.h"

#include "app/widgets/combo_box_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The delegate's cell option, as a view draws it.
class ShownCell : public TDrawableTextDelegate
{
public:
    // initStyleOption fills the option's text from the index through this delegate, so the result
    // is the text a view would draw for the cell, blanks included.
    QString Text(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        // DrawableText judges characters against a font, so the option carries the application
        // font, the same font the first test passes.
        option.font = QApplication::font();
        initStyleOption(&option, index);
        return option.text;
    }
};
} // namespace

TEST(DrawableText, ControlCharactersAndCharactersWithoutPictureBecomeBlanks)
{
    // A NUL character; each one must come out as exactly one blank, so a panel text keeps its
    // length when drawn.
    const QChar nul(0);
    const struct {
        QString text;
        QString drawn;
    } cases[] = {
        {u"Floor 1"_s, u"Floor 1"_s},
        {QString(3, nul), u"   "_s},
        {QString(nul) + QString(nul), u"  "_s},
        {u"A\tB\nC\x1F"_s, u"A B C "_s},
        {u"Caf\u00E9"_s, u"Caf\u00E9"_s},
        {u"X"_s + QChar(0xFFFF) + u"Y"_s, u"X Y"_s},
    };
    // In every case the drawn text has the input's length: a character is swapped for one blank,
    // never removed, so "A\tB\nC\x1F" keeps its six characters.
    for (const auto& c : cases)
        EXPECT_EQ(DrawableText(c.text, QApplication::font()), c.drawn) << c.text.toStdString();
}

TEST(DrawableText, TheDelegateDrawsBlanksAndTheModelKeepsTheText)
{
    const QString label(4, QChar(0));
    QStandardItemModel model;
    model.appendRow(new QStandardItem(label));
    const ShownCell delegate;
    EXPECT_EQ(delegate.Text(model.index(0, 0)), u"    "_s);
    // Only the drawn option text changes; the model still holds the four NUL characters as read.
    EXPECT_EQ(model.index(0, 0).data().toString(), label);
}

TEST(DrawableText, ATextBoxShowsBlanksAndKeepsTheTextUntilTheUserEditsIt)
{
    // Five characters, "A", U+0001, "B" and two NULs, shown as "A B  "; each case then checks what
    // TextAsKept returns after a different action on the box.
    const QString label = u"A"_s + QChar(1) + u"B"_s + QString(2, QChar(0));
    const struct {
        const char* what;
        int maxLength;
        std::function<void(QLineEdit&)> after;
        QString kept;
    } cases[] = {
        {"viewed only", 32767, [](QLineEdit&) {}, label},
        {"longer than the box takes", 2, [](QLineEdit&) {}, label},
        {"typed over", 32767, [](QLineEdit& box) { box.selectAll(); QTest::keyClicks(&box, u"Hall"_s); }, u"Hall"_s},
        {"a blank typed again where it was", 32767,
         [](QLineEdit& box) {
             // Backspace after position 2 removes the blank at index 1 and a typed blank takes its
             // place, so the kept text becomes the shown "A B  " and no longer holds the control
             // characters.
             box.setCursorPosition(2);
             QTest::keyClick(&box, Qt::Key_Backspace);
             QTest::keyClicks(&box, u" "_s);
         },
         u"A B  "_s},
        {"set by code", 32767, [](QLineEdit& box) { box.setText(u"Set"_s); }, u"Set"_s},
    };
    for (const auto& c : cases) {
        QLineEdit box;
        box.setMaxLength(c.maxLength);
        ShowDrawableText(&box, label);
        // The box shows the blanked text cut to its maximum length, "A " for a length of 2, yet
        // the kept text is still all five original characters.
        EXPECT_EQ(box.text(), u"A B  "_s.left(c.maxLength)) << c.what;
        c.after(box);
        EXPECT_EQ(TextAsKept(&box), c.kept) << c.what;
    }
}

TEST(DrawableText, AComboBoxShowsBlanksInItsListAndClosedBox)
{
    QComboBox combo;
    // The item keeps its data 1 beside the blanked caption, so the closed box shows four blanks
    // and currentData still finds the value.
    AddDrawableItem(&combo, u"1 - "_s + QString(4, QChar(0)), 1);
    AddDrawableItems(&combo, {u"2 - A"_s + QChar(1) + u"B"_s});
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.currentText(), u"1 -     "_s);
    EXPECT_EQ(combo.itemText(1), u"2 - A B"_s);
    EXPECT_EQ(combo.currentData(), QVariant(1));
}
