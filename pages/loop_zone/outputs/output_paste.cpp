/*
 * Pastes a copied panel output onto a target without changing which output the target is.
 * PasteOutput saves the target's slot, kind, terminal, terminal label and name, lets the copy
 * buffer overwrite the target, then writes those five back. Only when something was pasted does it
 * call DropFlagsTheOutputCannotShow. That function clears the NAC-only flags on any non-NAC
 * output, then clears each remaining flag whose control appears in the hidden-control list that
 * OutputControlsHidden gives for this output on this panel.
 */
#include "pages/loop_zone/outputs/output_paste.h"

#include "common/xml/xml_clipboard.h"
#include "pages/loop_zone/output_channel/output_channel_rules.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

bool PasteOutput(TQVPanelOut& target, const TXmlClipboard& clipboard, const TQVPanel& panel)
{
    // Saved before the paste because PasteFromClipboard writes into target itself; the restore
    // below runs whether or not the paste succeeded.
    const int slot = target.Idx();
    const EpanelOutput_Type kind = target.PanelOutputType;
    const quint8 terminal = target.OutputTerminal;
    const QString label = target.TerminalLabel;
    const QString name = target.name();
    const bool pasted = clipboard.PasteFromClipboard(target, kPanelOutCopyTag);
    target.SetIdx(slot);
    target.PanelOutputType = kind;
    target.OutputTerminal = terminal;
    target.TerminalLabel = label;
    target.SetName(name);
    // Only after the identity is restored, so the flag rules judge the target's own kind and
    // terminal, not the source's.
    if (pasted)
        DropFlagsTheOutputCannotShow(target, panel);
    return pasted;
}

void DropFlagsTheOutputCannotShow(TQVPanelOut& output, const TQVPanel& panel)
{
    // Kind alone decides these two: an OC or relay loses them even if its editor's hidden list
    // would not name them.
    if (output.PanelOutputType != EpanelOutput_Type::potNAC) {
        output.SetAsNacFire = false;
        output.ActiveOnDisablement = false;
    }
    // Matched by control object name, so a renamed box in the editor would silently stop its flag
    // from being cleared.
    const QStringList hidden = OutputControlsHidden(output, panel);
    if (hidden.contains(QStringLiteral("chkBackupPstn")))
        output.BackupPSTNLine = false;
    if (hidden.contains(QStringLiteral("chkClassChange")))
        output.TimedWarning = false;
    if (hidden.contains(QStringLiteral("chkUsePanelSettings")))
        output.UsePanelSettings = false;
    if (hidden.contains(QStringLiteral("gbPulseOn"))) {
        output.PulseOnDetectorAlarm = false;
        output.PulseOnPrealarm = false;
        output.PulseOnWarning = false;
    }
}
