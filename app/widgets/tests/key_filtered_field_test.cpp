// Edit fields filtered key by key: the hex filter and the panel display's filter, typed with
// real key events.
#include "app/widgets/key_filtered_field.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Types the text key by key as a keyboard would, letters outside ASCII included.
void Type(QLineEdit& field, const QString& text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&field, &press);
    }
}
} // namespace

TEST(KeyFilteredField, EachFilterKeepsReplacesOrDropsTheTypedKeys)
{
    const struct {
        const char* name;
        void (*install)(QLineEdit*);
        QString typed;
        QString shown;
    } cases[] = {
        {"hex: digits and A-F upper-cased, others dropped", [](QLineEdit* field) { FilterFieldKeys(field, HexDigitKey); },
         u"1a-fG9"_s, u"1AF9"_s},
        {"display: what the display has, as it shows it", FilterDisplayKeys, u"Città 2"_s, u"Citta 2"_s},
        {"display: a character the display lacks is dropped", FilterDisplayKeys, u"a\\b€c"_s, u"abc"_s},
    };
    for (const auto& c : cases) {
        QLineEdit field;
        c.install(&field);
        Type(field, c.typed);
        EXPECT_EQ(field.text(), c.shown) << c.name;
    }
}

TEST(KeyFilteredField, EditingKeysAreNotFiltered)
{
    QLineEdit field;
    FilterDisplayKeys(&field);
    Type(field, u"ABC"_s);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Delete);
    EXPECT_EQ(field.text(), u"B"_s);
}
