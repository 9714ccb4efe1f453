#pragma once
// What the message manager reads and writes of the panel that owns it. The manager works
// through this view only, so it can be tested without a whole panel; the fire panel answers
// it from its own model.
#include "common/generic_panel_types.h"
#include "common/version_number.h"
#include "panel_link/ip_board_settings.h"
#include "panel_model/panel_types.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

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

    // The board port of the panel's IP communicator; nothing when the panel has none.
    virtual std::optional<int> IpCommunicatorBoardPort() const = 0;
    // The settings of the panel's IP interface board (its IP communicator); nothing when the
    // panel has none. The board operations take a copy and give it back whole.
    virtual std::optional<SIpBoardSettings> IpBoardSettings() const = 0;
    virtual void SetIpBoardSettings(const SIpBoardSettings& settings) = 0;
};
