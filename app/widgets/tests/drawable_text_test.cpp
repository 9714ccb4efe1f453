// Texts from a panel drawn on the screen: control characters and characters the font cannot
// draw show as blanks, while the text itself stays as read.
#include "app/widgets/drawable_text.h"

#include <QApplication>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The delegate's cell option, as a view draws it.
class ShownCell : public TDrawableTextDelegate
{
public:
    QString Text(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        option.font = QApplication::font();
        initStyleOption(&option, index);
        return option.text;
    }
};
} // namespace

TEST(DrawableText, ControlCharactersAndCharactersWithoutPictureBecomeBlanks)
{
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
    EXPECT_EQ(model.index(0, 0).data().toString(), label);
}
