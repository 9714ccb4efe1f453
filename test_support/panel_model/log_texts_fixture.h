#pragma once
// Text sources for the log-decoding tests that show which text each column took: the console
// answers a code N with "cN" and an English word W with "~W" (an active language translating
// every word), and the panel strings answer code N with "pN" (the file's end mark dropped).
// A few codes carry texts of their own where a test needs the text's shape.
#include "common/text/language.h"
#include "common/text/language_mngr.h"
#include "panel_model/log/log_decoding.h"

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <vector>

class LogTextsFixture
{
public:
    explicit LogTextsFixture(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedKingdom));

    const TlanguageMngr& Console() const { return *console_; }
    const Tlanguage& PanelStrings() const { return panelStrings_; }
    const TLogTexts& Texts() const { return texts_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TlanguageMngr> console_;
    Tlanguage panelStrings_;
    TLogTexts texts_;
};

// A panel of the decoding tests: named zones and loops of device slotCounts.
class FakeLogPanel : public ILogDecodingPanel
{
public:
    quint16 ZonesNum() const override { return static_cast<quint16>(zones.size()); }
    QString ZoneName(quint16 zoneIdx) const override { return zones.at(zoneIdx); }
    int DeviceSlots(int loopIdx) const override;
    std::optional<SLogDevice> Device(int loopIdx, int slot) const override;
    int TotalPhisicalLoops() const override { return totalPhisicalLoops; }

    std::vector<QString> zones;
    // Per logic loop its number of slotCounts and the occupied ones.
    std::vector<int> slotCounts;
    std::map<std::pair<int, int>, SLogDevice> devices;
    int totalPhisicalLoops = 0;
};

// A record of the given length holding the bytes from 0 on, zero-filled, with the sum in the
// last byte.
QByteArray LogRecord(int length, std::initializer_list<int> bytes);
