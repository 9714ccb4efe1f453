/*
 * Builds the warning text shown before a device that triggers outputs is removed.
 * TriggerWarningText starts with the device's type, address and name. It then adds one line per
 * triggered output from TriggeredOutputLine, numbered from 1, and ends with a confirmation
 * question. Every fixed phrase goes through Tr with the given language manager.
 */
#include "pages/loop_zone/loop_page/trigger_warning.h"

#include "common/generic_model/device_ref.h"
#include "common/text/translated.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

QString TriggeredOutputLine(int position, const SDeviceRef& output, const TQVPanel& panel, const TlanguageMngr* language)
{
    QString line = QString::number(position) + QStringLiteral(") ");
    // logicloopIdx 0 marks a panel output, addressed by slot. If the panel has no output at that
    // slot, the terminal label is left empty.
    if (output.logicloopIdx == 0) {
        const TQVPanelOut* panelOutput = panel.GetOutputBySlot(static_cast<quint8>(output.Address));
        return line + Tr(language, "Panel output") + QStringLiteral(": ")
               + (panelOutput != nullptr ? panelOutput->TerminalLabel : QString());
    }
    // Otherwise logicloopIdx and Address are both 1-based. For example, loop 2, address 7 looks up
    // logic loop 1, slot 6. A missing loop or device just leaves the type out.
    const TQVLogicLoop* loop = panel.GetQvLogicLoop(output.logicloopIdx - 1);
    const TQVLoopDevice* device = loop != nullptr ? loop->GetDevice(output.Address - 1) : nullptr;
    if (device != nullptr)
        line += TQVLoopDevice::GetDeviceTypeString(device->DeviceType()) + u' ';
    // The loop number is added only when the panel has more than one logic loop.
    if (panel.LOGICAL_LOOPS_NUM() > 1)
        line += Tr(language, "Loop") + u' ' + QString::number(output.logicloopIdx) + u' ';
    line += Tr(language, "at address") + u' ' + QString::number(output.Address);
    // The base channel reads "Base". Channels below the panel-output channel read "Output" with a
    // 1-based number, so channel 0 gives "Output 1". Any other channel adds nothing.
    if (output.Channel == SDeviceRef::kBaseOutputChannel)
        line += u' ' + Tr(language, "Base");
    else if (output.Channel < SDeviceRef::kPanelOutputChannel)
        line += u' ' + Tr(language, "Output") + u' ' + QString::number(output.Channel + 1);
    return line;
}

QString TriggerWarningText(const TQVLoopDevice& device, const QList<SDeviceRef>& outputs, const TQVPanel& panel,
                           const TlanguageMngr* language)
{
    QStringList lines;
    for (int i = 0; i < outputs.size(); ++i)
        lines << TriggeredOutputLine(i + 1, outputs[i], panel, language);
    return TQVLoopDevice::GetDeviceTypeString(device.DeviceType()) + u' ' + Tr(language, "at address") + u' '
           + QString::number(device.addressOnLoop()) + QStringLiteral(" [") + device.name() + QStringLiteral("] ") + u'\n'
           + Tr(language, "is set as trigger point for the following outputs") + QStringLiteral(":\n\n") + lines.join(u'\n')
           + QStringLiteral("\n\n") + Tr(language, "Are you sure you want to continue?");
}
