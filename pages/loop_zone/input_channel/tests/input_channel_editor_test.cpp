// The input-channel editor with real widgets: what the device flags show and allow, the
// processing boxes that exclude each other, fast processing by connection, the multi-object
// rule with a stored connection the list does not offer, the label's display form and the
// wiring drawing with its texts written upwards.
#include "common/generic_model/processing.h"
#include "pages/loop_zone/input_channel/frame_canale_ingresso_manager_qv736.h"
#include "pages/loop_zone/input_channel/tests/input_channel_fixture.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/paint_box.h"
#include "panel_model/channels/qv_input_channel.h"
#include "panel_model/devices/qv_io_nxb322.h"
#include "panel_model/devices/qv_io_vkh322.h"
#include "panel_model/devices/qv_loop_device.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using enum ELoopDevice_Type;
using enum EInputConnection_Type;

// Channel n of the device, where 0 is the first input.
TQVInputChannel& Input(TQVLoopDevice& device, int n = 0)
{
    return *device.GetInputChannel(n);
}

TProcessing& ProcessingOf(TQVLoopDevice& device, int n = 0)
{
    return *Input(device, n).Processing();
}

// Picks a connection in the list as the user does.
void ChooseConnection(TFrameCanaleIngresso& editor, EInputConnection_Type connection)
{
    // findData matches the connection's int value as stored in the item data; when the list does
    // not offer it, the ASSERT ends only this helper and reports the connection's name.
    const int item = editor.cmbConnection->findData(static_cast<int>(connection));
    ASSERT_GE(item, 0) << InputConnectionAsString(connection).toStdString();
    editor.cmbConnection->setCurrentIndex(item);
    // setCurrentIndex alone does not emit activated, so the signal is raised here to run the
    // editor's handler as a user's pick would.
    emit editor.cmbConnection->activated(item);
}

// Visibility is judged relative to the editor, which the fixture never shows, so a hidden group
// still reads as hidden here.
bool Shown(const TFrameCanaleIngresso& editor, const QWidget* control)
{
    return control->isVisibleTo(&editor);
}

class InputChannelEditor : public ::testing::Test
{
protected:
    // Variant G with main firmware 1.12: every condition the fast box needs, apart from the device
    // type.
    InputChannelBench bench{Epanel_Variant::pvQV736G, u"1.12.0.0"_s};
};
} // namespace

// Each row builds its own bench of the row's variant and firmware, adds one device per type at
// addresses 1, 2, and so on, runs setup on each, and links each device's first input. The "contact
// module, firmware 1.9" row shows warning but not restorable, because mainFirmware110 is false.
TEST(InputChannelFlags, DecideWhichProcessingBoxesShowAndWhatMayBeChanged)
{
    struct SCase {
        const char* what;
        Epanel_Variant variant;
        const char* firmware;
        QList<ELoopDevice_Type> types;
        std::function<void(TQVLoopDevice&)> setup;
        // useZoneEnabled is checked only where groupsEnabled holds. The key-safe and
        // activation-unit rows disable the groups, and a child of a disabled group reports
        // disabled anyway.
        bool warning, restorable, fast, useZoneEnabled, groupsEnabled;
    };
    const auto none = [](TQVLoopDevice&) {};
    const auto gas = [](TQVLoopDevice& d) { static_cast<TQVIONXB322&>(d).SetConfiguration(icctGAS_SRC); };
    const auto conventional = [](TQVLoopDevice& d) { static_cast<TQVIONXB322&>(d).SetConfiguration(icctCONVENTIONAL); };
    const auto doorMode = [](EInputFunctionMode_Type mode) {
        return [mode](TQVLoopDevice& d) { static_cast<TQVIOVKH322&>(d).SetInputFunctionMode(mode); };
    };
    const auto oppositeInterface = [](TQVLoopDevice& d) { d.SetDoriIf(true); };
    constexpr auto E = Epanel_Variant::pvQV736E, G = Epanel_Variant::pvQV736G, NE = Epanel_Variant::pvQV736NE;
    // In the "input module with a contact module" row, the contact module clears allInputModules,
    // so fast stays hidden even on G with 1.12.
    const SCase cases[] = {
        {"dual detector, firmware 1.0", G, "1.0.0.0", {dtNXB322}, gas, false, false, false, true, true},
        {"dual detector gas, firmware 1.10", G, "1.10.0.0", {dtNXB322}, gas, true, true, false, true, true},
        {"dual detector conventional, firmware 1.10", G, "1.10.0.0", {dtNXB322}, conventional, false, false, false, true, true},
        {"zone module", G, "1.12.0.0", {dtZOF322}, none, false, false, false, true, true},
        {"contact module, firmware 1.9", G, "1.9.0.0", {dtHAX322}, none, true, false, false, true, true},
        {"contact module, firmware 1.10", G, "1.10.0.0", {dtHAX322}, none, true, true, false, true, true},
        {"input module on variant 2, firmware 1.12", G, "1.12.0.0", {dtTOF322}, none, true, true, true, true, true},
        {"input module on variant 1, firmware 1.12", E, "1.12.0.0", {dtTOF322}, none, true, true, true, true, true},
        {"input module, firmware 1.11", G, "1.11.0.0", {dtTOF322}, none, true, true, false, true, true},
        {"input module on variant 3", NE, "1.12.0.0", {dtTOF322}, none, true, true, false, true, true},
        {"input module with a contact module", G, "1.12.0.0", {dtTOF322, dtHAX322}, none, true, true, false, true, true},
        {"door module in normal use", G, "1.12.0.0", {dtVKH322}, doorMode(EInputFunctionMode_Type::ifmNORMAL), true, true, false, true, true},
        {"door module in door monitoring", G, "1.12.0.0", {dtVKH322}, doorMode(EInputFunctionMode_Type::ifmDOOR_MONITORING), true, true, false, false, true},
        {"door module in door activation", G, "1.12.0.0", {dtVKH322}, doorMode(EInputFunctionMode_Type::ifmDOOR_ACTIVATION), true, true, false, false, true},
        {"key safe", G, "1.12.0.0", {dtROF322}, oppositeInterface, true, true, false, true, false},
        {"activation unit", G, "1.12.0.0", {dtPAX322}, oppositeInterface, true, true, false, true, false},
        {"activation unit not set as such", G, "1.12.0.0", {dtPAX322}, none, true, true, false, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const InputChannelBench bench(c.variant, QString::fromLatin1(c.firmware));
        QList<TQVInputChannel*> channels;
        for (qsizetype i = 0; i < c.types.size(); ++i) {
            TQVLoopDevice& device = bench.AddDevice(static_cast<int>(i) + 1, c.types[i]);
            c.setup(device);
            channels << &Input(device);
        }
        // The editor is owned by this iteration and is destroyed before the next row's bench is
        // built.
        const auto editor = bench.Editor(channels);
        EXPECT_EQ(Shown(*editor, editor->chkWarning), c.warning);
        EXPECT_EQ(Shown(*editor, editor->chkRestorableWarning), c.restorable);
        EXPECT_EQ(Shown(*editor, editor->chkFastProcessing), c.fast);
        EXPECT_EQ(editor->gbConnection->isEnabled(), c.groupsEnabled);
        EXPECT_EQ(editor->gbProcessing->isEnabled(), c.groupsEnabled);
        EXPECT_EQ(editor->cmbConnection->isEnabled(), c.groupsEnabled);
        if (c.groupsEnabled) {
            EXPECT_EQ(editor->chkUseZoneSettings->isEnabled(), c.useZoneEnabled);
        }
    }
}

// Delay to alarm and warning disable each other while checked. Restorable is enabled only while
// warning is checked, and unchecking warning also clears it. Using zone settings clears and
// disables all three, and FormToData then writes them all false.
TEST_F(InputChannelEditor, DelayToAlarmAndWarningExcludeEachOtherAndZoneSettingsClearBoth)
{
    TQVLoopDevice& device = bench.AddDevice(1, dtHAX322);
    TProcessing& processing = ProcessingOf(device);
    // Own settings with both boxes clear, so that both start enabled.
    processing.UseZoneSettings = false;
    processing.EventDriven().Warning = false;
    processing.EventDriven().Prealarm = false;
    const auto editor = bench.Editor({&Input(device)});
    ASSERT_TRUE(editor->chkPrealarm->isEnabled());
    ASSERT_TRUE(editor->chkWarning->isEnabled());
    EXPECT_FALSE(editor->chkRestorableWarning->isEnabled());

    editor->chkPrealarm->click();
    EXPECT_FALSE(editor->chkWarning->isEnabled());
    editor->chkPrealarm->click();
    editor->chkWarning->click();
    EXPECT_FALSE(editor->chkPrealarm->isEnabled());
    EXPECT_TRUE(editor->chkRestorableWarning->isEnabled());
    editor->chkRestorableWarning->click();
    editor->chkWarning->click();  // unchecking warning unchecks restorable
    EXPECT_FALSE(editor->chkRestorableWarning->isChecked());
    EXPECT_FALSE(editor->chkRestorableWarning->isEnabled());

    // Warning and restorable are checked again, so that the zone-settings click has something to
    // clear.
    editor->chkWarning->click();
    editor->chkRestorableWarning->click();
    editor->chkUseZoneSettings->click();
    for (const QCheckBox* box : {editor->chkPrealarm, editor->chkWarning, editor->chkRestorableWarning}) {
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    }
    editor->FormToData();
    EXPECT_TRUE(processing.UseZoneSettings);
    EXPECT_FALSE(processing.EventDriven().Warning);
    EXPECT_FALSE(processing.EventDriven().Prealarm);
    EXPECT_FALSE(processing.RestorableWarning);
}

// A channel stored with both flags shows both boxes checked, but saving keeps warning and drops
// delay to alarm. This is the one change the round-trip test in the tabs tests allows.
TEST_F(InputChannelEditor, WarningWrittenOverAStoredDelayToAlarmTakesItAway)
{
    TQVLoopDevice& device = bench.AddDevice(1, dtHAX322);
    TProcessing& processing = ProcessingOf(device);
    processing.UseZoneSettings = false;
    processing.EventDriven().Warning = true;
    processing.EventDriven().Prealarm = true;
    const auto editor = bench.Editor({&Input(device)});
    EXPECT_TRUE(editor->chkWarning->isChecked());
    EXPECT_TRUE(editor->chkPrealarm->isChecked());
    editor->FormToData();
    EXPECT_TRUE(processing.EventDriven().Warning);
    EXPECT_FALSE(processing.EventDriven().Prealarm);
}

// Fast processing is enabled for B NO and C NO and disabled for C NC. The loop ends on C NC, which
// also unchecks the box, so both the connection and the cleared fast flag are written.
TEST_F(InputChannelEditor, FastProcessingIsOnlyForNormallyOpenContacts)
{
    TQVLoopDevice& device = bench.AddDevice(1, dtTOF322);
    ProcessingOf(device).Fast = true;
    const auto editor = bench.Editor({&Input(device)});
    ASSERT_TRUE(Shown(*editor, editor->chkFastProcessing));
    // The row order matters: the last row's connection is the one FormToData writes.
    const std::pair<EInputConnection_Type, bool> cases[] = {{icctBNO, true}, {icctCNO, true}, {icctCNC, false}};
    for (const auto& [connection, enabled] : cases) {
        ChooseConnection(*editor, connection);
        EXPECT_EQ(editor->chkFastProcessing->isEnabled(), enabled) << InputConnectionAsString(connection).toStdString();
    }
    EXPECT_FALSE(editor->chkFastProcessing->isChecked());  // C NC took it away
    editor->FormToData();
    EXPECT_EQ(Input(device).Connection(), icctCNC);
    EXPECT_FALSE(ProcessingOf(device).Fast);
}

// Two channels whose connections differ select nothing in the list, draw nothing, and each keeps
// its own connection when saved.
TEST_F(InputChannelEditor, InputsWithDifferentConnectionsShowNoneAndKeepTheirOwn)
{
    TQVLoopDevice& first = bench.AddDevice(1, dtHAX322);
    TQVLoopDevice& second = bench.AddDevice(2, dtHAX322);
    Input(first).SetConnection(icctBNO);
    Input(second).SetConnection(icctCNC);
    const auto editor = bench.Editor({&Input(first), &Input(second)});
    EXPECT_EQ(editor->cmbConnection->currentIndex(), -1);
    // The title carries the number of linked channels in brackets.
    EXPECT_EQ(editor->Title(), u"Selezione Multipla  [2]"_s);
    // grab renders the paint box without showing it. Every pixel is compared with the top-left
    // one, so any ink at all counts.
    const QImage drawing = editor->pbxConnection->grab().toImage();
    int drawn = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x)
            drawn += drawing.pixel(x, y) != drawing.pixel(0, 0) ? 1 : 0;
    }
    EXPECT_EQ(drawn, 0) << "the drawing stays empty";
    editor->FormToData();
    EXPECT_EQ(Input(first).Connection(), icctBNO);
    EXPECT_EQ(Input(second).Connection(), icctCNC);
}

// The list holds only the two offered connections and selects none of them. Saving still writes
// the other fields, here zone 1, while the stored C NC stays.
TEST_F(InputChannelEditor, AStoredConnectionTheListDoesNotOfferIsKept)
{
    TQVLoopDevice& device = bench.AddDevice(1, dtHAX322);
    TQVInputChannel& input = Input(device);
    input.SetConnection(icctCNC);
    input.SetAvailableConnections({icctBNO, icctCNO});
    const auto editor = bench.Editor({&input});
    EXPECT_EQ(editor->cmbConnection->count(), 2);
    EXPECT_EQ(editor->cmbConnection->currentIndex(), -1);
    // Here the item index is the stored zone number: index 3 writes 3, with "None" at index 0.
    editor->cmbZone1->setCurrentIndex(3);
    editor->FormToData();
    EXPECT_EQ(input.Connection(), icctCNC);
    EXPECT_EQ(input.zones().Zone(0), 3);
}

// A detector's channel hides all four groups. An input module's channel hides only the general
// group.
TEST_F(InputChannelEditor, ASensorChannelShowsNoGroupAndAnInputModuleNoGeneralGroup)
{
    TQVLoopDevice& detector = bench.AddDevice(1, dt326KM);
    TQVLoopDevice& module = bench.AddDevice(2, dtTOF322);
    const auto sensor = bench.Editor({&Input(detector)});
    for (const QGroupBox* group : {sensor->gbGeneral, sensor->gbZones, sensor->gbConnection, sensor->gbProcessing})
        EXPECT_FALSE(Shown(*sensor, group)) << group->objectName().toStdString();
    const auto input = bench.Editor({&Input(module)});
    EXPECT_FALSE(Shown(*input, input->gbGeneral));
    for (const QGroupBox* group : {input->gbZones, input->gbConnection, input->gbProcessing})
        EXPECT_TRUE(Shown(*input, group)) << group->objectName().toStdString();
}

// Input(device, 1) is the second input, hence "#2". The label is passed through ValidateLCDString
// on each edit, and that form is what gets saved.
TEST_F(InputChannelEditor, TheLabelTakesTheDisplayFormAndTheTitleTheInputNumber)
{
    TQVLoopDevice& device = bench.AddDevice(1, dtPAX322);
    TQVInputChannel& input = Input(device, 1);
    const auto editor = bench.Editor({&input});
    EXPECT_EQ(editor->Title(), u"Canale Ingresso  #2"_s);
    editor->eName->setText(u"door é{"_s);
    // setText does not emit textEdited, so the test emits it to run the editor's handler.
    emit editor->eName->textEdited(editor->eName->text());
    EXPECT_EQ(editor->eName->text(), TguiShared::ValidateLCDString(u"door é{"_s));
    editor->FormToData();
    EXPECT_EQ(input.name(), TguiShared::ValidateLCDString(u"door é{"_s));
}

// A key the panel display lacks is dropped as it is typed, not shown as a blank.
TEST_F(InputChannelEditor, AKeyTheDisplayLacksIsDroppedFromTheLabel)
{
    TQVInputChannel& input = Input(bench.AddDevice(1, dtPAX322), 1);
    const auto editor = bench.Editor({&input});
    editor->eName->clear();
    // keyClicks sends real key events one character at a time; the backslash is dropped as it is
    // typed, leaving "AB".
    QTest::keyClicks(editor->eName, u"A\\B"_s);
    EXPECT_EQ(editor->eName->text(), u"AB"_s);
    editor->FormToData();
    EXPECT_EQ(input.name(), u"AB"_s);
}

// Switching the door module to door monitoring clears warning, restorable and zone settings on the
// first input. Switching back to normal use checks zone settings again.
TEST_F(InputChannelEditor, TheDoorModulesInputFunctionSetsTheFirstInputsProcessing)
{
    TQVLoopDevice& device = bench.AddDevice(1, dtVKH322);
    static_cast<TQVIOVKH322&>(device).SetInputFunctionMode(EInputFunctionMode_Type::ifmNORMAL);
    TProcessing& processing = ProcessingOf(device);
    processing.UseZoneSettings = false;
    processing.EventDriven().Warning = true;
    processing.RestorableWarning = true;
    const auto editor = bench.Editor({&Input(device)});
    // The mode is passed as the int a combo item would carry.
    editor->ApplyInputFunctionMode(static_cast<int>(EInputFunctionMode_Type::ifmDOOR_MONITORING));
    EXPECT_FALSE(editor->chkWarning->isChecked());
    EXPECT_FALSE(editor->chkRestorableWarning->isChecked());
    EXPECT_FALSE(editor->chkUseZoneSettings->isChecked());
    editor->ApplyInputFunctionMode(static_cast<int>(EInputFunctionMode_Type::ifmNORMAL));
    EXPECT_TRUE(editor->chkUseZoneSettings->isChecked());
}

// For each connection, the editor's drawing is compared with the bare picture of that connection
// drawn alone. Each expected text must sit on a blank area of the picture. Every pixel that
// differs must fall inside some text's place. The ink in each place must be taller than twice its
// width.
TEST_F(InputChannelEditor, TheWiringDrawingWritesTheChannelsValuesUpwardsAtItsPoints)
{
    struct SText {
        QString text;
        QPoint at;
        int pointSize = 11;
        bool bold = false;
    };
    // A space before the ohm sign, the unit the resistor values are drawn with.
    const QString ohm = u" \u03A9"_s;
    const std::pair<EInputConnection_Type, QList<SText>> cases[] = {
        {icctBNO, {{u"3300"_s + ohm, {160, 95}}}},
        {icctCNO, {{u"470"_s + ohm, {105, 65}}, {u"3300"_s + ohm, {160, 95}}}},
        {icctCNC, {{u"470"_s + ohm, {105, 65}}, {u"3300"_s + ohm, {160, 95}}}},
        {icctKEYSAFE, {{u"470"_s + ohm, {105, 65}}}},
        {icctCONVENTIONAL, {{u"3300"_s + ohm + u" EOL"_s, {167, 100}, 10}}},
        {icctGAS_SRC, {{u"220"_s + ohm, {32, 95}}, {u"24 V DC"_s, {162, 105}, 11, true}}},
        {icctGAS_SNK, {{u"24 V DC"_s, {162, 105}, 11, true}}},
    };
    TQVInputChannel& input = Input(bench.AddDevice(1, dtHAX322));
    // The numbers 220, 470, 3300 and 24 set here are the ones the expected texts carry; all seven
    // connections are offered, so each row can select its own.
    input.DefineInputChannel(220, 470, 3300, 24, {icctBNO, icctCNO, icctCNC, icctKEYSAFE, icctCONVENTIONAL, icctGAS_SRC, icctGAS_SNK});
    for (const auto& [connection, texts] : cases) {
        SCOPED_TRACE(InputConnectionAsString(connection).toStdString());
        input.SetConnection(connection);
        // A new editor for each connection, so each drawing starts from DataToForm with that
        // stored connection.
        const auto editor = bench.Editor({&input});
        const QImage drawn = editor->pbxConnection->grab().toImage();
        TPaintBox pictureAlone;
        pictureAlone.resize(editor->pbxConnection->size());
        pictureAlone.OnPaint = [connection](QPainter& canvas) {
            // The picture index is the connection's int value minus one: a connection whose value
            // is 1 draws image 0.
            canvas.drawPixmap(0, 0, guiShared()->img200x142.Pixmap(static_cast<int>(connection) - 1));
        };
        const QImage picture = pictureAlone.grab().toImage();
        ASSERT_EQ(drawn.size(), picture.size());
        // Where each text runs upwards from its point: its height to the right, its width up.
        QList<QRect> places;
        for (const SText& text : texts) {
            QFont font = editor->pbxConnection->font();
            font.setPointSize(text.pointSize);
            font.setBold(text.bold);
            const QFontMetrics metrics(font);
            // The text is turned to run upwards from its point, so the place spans the font height
            // to the right and the text width upwards. For example, a text 40 px wide at {160, 95}
            // covers y 55 to 94.
            const QRect place(text.at.x(), text.at.y() - metrics.horizontalAdvance(text.text), metrics.height(),
                              metrics.horizontalAdvance(text.text));
            int underneath = 0;  // the picture keeps the text's place clear
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x)
                    underneath += picture.pixel(x, y) != picture.pixel(place.topLeft()) ? 1 : 0;
            }
            EXPECT_EQ(underneath, 0) << text.text.toStdString();
            // Widened by 2 px on every side, to take in anti-aliased pixels just outside the font
            // metrics.
            places << place.adjusted(-2, -2, 2, 2);
        }
        // Each entry grows, by union, into the bounding box of the changed pixels found in that
        // place.
        QList<QRect> inked(places.size());
        int elsewhere = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (drawn.pixel(x, y) == picture.pixel(x, y))
                    continue;
                // The first place containing the pixel takes it, so where places overlap the
                // earlier text is credited.
                const qsizetype place = std::distance(places.begin(), std::ranges::find_if(places, [x, y](const QRect& r) {
                                                          return r.contains(x, y);
                                                      }));
                // A changed pixel outside every place is ink the drawing should not have.
                if (place == places.size())
                    ++elsewhere;
                else
                    inked[place] |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(elsewhere, 0);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i].text.toStdString());
            // Text turned upwards is much taller than it is wide; a factor of 2 allows for the
            // widening and for anti-aliasing.
            EXPECT_GT(inked[i].height(), 2 * inked[i].width()) << "the text runs upwards";
            // More than half the place's height must be inked, so a text cut to a stub fails.
            EXPECT_GT(inked[i].height(), places[i].height() / 2);
        }
    }
}
