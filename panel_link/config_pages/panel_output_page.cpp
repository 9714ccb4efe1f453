#include "panel_link/config_pages/panel_output_page.h"

#include "panel_link/device_pages/output_channel_fields.h"
#include "panel_link/page_codec/sealed_page.h"
#include "panel_model/panel/qv_panel_out.h"

namespace {
constexpr int kOutputPageSize = 64;

// Bit 1 of the point byte: NAC fire on a NAC output, the PSTN backup line on the others.
template <class Output>
auto& NacFireOrBackupLine(Output& output)
{
    return output.PanelOutputType == EpanelOutput_Type::potNAC ? output.SetAsNacFire : output.BackupPSTNLine;
}

// What both families' pages carry alike: the name, zones, trigger devices, mask bits (but the
// disabled bit, which the families set apart) and delay.
template <class Page>
Page OutputPageOf(const TQVPanelOut& output)
{
    Page page;
    OutputBlockOf(output, page);
    page.name = output.name();
    page.masks.activeOnDisablement = output.ActiveOnDisablement;
    page.masks.nacFireOrBackupLine = NacFireOrBackupLine(output);
    return page;
}

template <class Page>
void ApplyOutputPage(TQVPanelOut& output, const Page& page)
{
    output.SetName(page.name);
    ApplyOutputBlock(output, page);
    output.SetEnabled(!page.masks.disabled);
    output.ActiveOnDisablement = page.masks.activeOnDisablement;
    NacFireOrBackupLine(output) = page.masks.nacFireOrBackupLine;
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
    auto page = OutputPageOf<SPanelOutputPage>(output);
    page.masks.disabled = !output.enabled() && !output.SetAsNacFire;
    ApplyTerminalLabel(output, page.masks);
    page.flags = FlagsOf(output);
    return SealedPage(kPanelOutputPageLayout, page, kOutputPageSize);
}

bool ImportOutputPageQv736(TQVPanelOut& output, QByteArrayView page)
{
    const auto record = ReadSealedPage(kPanelOutputPageLayout, page, kOutputPageSize);
    if (!record)
        return false;
    ApplyOutputPage(output, *record);
    ApplyFlags(output, record->flags);
    return true;
}

QByteArray ExportOutputPageQv733(const TQVPanelOut& output)
{
    auto page = OutputPageOf<SPanelOutputPage733>(output);
    page.masks.disabled = !output.enabled();
    return SealedPage(kPanelOutputPageLayout733, page, kOutputPageSize);
}

bool ImportOutputPageQv733(TQVPanelOut& output, QByteArrayView page)
{
    const auto record = ReadSealedPage(kPanelOutputPageLayout733, page, kOutputPageSize);
    if (!record)
        return false;
    ApplyOutputPage(output, *record);
    return true;
}
