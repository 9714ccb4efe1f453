#pragma once
// The product catalogue: which panel types the console manages, with their variants, firmwares,
// loop-device models, bases and supplies, read once at start from "resources/Configurations.dat"
// beside the program (a zlib stream of the catalogue XML) and never written. Read-only after
// construction, so any thread may use it without a lock.
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/enumerations/panel_types.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>

class TCfgDb
{
public:
    // Reads the catalogue file. A missing file, a document element other than "Configuration"
    // or no "Brand" with the id "Quorvanta" give an empty catalogue. A file that does not
    // decompress raises "File DeCompression to Stream failed ", damaged XML raises the parser's
    // reason, two panels of one type or a repeated supply, sub-model or base id raise a
    // QvException naming the repeated id.
    explicit TCfgDb(const QString& fileName);
    ~TCfgDb();
    TCfgDb(const TCfgDb&) = delete;
    TCfgDb& operator=(const TCfgDb&) = delete;

    const std::map<Epanel_Type, std::unique_ptr<TPanelCfg>>& ConfigurationsDB() const { return FConfigurationsDB; }
    // The entry of a panel type; raises "Configuration does not contain panel type [n]" when the
    // catalogue has none.
    const TPanelCfg& PanelCfg(Epanel_Type panelType) const;
    // The entry of a panel type, or nullptr.
    const TPanelCfg* FindPanelCfg(Epanel_Type panelType) const;
    SPanelSet_Type SetOfAvailablePanels() const;

    // Display names from the catalogue; "UNAVAILABLE" for a value that no entry names.
    QString AsString(Epanel_Type value) const;
    QString AsString(Epanel_Variant value) const;
    QString AsString(ELoopDevice_Type value) const;
    QString AsString(ELoopDeviceSub_Type value) const;

private:
    void ReadCatalogue(const QString& fileName);
    void BuildNameTable();
    template <class E>
    void AddName(E value, const QString& displayName);
    template <class E>
    QString NameOf(E value) const;

    std::map<Epanel_Type, std::unique_ptr<TPanelCfg>> FConfigurationsDB;
    // Display names keyed by type name, "." and value name ("ELoopDevice_Type.dt326KM").
    QHash<QString, QString> FNames;
};

// The program's one catalogue, installed by start-up before any model object exists (tests
// install their own). Raises a QvException when none is installed.
const TCfgDb& CfgDb();
// Installs the catalogue (not owned); null removes it.
void SetCfgDb(const TCfgDb* catalogue);

// Installs a catalogue for the life of a scope and puts back the previous one (tests).
class ScopedCfgDb
{
public:
    explicit ScopedCfgDb(const TCfgDb& catalogue);
    ~ScopedCfgDb();
    ScopedCfgDb(const ScopedCfgDb&) = delete;
    ScopedCfgDb& operator=(const ScopedCfgDb&) = delete;

private:
    const TCfgDb* previous_;
};
