#pragma once
// What the message manager reads and writes of the panel that owns it. The manager works
// through this view, so most of it can be tested without a whole panel; the fire panel answers
// it from its own model. The configuration pages are read into and written from the
// fire-panel model itself, which the view hands out (FirePanel).
#include "common/generic_model/generic_panel_types.h"
#include "common/settings/version_number.h"
#include "panel_link/boards/ip_board_settings.h"
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_model/enumerations/panel_types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

class TQVPanel;

class IMessageManagerPanel
{
public:
    virtual ~IMessageManagerPanel() = default;

    // Identity, as the version page and the options page report it.
    virtual Epanel_Type PanelType() const = 0;
    virtual Epanel_Variant PanelVariant() const = 0;
    virtual EBrand_Type PanelBrand() const = 0;
    virtual EpanelNet_Type PanelNetType() const = 0;
    // The panel ID without the brand bits.
    virtual QByteArray PanelId() const = 0;
    // Whether the installation works in installer mode (user mode: the password is not asked).
    virtual bool InstallerMode() const = 0;

    // The version of a processor of the panel or of its communicators; nothing when the panel
    // has no such processor (then setting it does nothing).
    virtual std::optional<TVersionNumber> FirmwareVersion(EMcuId_Type processor) const = 0;
    virtual void SetFirmwareVersion(EMcuId_Type processor, const QString& version) = 0;
    // Repeaters and MFI boards on the panel's bus; the version goes to the device's first
    // processor.
    virtual int NumRepeaters() const = 0;
    virtual void SetRepeaterFirmwareVersion(int index, const QString& version) = 0;
    virtual int NumMfis() const = 0;
    virtual void SetMfiFirmwareVersion(int index, const QString& version) = 0;

    // The panel's display languages: as many names as the panel has languages.
    virtual int NumLanguages() const = 0;
    virtual void SetLanguageName(int index, const QString& name) = 0;
    virtual std::uint8_t ActiveLanguage() const = 0;
    virtual void SetActiveLanguage(std::uint8_t index) = 0;

    // The page codec's reader of the panel ID on a second-family options page.
    virtual bool ImportPanelIdPage(const QByteArray& page) = 0;

    // The panel clock value the model holds (a wall-clock value).
    virtual QDateTime PanelTime() const = 0;
    virtual void SetPanelTime(const QDateTime& time) = 0;
    virtual int NumZones() const = 0;
    virtual int NumLogicLoops() const = 0;

    // The event log: the panel's log list, or with realTimeLog the real-time log.
    virtual void ClearLog(bool realTimeLog) = 0;
    // One 256-byte log page in front of the list, the page's last record first; counter counts
    // the records taken. False, nothing taken and the counter as it was, for a bad page.
    virtual bool ImportLogPage(const QByteArray& page, bool realTimeLog, int& counter) = 0;
    // The real-time readers: the panel's status word (byte 0 low), a block of 64 zone bytes,
    // and a logic loop's reply to one kind of loop request.
    virtual bool ImportRtPanelStatus(std::uint16_t status) = 0;
    virtual bool ImportRtZoneStatus(std::uint8_t zoneGroup, const QByteArray& page) = 0;
    virtual bool ImportRtLoopStatus(EqvRtLoopStsParam_Type kind, int logicLoop, const QByteArray& reply) = 0;

    // The fire-panel model for the page codecs; null when the view stands for no whole panel.
    virtual TQVPanel* FirePanel() const = 0;

    // The board port of the panel's IP communicator; nothing when the panel has none.
    virtual std::optional<int> IpCommunicatorBoardPort() const = 0;
    // The settings of the panel's IP interface board (its IP communicator); nothing when the
    // panel has none. The board operations take a copy and give it back whole.
    virtual std::optional<SIpBoardSettings> IpBoardSettings() const = 0;
    virtual void SetIpBoardSettings(const SIpBoardSettings& settings) = 0;
};
