/*
 * Builds and drives the sounder event rows of the device editor. The constructor creates one
 * TFrameSounderEvent for each kSounderRows entry the panel offers and gives it the row's name;
 * Link later finds each row's table entry again by that object name. For every linked device that
 * is a sounder, Link then makes a TSoundEvent over the device's record and links it to the row.
 * DataToForm, FormToData, SetEnabled and Height act only on the rows still alive, as returned by
 * Rows.
 */
#include "pages/loop_zone/loop_device_editor/device_sounder_rows.h"

#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/sound_event.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"

#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace {
using enum ELoopDevice_Type;

// One row per event: its name, the device's record it edits and the event type.
struct SSounderRow {
    // Also the row widget's object name, by which RowNamed finds the entry again.
    const char* name;
    // Pointer to member: sounder->*record is the TSound that the row edits.
    TSound TQVOutModDevice::*record;
    EGeneralEvent_Type eventType;
    // Rows with this flag are created only when ExtendedEventsOffered is true.
    bool onlyWithExtendedEvents;
};
const SSounderRow kSounderRows[] = {
    {"dynamicSndAlarm", &TQVOutModDevice::SndAlarm, etALARM, false},
    {"dynamicSndPreAlarm", &TQVOutModDevice::SndPrealarm, etPREALARM, true},
    {"dynamicSndWarning", &TQVOutModDevice::SndWarning, etWARNING, true},
};

// The sounders whose beacon also has a high level.
const ELoopDevice_Type kHighBeaconTypes[] = {dtQV112UOG, dtQV116UOG, dtQV112UOn, dtQV117UOD};
// Output devices with a sounder output that have no sounder settings of their own.
const ELoopDevice_Type kNoSoundEventTypes[] = {dtKEW322};

// Variants E and G from main firmware 1.12 set the pre-alarm and warning sounds too.
bool ExtendedEventsOffered(const TQVPanel& panel)
{
    const Epanel_Variant variant = panel.PanelVariant();
    // Without a known main-controller firmware the extended rows are not offered.
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return (variant == Epanel_Variant::pvQV736E || variant == Epanel_Variant::pvQV736G) && main != nullptr
           && main->Version().compareTo(QStringLiteral("1.12.x")) >= 0;
}

int BeaconLevels(const TQVOutModDevice& device)
{
    if (!device.isBeacon())
        return 0;
    // Example: a beacon of type dtQV116UOG gives 2, any other beacon gives 1, and a non-beacon
    // gives 0.
    return std::ranges::find(kHighBeaconTypes, device.DeviceType()) != std::end(kHighBeaconTypes) ? 2 : 1;
}

TQVOutModDevice* SounderOf(TQVLoopDevice* device)
{
    // A device that is not an output module, has no sounder output or is a KEW322 gives null, and
    // Link skips it.
    auto* outputs = dynamic_cast<TQVOutModDevice*>(device);
    if (outputs == nullptr || !outputs->isSounder()
        || std::ranges::find(kNoSoundEventTypes, outputs->DeviceType()) != std::end(kNoSoundEventTypes))
        return nullptr;
    return outputs;
}

const SSounderRow& RowNamed(const QString& name)
{
    // Matches the widget's object name to the table; the constructor names every row from this
    // table.
    return *std::ranges::find_if(kSounderRows, [&](const SSounderRow& row) { return name == QLatin1StringView(row.name); });
}

// The panel's layout, or a new one without margins.
QLayout* RowsLayout(QWidget* parent)
{
    // An events panel that already has a layout keeps it, and the rows are appended to it.
    if (parent->layout() != nullptr)
        return parent->layout();
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    // Height adds the same 3 for each shown row.
    layout->setSpacing(3);
    return layout;
}
} // namespace

TDeviceSounderRows::TDeviceSounderRows(QList<TQVLoopDevice*> devices, const TQVPanel& panel, const TlanguageMngr* language,
                                       QWidget* parent, IAudioPlayer* audioPlayer)
    : devices_(std::move(devices))
{
    // Evaluated once; rows the panel does not offer are never created, so nothing else has to hide
    // them.
    const bool extended = ExtendedEventsOffered(panel);
    QLayout* layout = RowsLayout(parent);
    for (const SSounderRow& kind : kSounderRows) {
        if (kind.onlyWithExtendedEvents && !extended)
            continue;
        auto* row = new TFrameSounderEvent(parent, audioPlayer);
        row->setObjectName(QLatin1StringView(kind.name));
        row->LinkLangMngr(language);
        // The device editor's panel is too narrow for the beacon lists beside the sounder's.
        row->SetBeaconBelow(true);
        layout->addWidget(row);
        // Held through QPointer, so a row destroyed along with its parent reads as null, and Rows
        // and the destructor skip it.
        SounderBeaconEventsFrames.emplace_back(row);
    }
}

TDeviceSounderRows::~TDeviceSounderRows()
{
    // Deleting a null pointer does nothing, so rows already destroyed elsewhere are passed over.
    for (const QPointer<TFrameSounderEvent>& row : SounderBeaconEventsFrames)
        delete row.data();
}

void TDeviceSounderRows::Link()
{
    // With two sounders and three rows, six sound events are made, and each row gets
    // linkSoundEvent once per sounder.
    for (TQVLoopDevice* device : devices_) {
        TQVOutModDevice* sounder = SounderOf(device);
        if (sounder == nullptr)
            continue;
        for (const QPointer<TFrameSounderEvent>& row : SounderBeaconEventsFrames) {
            const SSounderRow& kind = RowNamed(row->objectName());
            // The vector owns the event through a unique_ptr, so the address handed to the row
            // stays valid when the vector grows.
            LinkedSounderBeaconEvents.push_back(std::make_unique<TSoundEvent>(&(sounder->*kind.record), kind.eventType,
                                                                              BeaconLevels(*sounder), sounder->availableTones(),
                                                                              sounder->VolumesTable_dB()));
            row->linkSoundEvent(LinkedSounderBeaconEvents.back().get());
        }
    }
    // Language and visibility are set only after every event is linked.
    for (TFrameSounderEvent* row : Rows()) {
        row->CaricaLingua();
        row->ComputeVisibility();
    }
}

void TDeviceSounderRows::DataToForm()
{
    for (TFrameSounderEvent* row : Rows())
        row->DataToForm();
}

void TDeviceSounderRows::FormToData()
{
    for (TFrameSounderEvent* row : Rows())
        row->FormToData();
}

void TDeviceSounderRows::SetEnabled(bool enabled)
{
    for (TFrameSounderEvent* row : Rows())
        row->setEnabled(enabled);
}

int TDeviceSounderRows::Height() const
{
    // With two shown rows 40 high, the result is 86; hidden rows add nothing.
    int height = 0;
    for (const TFrameSounderEvent* row : Rows()) {
        if (!row->isHidden())
            height += row->height() + 3;
    }
    return height;
}

QList<TFrameSounderEvent*> TDeviceSounderRows::Rows() const
{
    QList<TFrameSounderEvent*> rows;
    // Rows already destroyed are left out.
    for (const QPointer<TFrameSounderEvent>& row : SounderBeaconEventsFrames) {
        if (row != nullptr)
            rows << row.data();
    }
    return rows;
}
