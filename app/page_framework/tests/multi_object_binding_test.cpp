// The multi-object rule of the editors: common values shown, differences undecided, choices
// intersected, and only shown and decided controls saved.
#include "app/page_framework/multi_object_binding.h"

#include <QFormLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// modesOffered lists the modes a zone allows; the choice box offers only the modes every shown
// zone allows.
struct Zone {
    bool enabled = false;
    QString name;
    int mode = 0;
    QList<int> modesOffered{0, 1, 2};
    double delay = 0;
};

const QString kMultipleSources = QStringLiteral("Multiple Sources");

// Pairs each offered mode with its caption by index; QStringList::value gives an empty caption for
// a mode outside 0 to 2.
QList<ChoiceItem> ModeChoices(const Zone& zone)
{
    static const QStringList captions{QStringLiteral("All"), QStringLiteral("Call points"), QStringLiteral("Others")};
    QList<ChoiceItem> items;
    for (const int mode : zone.modesOffered)
        items.append({mode, captions.value(mode)});
    return items;
}

// An editor's form with one control of each kind, bound to a zone's fields.
struct ZoneForm {
    ZoneForm()
        : binding(kMultipleSources)
    {
        auto* layout = new QFormLayout(&form);
        layout->addRow(enabled);
        layout->addRow(name);
        layout->addRow(label);
        layout->addRow(mode);
        layout->addRow(delay);
        // Only the maximum is set; every delay used here lies within it.
        delay->SetMaxValue(600);
        binding.BindCheck(enabled, [](const Zone& z) { return z.enabled; }, [](Zone& z, bool v) { z.enabled = v; });
        binding.BindText(name, [](const Zone& z) { return z.name; }, [](Zone& z, const QString& v) { z.name = v; });
        // label shares the name field but as display text; it is hidden below, and hidden controls
        // are not saved, so only name writes the field in the other tests.
        binding.BindText(label, [](const Zone& z) { return z.name; }, [](Zone& z, const QString& v) { z.name = v; },
                         TextKind::Display);
        binding.BindChoice(mode, [](const Zone& z) { return z.mode; }, [](Zone& z, int v) { z.mode = v; }, ModeChoices);
        binding.BindNumber(delay, [](const Zone& z) { return z.delay; }, [](Zone& z, double v) { z.delay = v; });
        label->hide();  // the display-text box is tested on its own
    }

    // Points the binding at the caller's zones and fills the form; the list must stay alive while
    // the form uses it.
    void Show(QList<Zone>& zones)
    {
        pointers.clear();
        for (Zone& zone : zones)
            pointers.append(&zone);
        binding.DataToForm(pointers);
    }

    // The mode values in the order the box lists them, read from each item's data.
    QList<int> ModeValues() const
    {
        QList<int> values;
        for (int i = 0; i < mode->count(); ++i)
            values.append(mode->itemData(i).toInt());
        return values;
    }

    QWidget form;
    QCheckBox* enabled = new QCheckBox;
    QLineEdit* name = new QLineEdit;
    QLineEdit* label = new QLineEdit;
    QComboBox* mode = new QComboBox;
    TTspinEdit* delay = new TTspinEdit;
    TMultiObjectBinding<Zone> binding;
    QList<Zone*> pointers;
};

// A click of the user on the box's indicator.
void ClickCheckBox(QCheckBox* box)
{
    // The indicator's rectangle comes from the style, so the click lands on the box wherever the
    // style draws it.
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

Zone MakeZone(bool enabled, const QString& name, int mode, double delay, QList<int> offered = {0, 1, 2})
{
    // Zone declares modesOffered before delay, so the arguments are reordered for the aggregate.
    return Zone{enabled, name, mode, offered, delay};
}
} // namespace

TEST(MultiObjectBinding, ShowsCommonValuesAndUndecidedDifferences)
{
    struct Case {
        const char* what;
        QList<Zone> zones;
        Qt::CheckState check;
        QString text;
        QList<int> modes;
        int selectedMode;  // -1: no selection
        QString delayText; // empty: undecided
    };
    const QString one = QStringLiteral("Hall");
    const QString two = QStringLiteral("Stairs");
    // In "third differs" one differing zone among three makes every control undecided; offers 0 1
    // 2, 2 1 and 1 2 intersect to 1 and 2; in the last case both zones are at mode 0 but only 1 is
    // offered by both, so nothing is selected while the equal delay still shows 30.
    const Case cases[] = {
        {"one zone", {MakeZone(true, one, 1, 30)}, Qt::Checked, one, {0, 1, 2}, 1, QStringLiteral("30")},
        {"equal zones", {MakeZone(false, one, 2, 5), MakeZone(false, one, 2, 5)}, Qt::Unchecked, one, {0, 1, 2}, 2, QStringLiteral("5")},
        {"all differ", {MakeZone(true, one, 1, 30), MakeZone(false, two, 2, 60)}, Qt::PartiallyChecked, kMultipleSources, {0, 1, 2}, -1, {}},
        {"third differs",
         {MakeZone(true, one, 1, 30), MakeZone(true, one, 1, 30), MakeZone(false, two, 0, 31)},
         Qt::PartiallyChecked, kMultipleSources, {0, 1, 2}, -1, {}},
        {"choices intersected",
         {MakeZone(true, one, 1, 30, {0, 1, 2}), MakeZone(true, one, 1, 30, {2, 1}), MakeZone(true, one, 1, 30, {1, 2})},
         Qt::Checked, one, {1, 2}, 1, QStringLiteral("30")},
        {"common value not offered by all",
         {MakeZone(true, one, 0, 30, {0, 1}), MakeZone(true, one, 0, 30, {1})}, Qt::Checked, one, {1}, -1, QStringLiteral("30")},
    };
    for (const Case& c : cases) {
        ZoneForm form;
        QList<Zone> zones = c.zones;
        form.Show(zones);
        EXPECT_EQ(form.enabled->checkState(), c.check) << c.what;
        EXPECT_EQ(form.name->text(), c.text) << c.what;
        EXPECT_EQ(form.ModeValues(), c.modes) << c.what;
        // A negative currentIndex means no item is selected and is mapped to -1 like the cases.
        EXPECT_EQ(form.mode->currentIndex() < 0 ? -1 : form.mode->currentData().toInt(), c.selectedMode) << c.what;
        EXPECT_EQ(form.delay->EditBox()->text(), c.delayText) << c.what;
        // An empty text must go together with IsEmpty, the spin box's undecided state.
        EXPECT_EQ(form.delay->IsEmpty(), c.delayText.isEmpty()) << c.what;
    }
}

TEST(MultiObjectBinding, SavingLeavesUndecidedControlsAlone)
{
    ZoneForm form;
    QList<Zone> zones{MakeZone(true, QStringLiteral("Hall"), 1, 30), MakeZone(false, QStringLiteral("Stairs"), 2, 60)};
    form.Show(zones);
    // Shown first, since only shown controls are saved; nothing was edited, so each undecided
    // control leaves both zones as they were.
    form.form.show();
    form.binding.FormToData(form.pointers);
    EXPECT_TRUE(zones[0].enabled);
    EXPECT_FALSE(zones[1].enabled);
    EXPECT_EQ(zones[1].name, QStringLiteral("Stairs"));
    EXPECT_EQ(zones[0].mode, 1);
    EXPECT_EQ(zones[1].delay, 60);
}

TEST(MultiObjectBinding, SavesEveryDecidedControlToEveryObject)
{
    ZoneForm form;
    QList<Zone> zones{MakeZone(true, QStringLiteral("Hall"), 1, 30), MakeZone(false, QStringLiteral("Stairs"), 2, 60)};
    form.Show(zones);
    form.form.show();
    ClickCheckBox(form.enabled);  // grey: a click decides "checked"
    form.name->setText(QStringLiteral("Wing B"));
    // findData picks the item by its mode value, not by its position.
    form.mode->setCurrentIndex(form.mode->findData(0));
    form.delay->SetValue(45);
    form.binding.FormToData(form.pointers);
    for (const Zone& zone : zones) {
        EXPECT_TRUE(zone.enabled);
        EXPECT_EQ(zone.name, QStringLiteral("Wing B"));
        EXPECT_EQ(zone.mode, 0);
        EXPECT_EQ(zone.delay, 45);
    }
}

TEST(MultiObjectBinding, HiddenAndDisabledControlsAreNotSaved)
{
    ZoneForm form;
    QList<Zone> zones{MakeZone(true, QStringLiteral("Hall"), 1, 30)};
    form.Show(zones);
    form.form.show();
    // Both edits are then taken away, the check box hidden and the name disabled, so neither may
    // reach the zone.
    form.enabled->setChecked(false);
    form.enabled->hide();
    form.name->setText(QStringLiteral("Changed"));
    form.name->setEnabled(false);
    form.binding.FormToData(form.pointers);
    EXPECT_TRUE(zones[0].enabled);
    EXPECT_EQ(zones[0].name, QStringLiteral("Hall"));
}

TEST(MultiObjectBinding, AGreyCheckBoxBecomesTwoStateOnTheFirstClick)
{
    ZoneForm form;
    QList<Zone> zones{MakeZone(true, QStringLiteral("A"), 1, 30), MakeZone(false, QStringLiteral("A"), 1, 30)};
    form.Show(zones);
    form.form.show();
    ASSERT_EQ(form.enabled->checkState(), Qt::PartiallyChecked);
    // After the first click on a grey box it cycles only between checked and unchecked;
    // PartiallyChecked never returns.
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked};
    for (const Qt::CheckState state : expected) {
        ClickCheckBox(form.enabled);
        EXPECT_EQ(form.enabled->checkState(), state);
    }
}

TEST(MultiObjectBinding, FillingTheFormRaisesNoChangeSignal)
{
    ZoneForm form;
    int raised = 0;
    // Every change signal the user's edits would raise is counted; filling from the zones must
    // raise none.
    QObject::connect(form.enabled, &QCheckBox::stateChanged, [&] { ++raised; });
    QObject::connect(form.name, &QLineEdit::textChanged, [&] { ++raised; });
    QObject::connect(form.mode, &QComboBox::currentIndexChanged, [&] { ++raised; });
    QObject::connect(form.delay, &TTspinEdit::OnChange, [&] { ++raised; });
    QList<Zone> zones{MakeZone(true, QStringLiteral("Hall"), 1, 30)};
    form.Show(zones);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(form.name->text(), QStringLiteral("Hall"));
}

TEST(MultiObjectBinding, DisplayTextsShowAsTheDisplayDoes)
{
    ZoneForm form;
    form.label->show();
    form.form.show();
    // An accented letter and braces, so the display validation changes the text.
    QList<Zone> zones{MakeZone(true, QStringLiteral("Zon\u00E9 {1}"), 1, 30)};
    form.Show(zones);
    // A display-text box shows the name as ValidateLCDString turns it, not as stored.
    EXPECT_EQ(form.label->text(), TguiShared::ValidateLCDString(QStringLiteral("Zon\u00E9 {1}")));
    EXPECT_NE(form.label->text(), QStringLiteral("Zon\u00E9 {1}"));

    QList<Zone> two{MakeZone(true, QStringLiteral("A"), 1, 30), MakeZone(true, QStringLiteral("B"), 1, 30)};
    // With A and B both the name box and the shown display box are undecided, so saving leaves A.
    form.Show(two);
    form.binding.FormToData(form.pointers);
    EXPECT_EQ(two[0].name, QStringLiteral("A"));
}

TEST(MultiObjectBinding, TitleNamesOneObjectOrCountsTheSelection)
{
    // One object gives its own title; more give the caption, two spaces and the count in brackets.
    EXPECT_EQ(SelectedObjectsTitle(QStringLiteral("Zone #3"), 1, QStringLiteral("Multiple Selection")), QStringLiteral("Zone #3"));
    EXPECT_EQ(SelectedObjectsTitle(QStringLiteral("Zone #3"), 4, QStringLiteral("Multiple Selection")),
              QStringLiteral("Multiple Selection  [4]"));
}
