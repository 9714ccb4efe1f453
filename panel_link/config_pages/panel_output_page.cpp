#include "panel_link/config_pages/panel_output_page.h"

#include "panel_link/device_pages/output_channel_fields.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/panel/qv_panel_out.h"

namespace {
constexpr int kOutputPageSize = 64;

// Bit 1 of the point byte: NAC fire on a NAC output, the PSTN backup line on the others.
bool& NacFireOrBackupLine(TQVPanelOut& output)
{
    return output.PanelOutputType == EpanelOutput_Type::potNAC ? output.SetAsNacFire : output.BackupPSTNLine;
}

bool NacFireOrBackupLine(const TQVPanelOut& output)
{
    return output.PanelOutputType == EpanelOutput_Type::potNAC ? output.SetAsNacFire : output.BackupPSTNLine;
}

SOutputMasksPage OutputMasksOf(const TQVPanelOut& output)
{
    SOutputMasksPage masks = MasksOf(output);
    masks.activeOnDisablement = output.ActiveOnDisablement;
    masks.nacFireOrBackupLine = NacFireOrBackupLine(output);
    return masks;
}

void ApplyOutputMasks(TQVPanelOut& output, const SOutputMasksPage& masks)
{
    ApplyMasks(output, masks);
    output.SetEnabled(!masks.disabled);
    output.ActiveOnDisablement = masks.activeOnDisablement;
    NacFireOrBackupLine(output) = masks.nacFireOrBackupLine;
}

// The second family's terminals report through fixed bits of the panel and network byte.
void ApplyTerminalLabel(const TQVPanelOut& output, SOutputMasksPage& masks)
{
    if (output.TerminalLabel == u"NAC1")
        masks.networkAlarm = true;
    else if (output.TerminalLabel == u"FAULT")
        masks.networkFault = true;
    else if (output.TerminalLabel == u"FIRE")
        masks.networkAlarm = output.OptionsPanel().Alarm;
}
} // namespace

QByteArray ExportOutputPageQv736(const TQVPanelOut& output)
{
    SPanelOutputPage page;
    ZonesOf(output, page.zones);
    page.name = output.name();
    TriggersOf(output, page.triggers);
    page.masks = OutputMasksOf(output);
    page.masks.disabled = !output.enabled() && !output.SetAsNacFire;
    ApplyTerminalLabel(output, page.masks);
    page.linkedDelay = static_cast<quint32>(output.LinkedDelay);
    page.flags = FlagsOf(output);
    return SealedPage(kPanelOutputPageLayout, page, kOutputPageSize);
}

bool ImportOutputPageQv736(TQVPanelOut& output, QByteArrayView page)
{
    const auto record = ReadSealedPage(kPanelOutputPageLayout, page, kOutputPageSize);
    if (!record)
        return false;
    output.SetName(record->name);
    ApplyZones(output, record->zones);
    ApplyTriggers(output, record->triggers);
    ApplyOutputMasks(output, record->masks);
    output.LinkedDelay = static_cast<qint32>(record->linkedDelay);
    ApplyFlags(output, record->flags);
    return true;
}

QByteArray ExportOutputPageQv733(const TQVPanelOut& output)
{
    SPanelOutputPage733 page;
    ZonesOf(output, page.zones);
    page.name = output.name();
    TriggersOf(output, page.triggers);
    page.masks = OutputMasksOf(output);
    page.masks.disabled = !output.enabled();
    page.linkedDelay = static_cast<quint32>(output.LinkedDelay);
    return SealedPage(kPanelOutputPageLayout733, page, kOutputPageSize);
}

bool ImportOutputPageQv733(TQVPanelOut& output, QByteArrayView page)
{
    const auto record = ReadSealedPage(kPanelOutputPageLayout733, page, kOutputPageSize);
    if (!record)
        return false;
    output.SetName(record->name);
    ApplyZones(output, record->zones);
    ApplyTriggers(output, record->triggers);
    ApplyOutputMasks(output, record->masks);
    output.LinkedDelay = static_cast<qint32>(record->linkedDelay);
    return true;
}
