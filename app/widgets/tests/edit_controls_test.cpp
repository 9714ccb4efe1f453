// The IP-address and spin edit controls, and the spin box that clamps typed numbers.
#include "app/widgets/clamping_spin_box.h"
#include "app/widgets/tip_edit.h"
#include "app/widgets/tspin_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Lists the boxes in address order: Edit4 holds the first octet and Edit1 the fourth.
QStringList Boxes(const TTIpEdit& edit)
{
    return {edit.Edit4->text(), edit.Edit3->text(), edit.Edit2->text(), edit.Edit1->text()};
}

// Sets the C locale for the test's lifetime so formatted and typed numbers use '.' and '-' on any
// machine; the destructor puts the system locale back.
struct CLocale {
    CLocale() { QLocale::setDefault(QLocale::c()); }
    ~CLocale() { QLocale::setDefault(QLocale::system()); }
};
} // namespace

TEST(TIpEdit, WritesTheAddressOctetByOctet)
{
    struct Case {
        QString text;
        QStringList boxes;  // starting from 1, 2, 3, 4
    };
    // Traced through setIpAddress: "300..7.x" closes "300" (capped to 255), an empty octet (0) and
    // "7"; the 'x' is skipped and closes nothing, so the fourth box keeps 4. "12345678901" is
    // longer than three digits after dropping leading zeros, so it becomes 255, and "000256" drops
    // to "256", which is above 255.
    const Case cases[] = {
        {QStringLiteral("192.168.1"), {"192", "168", "1", "4"}},
        {QStringLiteral("10.0.0.1.5"), {"10", "0", "0", "1"}},
        {QStringLiteral("300..7.x"), {"255", "0", "7", "4"}},
        {QStringLiteral("a1b.2"), {"1", "2", "3", "4"}},
        {QStringLiteral("0001.00010.0000.000256"), {"001", "010", "000", "255"}},  // longer than a box: the value
        {QStringLiteral("12345678901.7"), {"255", "7", "3", "4"}},
        {QString(), {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        TTIpEdit edit;
        edit.setIpAddress(QStringLiteral("1.2.3.4"));
        edit.setIpAddress(c.text);
        EXPECT_EQ(Boxes(edit), c.boxes) << c.text.toStdString();
    }
}

TEST(TIpEdit, ReadsEachBoxAsANumber)
{
    TTIpEdit edit;
    // ipAddress reads each box with toInt: "007" counts 7 and the empty box 0.
    edit.Edit4->setText(QStringLiteral("007"));
    edit.Edit3->setText(QString());
    edit.Edit2->setText(QStringLiteral("12"));
    edit.Edit1->setText(QStringLiteral("255"));
    EXPECT_EQ(edit.ipAddress(), QStringLiteral("7.0.12.255"));
}

TEST(TIpEdit, TypingKeepsOctetsInRange)
{
    TTIpEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    // Counts each OnChange, which OctetChanged emits once per text change of a box.
    QSignalSpy changes(&edit, &TTIpEdit::OnChange);
    edit.Edit4->setFocus();
    edit.Edit4->clear();
    // The 'x' and '-' are printable and not octet keys, so the filter swallows them; only the
    // three 9s reach the box.
    QTest::keyClicks(edit.Edit4, QStringLiteral("9x9-9"));  // letters and signs are refused
    EXPECT_EQ(edit.Edit4->text(), QStringLiteral("255"));
    // The correction of 999 to 255 is made with the box's signals blocked, so it adds no fifth
    // change.
    EXPECT_EQ(changes.count(), 4);  // cleared, "9", "99", "999" -> "255"

    QTest::keyClick(edit.Edit4, Qt::Key_Period);  // a dot moves on to the second octet
    EXPECT_TRUE(edit.Edit3->hasFocus());
    // The dot was consumed by the filter, so it never entered the first box's text.
    EXPECT_EQ(edit.Edit4->text(), QStringLiteral("255"));

    edit.Edit3->clear();
    edit.Edit2->setFocus();  // leaving an emptied box puts 0 back
    EXPECT_EQ(edit.Edit3->text(), QStringLiteral("0"));

    edit.Edit1->setFocus();
    QTest::keyClick(edit.Edit1, Qt::Key_Period);  // nothing after the fourth octet
    // OctetBox(4) is null, so the dot only gets consumed and the focus stays in the fourth box.
    EXPECT_TRUE(edit.Edit1->hasFocus());
}

TEST(TIpEdit, EnablesAllItsBoxesAtOnce)
{
    TTIpEdit edit;
    // The boxes are child widgets of the edit, so disabling the edit disables each of them.
    edit.setEnabled(false);
    EXPECT_FALSE(edit.Edit1->isEnabled());
    edit.setEnabled(true);
    EXPECT_TRUE(edit.Edit4->isEnabled());
}

TEST(TspinEdit, ArrowsStopAtTheLimits)
{
    CLocale cLocale;
    TTspinEdit spin;
    spin.SetMinValue(0);
    spin.SetMaxValue(10);
    spin.SetIncrement(0.1);
    spin.SetFormat(QStringLiteral("##0.0"));
    // 9.95 plus 0.1 passes 10, so Step clamps to the maximum: one up signal and one change.
    spin.SetValue(9.95);
    QSignalSpy ups(&spin, &TTspinEdit::OnUpClick);
    QSignalSpy changes(&spin, &TTspinEdit::OnChange);
    spin.StepUp();
    EXPECT_EQ(spin.Value(), 10);
    EXPECT_EQ(spin.EditBox()->text(), QStringLiteral("10.0"));
    // At the maximum the step is skipped, no up signal is sent, and SetValue with the unchanged
    // value raises no change.
    spin.StepUp();
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(changes.count(), 1);

    // 0.05 minus 0.1 clamps to 0; the second step starts at the minimum and emits nothing, so one
    // down signal in all.
    spin.SetValue(0.05);
    QSignalSpy downs(&spin, &TTspinEdit::OnDownClick);
    spin.StepDown();
    spin.StepDown();
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(downs.count(), 1);
}

// A typed value outside the limits, or text that is no finite number, is refused: the box shows
// the value again and nothing is written.
TEST(TspinEdit, TypedValuesOutsideTheLimitsAreRefused)
{
    CLocale cLocale;
    struct Case {
        const char* typed;
        double value;
        QString shown;
    };
    // With "##0.0#" the value 10 prints as "10.00" and the optional decimal's zero is dropped,
    // giving "10.0"; 7.25 keeps both decimals.
    const Case cases[] = {
        {"7.25", 7.25, QStringLiteral("7.25")},
        {"10", 10, QStringLiteral("10.0")},
        {"1", 1, QStringLiteral("1.0")},
        {"12", 5, QStringLiteral("5.0")},   // past the maximum
        {"0.5", 5, QStringLiteral("5.0")},  // below the minimum
        {"-3", 5, QStringLiteral("5.0")},
        {"abc", 5, QStringLiteral("5.0")},  // not a number
        {"", 5, QStringLiteral("5.0")},
        {"nan", 5, QStringLiteral("5.0")},  // read by the locale, yet not a value
        {"inf", 5, QStringLiteral("5.0")},
        {"-inf", 5, QStringLiteral("5.0")},
    };
    for (const Case& c : cases) {
        TTspinEdit spin;
        spin.SetMinValue(1);
        spin.SetMaxValue(10);
        spin.SetFormat(QStringLiteral("##0.0#"));
        spin.SetValue(5);
        QSignalSpy changes(&spin, &TTspinEdit::OnChange);
        spin.EditBox()->selectAll();
        // Empties the box before typing; Return finishes the editing and runs EditExit, which
        // checks the typed text.
        QTest::keyClick(spin.EditBox(), Qt::Key_Backspace);
        QTest::keyClicks(spin.EditBox(), QLatin1String(c.typed));
        QTest::keyClick(spin.EditBox(), Qt::Key_Return);  // the box is left
        EXPECT_EQ(spin.Value(), c.value) << c.typed;
        EXPECT_EQ(spin.EditBox()->text(), c.shown) << c.typed;
        // Only an accepted value other than 5 is written, so refused text raises no change.
        EXPECT_EQ(changes.count(), c.value == 5 ? 0 : 1) << c.typed;
    }
}

TEST(TspinEdit, WritingTheSameValueRaisesNothing)
{
    TTspinEdit spin;
    spin.SetValue(3);
    QSignalSpy changes(&spin, &TTspinEdit::OnChange);
    // SetValue returns early when the value equals the stored one.
    spin.SetValue(3);
    EXPECT_EQ(changes.count(), 0);
    spin.SetValue(4);
    EXPECT_EQ(changes.count(), 1);
}

TEST(TspinEdit, AnEmptyBoxStaysUndecidedUntilTheUserGivesAValue)
{
    CLocale cLocale;
    TTspinEdit spin;
    spin.SetFormat(QStringLiteral("0"));
    spin.SetValue(20);
    // Clears the box and marks it undecided; the stored 20 stays.
    spin.SetEmpty();
    EXPECT_TRUE(spin.IsEmpty());
    emit spin.EditBox()->editingFinished();  // left without typing
    EXPECT_TRUE(spin.IsEmpty());
    // "x" is no number, so EditExit beeps and clears the box again, since it is still undecided.
    spin.EditBox()->setText(QStringLiteral("x"));
    emit spin.EditBox()->editingFinished();
    EXPECT_TRUE(spin.IsEmpty());
    // Refused as well: the box stays undecided and the stored 20 is untouched.
    QTest::keyClicks(spin.EditBox(), QStringLiteral("500"));  // past the maximum
    QTest::keyClick(spin.EditBox(), Qt::Key_Return);
    EXPECT_TRUE(spin.IsEmpty());
    EXPECT_EQ(spin.Value(), 20);

    spin.SetValue(20);  // the same value fills the box again
    EXPECT_FALSE(spin.IsEmpty());
    EXPECT_EQ(spin.EditBox()->text(), QStringLiteral("20"));

    spin.SetEmpty();
    spin.StepUp();  // the arrows start from the value kept
    // The step starts from the kept 20 and fills the box with its result.
    EXPECT_EQ(spin.EditBox()->text(), QStringLiteral("21"));
}

TEST(TspinEdit, FormatsLikeItsDisplayFormat)
{
    CLocale cLocale;
    struct Case {
        const char* format;
        double value;
        const char* shown;
    };
    // 0.25 and 2.5 are exact halves and printf rounds them to even, giving "0.2" and "2"; "000"
    // pads 7 to "007"; the sign of -0.5 stays before the padded digits.
    const Case cases[] = {
        {"##0.0", 3.14159, "3.1"}, {"##0.0", 0.25, "0.2"}, {"0.00", 2, "2.00"}, {"000", 7, "007"},
        {"#0.0#", 1.5, "1.5"},     {"#0.0#", 1.25, "1.25"}, {"0", 2.5, "2"},     {"##0.0", -0.5, "-0.5"},
    };
    for (const Case& c : cases) {
        TTspinEdit spin;
        spin.SetFormat(QLatin1String(c.format));
        EXPECT_EQ(spin.FormatValue(c.value), QLatin1String(c.shown)) << c.format << " " << c.value;
    }
}

TEST(TspinEdit, StepsFromAnEmptyBoxStartWithinTheLimits)
{
    CLocale cLocale;
    struct Case {
        const char* what;
        double startFrom;
        Qt::Key key;
        const char* shown;
    };
    // Step first clamps the kept value into 5..600: from 2 it starts at 5, so down stays at 5 and
    // up gives 6; from 900 it starts at 600, so up stays at 600 and down gives 599. Each result
    // differs from the kept value, so the box is filled.
    const Case cases[] = {
        {"up from the start value", 30, Qt::Key_Up, "31"},
        {"down from the start value", 30, Qt::Key_Down, "29"},
        {"up from below the minimum", 2, Qt::Key_Up, "6"},
        {"down from below the minimum", 2, Qt::Key_Down, "5"},
        {"down from above the maximum", 900, Qt::Key_Down, "599"},
        {"up from above the maximum", 900, Qt::Key_Up, "600"},
    };
    for (const Case& c : cases) {
        TTspinEdit spin;
        spin.SetFormat(QStringLiteral("0"));
        spin.SetMinValue(5);
        spin.SetMaxValue(600);
        spin.SetValue(300);  // a value of an earlier selection
        // The start value replaces the 300 kept from the earlier SetValue.
        spin.SetEmpty(c.startFrom);
        QTest::keyClick(spin.EditBox(), c.key);
        EXPECT_FALSE(spin.IsEmpty()) << c.what;
        EXPECT_EQ(spin.EditBox()->text(), QLatin1String(c.shown)) << c.what;
        // After the step the stored value and the shown text agree.
        EXPECT_EQ(spin.Value(), spin.EditBox()->text().toDouble()) << c.what;
    }
}

TEST(TspinEdit, TheWheelStepsOnlyWhenTheBoxHasTheFocus)
{
    CLocale cLocale;
    QWidget form;
    auto* other = new QLineEdit(&form);
    auto* spin = new TTspinEdit(&form);
    spin->setGeometry(0, 40, 120, 24);
    spin->SetFormat(QStringLiteral("0"));
    spin->SetEmpty(20);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // With the focus on the other field, the filter passes the wheel event on to the edit box,
    // which does not step.
    other->setFocus();
    const auto turnWheel = [spin] {
        const QPointF at(5, 5);
        QWheelEvent wheel(at, spin->EditBox()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin->EditBox(), &wheel);
    };
    turnWheel();
    EXPECT_TRUE(spin->IsEmpty());

    // With the focus, a positive vertical delta of 120 steps up once from the kept 20.
    spin->EditBox()->setFocus();
    turnWheel();
    EXPECT_EQ(spin->EditBox()->text(), QStringLiteral("21"));
}

TEST(ClampingSpinBox, ATypedNumberBeyondTheRangeBecomesTheBoundWithABeep)
{
    struct Case {
        const char* typed;
        int value;
        int beeps;
    };
    const Case cases[] = {
        {"150", 100, 1},
        {"5", 10, 1},
        {"99999999999999999999999", 100, 1},  // too long for any number
        {"50", 50, 0},
        {"7x", 10, 2},  // the letter is dropped with a beep, 7 is set to the minimum
    };
    for (const Case& c : cases) {
        TClampingSpinBox spin;
        int beeps = 0;
        // Beep is replaced by a counter so each beep can be checked.
        spin.Beep = [&beeps] { ++beeps; };
        spin.setRange(10, 100);
        spin.setValue(40);
        QSignalSpy changes(&spin, &QSpinBox::valueChanged);
        spin.selectAll();
        QTest::keyClicks(&spin, QString::fromLatin1(c.typed));
        QTest::keyClick(&spin, Qt::Key_Return);
        EXPECT_EQ(spin.value(), c.value) << c.typed;
        EXPECT_EQ(beeps, c.beeps) << c.typed;
        // A change must be reported exactly when the final value differs from the starting 40.
        ASSERT_EQ(changes.isEmpty(), c.value == 40) << c.typed;
        if (!changes.isEmpty()) {
            EXPECT_EQ(changes.last().first().toInt(), c.value) << c.typed;  // the last change reported is the bound
        }
    }
}

TEST(ClampingSpinBox, TheArrowsStayWithinTheRange)
{
    TClampingSpinBox spin;
    int beeps = 0;
    spin.Beep = [&beeps] { ++beeps; };
    spin.setRange(0, 100);
    spin.setValue(100);
    // Stepping past the maximum stops at 100 without a beep, unlike typing a number past it.
    spin.stepUp();
    EXPECT_EQ(spin.value(), 100);
    EXPECT_EQ(beeps, 0);
}
