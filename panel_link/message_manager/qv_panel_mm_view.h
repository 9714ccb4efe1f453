#pragma once
// A fire panel as its message manager sees it: identity, firmware versions and languages from
// the panel model, the IP interface board's settings from the panel's IP communicator (board
// settings, receivers, supervision).
#include "panel_link/message_manager/message_manager_panel.h"

class TQVPanel;

class TQVPanelMmView : public IMessageManagerPanel
{
public:
    explicit TQVPanelMmView(TQVPanel& panel) : panel_(panel) {}

    Epanel_Type PanelType() const override;
    Epanel_Variant PanelVariant() const override;
    EBrand_Type PanelBrand() const override;
    EpanelNet_Type PanelNetType() const override;
    QByteArray PanelId() const override;
    // A panel works in installer mode unless its installation is set to user mode.
    bool InstallerMode() const override;

    std::optional<TVersionNumber> FirmwareVersion(EMcuId_Type processor) const override;
    void SetFirmwareVersion(EMcuId_Type processor, const QString& version) override;
    int NumRepeaters() const override;
    void SetRepeaterFirmwareVersion(int index, const QString& version) override;
    int NumMfis() const override;
    void SetMfiFirmwareVersion(int index, const QString& version) override;

    int NumLanguages() const override;
    void SetLanguageName(int index, const QString& name) override;
    std::uint8_t ActiveLanguage() const override;
    void SetActiveLanguage(std::uint8_t index) override;

    bool ImportPanelIdPage(const QByteArray& page) override;

    QDateTime PanelTime() const override;
    void SetPanelTime(const QDateTime& time) override;
    int NumZones() const override;
    int NumLogicLoops() const override;
    void ClearLog(bool realTimeLog) override;
    // The log and real-time readers of the page codec; the log page's record size by family.
    bool ImportLogPage(const QByteArray& page, bool realTimeLog, int& counter) override;
    bool ImportRtPanelStatus(std::uint16_t status) override;
    bool ImportRtZoneStatus(std::uint8_t zoneGroup, const QByteArray& page) override;
    bool ImportRtLoopStatus(EqvRtLoopStsParam_Type kind, int logicLoop, const QByteArray& reply) override;
    TQVPanel* FirePanel() const override { return &panel_; }

    std::optional<int> IpCommunicatorBoardPort() const override;
    std::optional<SIpBoardSettings> IpBoardSettings() const override;
    // Ignored when the panel has no IP communicator.
    void SetIpBoardSettings(const SIpBoardSettings& settings) override;

private:
    TQVPanel& panel_;
};
