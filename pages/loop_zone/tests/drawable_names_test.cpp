// Names read from a panel that hold control characters (a new panel's zone labels are all NUL
// bytes): the editors' label boxes and the zone lists show them as blanks, an editor viewed and
// closed leaves the name as read, and an edit stores what the user typed or chose.
#include "pages/loop_zone/editor_host/display_label.h"
#include "pages/loop_zone/input_channel/tests/input_channel_fixture.h"
#include "pages/loop_zone/zone_editor/frame_zona.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
using enum ELoopDevice_Type;

constexpr int kNamedZone = 1;

// An editor open on one object whose name (its own label, or the label of the zone it is
// linked to) is the name under test.
struct SView {
    std::shared_ptr<QWidget> editor;
    QString shown;        // the label box's text, or the zone list's closed box
    QStringList listed;   // the zone list's entries (none for a label box)
    std::function<void()> edit;    // the user's edit
    std::function<void()> save;    // closing the editor
    std::function<QString()> name;  // the name as stored now
    std::function<bool()> edited;  // whether the user's edit is stored
};

// Types into the box as the user does, replacing its text.
void TypeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Picks the entry of the list as the user does.
void Choose(QComboBox* list, int entry)
{
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int entry = 0; entry < list->count(); ++entry)
        entries << list->itemText(entry);
    return entries;
}

TQVZone& NamedZone(const InputChannelBench& bench)
{
    return *bench.Panel().GetQVZone(kNamedZone - 1);
}

SView LabelBox(std::shared_ptr<QWidget> editor, QLineEdit* box, std::function<void()> save, std::function<QString()> name)
{
    return {editor, box->text(), {}, [box] { TypeInto(box, u"Typed"_s); }, std::move(save), name,
            [name] { return name() == u"Typed"_s; }};
}

SView ZoneList(std::shared_ptr<QWidget> editor, QComboBox* list, std::function<void()> save, std::function<int()> zone,
               const InputChannelBench& bench)
{
    const TQVZone* named = &NamedZone(bench);
    return {editor, list->currentText(), Entries(list), [list] { Choose(list, kNamedZone + 1); }, std::move(save),
            [named] { return WithoutTrailingBlanks(named->name()); }, [zone] { return zone() == kNamedZone + 1; }};
}

struct SKind {
    const char* what;
    std::function<SView(InputChannelBench&, const QString& name)> open;
};

const SKind kKinds[] = {
    {"zone editor label",
     [](InputChannelBench& bench, const QString& name) {
         TQVZone& zone = NamedZone(bench);
         zone.SetName(name);
         auto editor = std::make_shared<TFrameZona>();
         editor->LinkLangMngr(&bench.services.langMngr());
         editor->LinkZone(&zone);
         editor->ComputeVisibility();
         editor->DataToForm();
         return LabelBox(editor, editor->eName, [editor] { editor->FormToData(); },
                         [&zone] { return WithoutTrailingBlanks(zone.name()); });
     }},
    {"panel output label",
     [](InputChannelBench& bench, const QString& name) {
         TQVPanelOut& output = bench.PanelOutput(1);
         output.SetName(name);
         std::shared_ptr<TFrameCanaleUscita> editor = bench.OutputChannelBench::Editor({&output});
         return LabelBox(editor, editor->eName, [editor] { editor->FormToData(); },
                         [&output] { return WithoutTrailingBlanks(output.name()); });
     }},
    {"input channel label",
     [](InputChannelBench& bench, const QString& name) {
         TQVInputChannel& input = *bench.AddDevice(1, dtHAX322).GetInputChannel(0);
         input.SetName(name);
         std::shared_ptr<TFrameCanaleIngresso> editor = bench.Editor({&input});
         return LabelBox(editor, editor->eName, [editor] { editor->FormToData(); },
                         [&input] { return WithoutTrailingBlanks(input.name()); });
     }},
    {"panel output zone list",
     [](InputChannelBench& bench, const QString& name) {
         NamedZone(bench).SetName(name);
         TQVPanelOut& output = bench.PanelOutput(1);
         output.zones().SetZone(0, kNamedZone);
         std::shared_ptr<TFrameCanaleUscita> editor = bench.OutputChannelBench::Editor({&output});
         return ZoneList(editor, editor->cmbZone[0], [editor] { editor->FormToData(); },
                         [&output] { return int(output.zones().Zone(0)); }, bench);
     }},
    {"input channel zone list",
     [](InputChannelBench& bench, const QString& name) {
         NamedZone(bench).SetName(name);
         TQVInputChannel& input = *bench.AddDevice(1, dtHAX322).GetInputChannel(0);
         input.zones().SetZone(0, kNamedZone);
         std::shared_ptr<TFrameCanaleIngresso> editor = bench.Editor({&input});
         return ZoneList(editor, editor->cmbZone1, [editor] { editor->FormToData(); },
                         [&input] { return int(input.zones().Zone(0)); }, bench);
     }},
};

bool HoldsControlCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}
} // namespace

TEST(DrawableNames, LabelBoxesAndZoneListsShowBlanksKeepTheNameAsReadAndStoreAnEdit)
{
    const struct {
        const char* what;
        QString name;
        QString drawn;
    } names[] = {
        {"NUL bytes", QString(4, QChar(0)), u"    "_s},
        {"a control character inside", u"A\x01"_s + u"B"_s, u"A B"_s},
    };
    for (const SKind& kind : kKinds) {
        for (const auto& name : names) {
            SCOPED_TRACE(std::string(kind.what) + ", " + name.what);
            {
                InputChannelBench bench;
                const SView view = kind.open(bench, name.name);
                EXPECT_TRUE(view.shown.endsWith(name.drawn)) << view.shown.toStdString();
                EXPECT_FALSE(HoldsControlCharacters(view.shown + view.listed.join(QString())));
                if (!view.listed.isEmpty()) {
                    EXPECT_TRUE(view.listed.value(kNamedZone).endsWith(name.drawn)) << view.listed.value(kNamedZone).toStdString();
                }
                view.save();
                EXPECT_EQ(view.name(), name.name);
            }
            {
                InputChannelBench bench;
                const SView view = kind.open(bench, name.name);
                view.edit();
                view.save();
                EXPECT_TRUE(view.edited());
            }
        }
    }
}
