// What an editor saves of the user's edits, through real widgets: controls on a tab that is not
// current and in a body collapsed by its title are saved, texts are saved only when changed
// (a box may hold a cut copy), an empty spin box steps from the first object's value within
// the limits, and linking from a slot shows a refusal instead of raising it.
#include "app/page_framework/frame_selected_object.h"
#include "app/page_framework/multi_object_binding.h"
#include "common/xml/named.h"
#include "test_support/app/scripted_messages.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {
// The object the editor edits: two texts and a number.
struct Zone {
    QString name;
    QString code;
    double delay = 0;
};

// The text a box shows when the linked zones differ; the name box, limited to 8 characters, shows
// only its first 8.
const QString kMultipleSources = QStringLiteral("Multiple Sources");

// A zone editor as the pages build them: a collapsible body holding two tabs, the name (at
// most 8 characters) and a 4-character code on the first, the delay on the second.
class ZoneEditor : public TFrameSelectedObject
{
public:
    ZoneEditor()
        : binding(kMultipleSources)
    {
        auto* general = new QWidget;
        auto* generalLayout = new QVBoxLayout(general);
        (new QVBoxLayout(nameGroup))->addWidget(name);
        generalLayout->addWidget(nameGroup);
        generalLayout->addWidget(code);
        name->setMaxLength(8);
        code->setMaxLength(4);
        auto* timing = new QWidget;
        (new QVBoxLayout(timing))->addWidget(delay);
        delay->SetFormat(QStringLiteral("0"));
        // Limits 5 to 600; the stepping cases start below 5 to see the minimum applied.
        delay->SetMinValue(5);
        delay->SetMaxValue(600);
        tabs->addTab(general, QStringLiteral("General"));
        tabs->addTab(timing, QStringLiteral("Timing"));
        (new QVBoxLayout(pnlSelObjBody))->addWidget(tabs);
        // With this setup a title click collapses the body, which the second out-of-view case
        // relies on.
        InitBehaviour(true, 0, true);

        binding.BindText(name, [](const Zone& z) { return z.name; }, [](Zone& z, const QString& v) { z.name = v; });
        // The code box uses UndecidedText::Empty, so differing codes show as an empty box rather
        // than kMultipleSources.
        binding.BindText(code, [](const Zone& z) { return z.code; }, [](Zone& z, const QString& v) { z.code = v; },
                         TextKind::Plain, UndecidedText::Empty);
        binding.BindNumber(delay, [](const Zone& z) { return z.delay; }, [](Zone& z, double v) { z.delay = v; });
        resize(300, 300);
        show();
    }

    // Replaces the edited objects with pointers into the caller's list, which must stay alive
    // while the editor uses them, then fills the form.
    void Link(QList<Zone>& zones)
    {
        // Cleared first, so linking a second list drops the first, as the stepping test needs.
        objects.clear();
        for (Zone& zone : zones)
            objects.append(&zone);
        binding.DataToForm(objects);
    }

    void CaricaLingua() override {}
    void DataToForm() override { binding.DataToForm(objects); }
    void FormToData() override { binding.FormToData(objects); }

    QTabWidget* tabs = new QTabWidget;
    QWidget* nameGroup = new QWidget;
    QLineEdit* name = new QLineEdit;
    QLineEdit* code = new QLineEdit;
    TTspinEdit* delay = new TTspinEdit;
    TMultiObjectBinding<Zone> binding;
    QList<Zone*> objects;
};

// What the user types over the whole text of the box, ended with Return.
void TypeOver(QLineEdit* box, const QString& text)
{
    // Ctrl+A selects everything, so the typing replaces the whole text; Delete empties the box
    // when nothing is to be typed.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
    // Return ends the edit as a user would.
    QTest::keyClick(box, Qt::Key_Return);
}
} // namespace

TEST(EditorSaving, EditsOutOfViewAreSaved)
{
    struct Case {
        const char* what;
        std::function<void(ZoneEditor&)> takeOutOfView;
    };
    // Each case takes the delay box out of view in its own way after both edits are typed.
    const Case cases[] = {
        {"tab not current", [](ZoneEditor& editor) { editor.tabs->setCurrentIndex(0); }},
        {"body collapsed by its title", [](ZoneEditor& editor) { QTest::mouseClick(editor.pnlSelObjName, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        ZoneEditor editor;
        QList<Zone> zones{{QStringLiteral("Hall"), QStringLiteral("A1"), 30}, {QStringLiteral("Stairs"), QStringLiteral("B2"), 60}};
        editor.Link(zones);
        TypeOver(editor.name, QStringLiteral("Wing B"));
        // The timing tab is made current so the delay box can be typed into.
        editor.tabs->setCurrentIndex(1);
        TypeOver(editor.delay->EditBox(), QStringLiteral("45"));
        c.takeOutOfView(editor);
        // Asserted so a case that failed to hide the box cannot pass.
        ASSERT_FALSE(editor.delay->EditBox()->isVisible()) << c.what;
        // Both zones get the typed values, since a typed value is decided for every linked object.
        editor.FormToData();
        for (const Zone& zone : zones) {
            EXPECT_EQ(zone.name, QStringLiteral("Wing B")) << c.what;
            EXPECT_EQ(zone.delay, 45) << c.what;
        }
    }
}

TEST(EditorSaving, ControlsHiddenByTheEditorAreNotSaved)
{
    ZoneEditor editor;
    QList<Zone> zones{{QStringLiteral("Hall"), QStringLiteral("A1"), 30}};
    editor.Link(zones);
    // Unlike a tab not current or a collapsed body, a group hidden inside the editor stops its
    // controls from saving, so the zone keeps Hall.
    TypeOver(editor.name, QStringLiteral("Wing B"));
    editor.nameGroup->hide();  // a group the panel's family does not have
    editor.FormToData();
    EXPECT_EQ(zones[0].name, QStringLiteral("Hall"));
}

TEST(EditorSaving, TextsAreSavedOnlyWhenTheUserChangedThem)
{
    const QString longName = QStringLiteral("Boiler room 12");  // longer than the box
    struct Case {
        const char* what;
        QList<Zone> zones;
        std::optional<QString> typedName;  // none: left as shown
        std::optional<QString> typedCode;
        QStringList names;  // after saving
        QStringList codes;
    };
    // In the first case the box holds only 8 characters of the long name, yet the full name
    // survives because the text was not changed; in the last, the code goes to X and back to
    // empty, the text it showed, so both codes stay.
    const Case cases[] = {
        {"one long name left as shown", {{longName, QStringLiteral("A1"), 30}}, {}, {}, {longName}, {QStringLiteral("A1")}},
        {"two names differ, left as shown",
         {{longName, QStringLiteral("A1"), 30}, {QStringLiteral("Stairs"), QStringLiteral("B2"), 30}},
         {}, {}, {longName, QStringLiteral("Stairs")}, {QStringLiteral("A1"), QStringLiteral("B2")}},
        {"both typed",
         {{longName, QStringLiteral("A1"), 30}, {QStringLiteral("Stairs"), QStringLiteral("B2"), 30}},
         QStringLiteral("Hall"), QStringLiteral("C3"), {QStringLiteral("Hall"), QStringLiteral("Hall")},
         {QStringLiteral("C3"), QStringLiteral("C3")}},
        {"short field typed and emptied again",
         {{longName, QStringLiteral("A1"), 30}, {QStringLiteral("Stairs"), QStringLiteral("B2"), 30}},
         {}, QString(), {longName, QStringLiteral("Stairs")}, {QStringLiteral("A1"), QStringLiteral("B2")}},
    };
    for (const Case& c : cases) {
        ZoneEditor editor;
        QList<Zone> zones = c.zones;
        editor.Link(zones);
        // With two zones the name shows the first 8 characters of kMultipleSources, and the code,
        // bound with UndecidedText::Empty, shows nothing.
        if (c.zones.size() > 1) {
            EXPECT_EQ(editor.name->text(), kMultipleSources.left(8)) << c.what;
            EXPECT_EQ(editor.code->text(), QString()) << c.what;
        }
        if (c.typedName)
            TypeOver(editor.name, *c.typedName);
        if (c.typedCode) {
            // X is typed first so that a real change happens before the case's own text.
            TypeOver(editor.code, QStringLiteral("X"));
            TypeOver(editor.code, *c.typedCode);
        }
        editor.FormToData();
        QStringList names;
        QStringList codes;
        for (const Zone& zone : zones) {
            names << zone.name;
            codes << zone.code;
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(codes, c.codes) << c.what;
    }
}

TEST(EditorSaving, AnUndecidedDelayStepsFromTheFirstZoneWithinTheLimits)
{
    struct Case {
        const char* what;
        double first;
        Qt::Key key;
        double saved;
    };
    // With zones at the case's value and 60 the delay is undecided; a key steps from the first
    // zone, so 30 Up gives 31; from 2, below the minimum 5, Down gives 5 and Up gives 6.
    const Case cases[] = {
        {"up from the first zone", 30, Qt::Key_Up, 31},
        {"down from the first zone", 30, Qt::Key_Down, 29},
        {"down from below the minimum", 2, Qt::Key_Down, 5},
        {"up from below the minimum", 2, Qt::Key_Up, 6},
    };
    for (const Case& c : cases) {
        ZoneEditor editor;
        // Linking a zone at 300 first leaves 300 in the box, so the step must start from the newly
        // linked first zone instead.
        QList<Zone> earlier{{QStringLiteral("Hall"), QStringLiteral("A1"), 300}};
        editor.Link(earlier);  // the box held another selection's value
        QList<Zone> zones{{QStringLiteral("Hall"), QStringLiteral("A1"), c.first}, {QStringLiteral("Stairs"), QStringLiteral("B2"), 60}};
        editor.Link(zones);
        // The two zones differ, so the box must be empty before the key is pressed.
        ASSERT_TRUE(editor.delay->IsEmpty()) << c.what;
        editor.FormToData();
        EXPECT_EQ(zones[0].delay, c.first) << c.what;  // undecided: nothing written
        // One arrow key in the edit box steps the value and so decides it.
        QTest::keyClick(editor.delay->EditBox(), c.key);
        editor.FormToData();
        EXPECT_EQ(zones[0].delay, c.saved) << c.what;
        EXPECT_EQ(zones[1].delay, c.saved) << c.what;
    }
}

TEST(EditorSaving, LinkingFromASlotShowsARefusalInsteadOfRaisingIt)
{
    // Collects the message boxes shown, so the test reads them instead of a dialog opening.
    ScriptedMessages messages;
    ZoneEditor editor;
    TNamed zone(QStringLiteral("Zone 1"));
    TNamed other(QStringLiteral("Zone 2"));
    // The Try forms return false when linking or detaching is refused, after showing the refusal
    // as an error box.
    EXPECT_TRUE(editor.TryLinkObject(&zone));
    EXPECT_FALSE(editor.TryLinkObject(&zone));
    EXPECT_FALSE(editor.TryDetachObject(&other));
    // The refused second link added nothing: the zone is listed once.
    EXPECT_EQ(editor.linkedObjectsList(), QList<TNamed*>{&zone});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].kind, MsgDlgType::Error);
    // The texts are those the throwing LinkObject and DetachObject raise, compared character for
    // character.
    EXPECT_EQ(messages.shown[0].message, QStringLiteral("Exception!! [TFrameSelectedObject.LinkObject] ObjectZone 1 Already contained!!"));
    EXPECT_EQ(messages.shown[1].message, QStringLiteral("Exception!! TFrameSelectedObject.DetachObject] Object Zone 2 Not contained!!"));
    // Detaching a linked zone succeeds and empties the list.
    EXPECT_TRUE(editor.TryDetachObject(&zone));
    EXPECT_TRUE(editor.linkedObjectsList().isEmpty());
}
