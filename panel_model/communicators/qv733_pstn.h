#pragma once
// The PSTN communicator of a panel: a telephone dialler with an address book of 32 numbers
// (1-8 alarm numbers, 9-16 fault numbers, 17-32 generic), 32 voice messages, Contact-ID or SIA
// telemonitoring and its calling settings.
//
// XML after the generic communicator: "chkTonePres", "plyAft", "plyDly", "numRings",
// "cllAttmpts", "iter", "cllAllTm", "cllAllVox", "bypssAnswMchn"; a child "messages" with
// "num" and one "mex" per voice message, read back by position.
#include "panel_model/communicators/qv733_pstn_vox_mex.h"
#include "panel_model/communicators/qv_communicator.h"
#include "panel_model/enumerations/panel_types.h"

#include <memory>
#include <vector>

class TQV733PstnAddBkEntry;

class TQV733Pstn : public TQVCommunicator
{
public:
    static constexpr quint8 NUM_ENTRIES_MESSAGES = 32;
    static constexpr quint8 kAddressBookEntries = 32;

    // The internal events and firmware entry of the panel type's dialler (first family: three
    // events and a firmware entry; second family: the logic fault only, no firmware entry), the
    // 32 entries and messages with their names and limits, and the calling defaults.
    TQV733Pstn(const QString& name, TNamed* owner, int index, Epanel_Type panelType);
    ~TQV733Pstn() override;

    TQV733PSTN_VoxMex& VoiceMessage(int idx) const;
    const std::vector<std::unique_ptr<TQV733PSTN_VoxMex>>& VoiceMessages() const { return FVoiceMessages; }
    // Entry n (from 1) of the address book.
    TQV733PstnAddBkEntry* Entry(int number) const;

    bool CheckTonePresence = false;
    E_MessagePlayTrigger_Type PlayAfter = E_MessagePlayTrigger_Type::mptSELECTION;
    quint8 PlayDelay = 0;
    quint8 NumberOfRings = 1;
    quint8 CallAttempts = 3;
    quint8 Iterations = 3;
    bool CallAllTelemonitorings = false;
    bool CallAllVoiceMessages = false;
    bool BypassAnsweringMachine = false;

    // Whether any valid entry is among entries 1-8, 9-16 or 17-32.
    bool HasAlarmNumbers() const;
    bool HasFaultNumbers() const;
    bool HasGenericNumbers() const;

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

private:
    bool HasValidEntry(int firstNumber, int lastNumber) const;

    std::vector<std::unique_ptr<TQV733PSTN_VoxMex>> FVoiceMessages;
};
