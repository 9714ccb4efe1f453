#pragma once
// Loop devices in a panel for the tests and benchmarks: the shipped catalogue installed, and a
// generic panel of a given type and main-controller firmware holding one logic loop of its
// family. Header-only so that the benchmarks share it with the tests.
#include "common/codecs/file_compression.h"
#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_736_logic_loop.h"
#include "panel_model/devices/qv_7n3_logic_loop.h"
#include "panel_model/panel/qv_panel_out.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace qv_loop_fixture {

// The catalogue built from the repository's source, installed for the fixture's life.
class ShippedCatalogue
{
public:
    ShippedCatalogue()
    {
        const QString source = QStringLiteral(QV_SOURCE_DIR "/resources/catalogue/Configurations.xml");
        const QString packed = dir_.filePath(QStringLiteral("Configurations.dat"));
        CompressFile(source, packed);
        catalogue_ = std::make_unique<TCfgDb>(packed);
        installed_ = std::make_unique<ScopedCfgDb>(*catalogue_);
    }
    const TCfgDb& catalogue() const { return *catalogue_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TCfgDb> catalogue_;
    std::unique_ptr<ScopedCfgDb> installed_;
};

// A panel of the given type whose main controller runs the given firmware, with one logic loop
// of its family (TQV7n3LogicLoop for type 2, TQV736LogicLoop for type 3) and a slot for one
// terminal output.
class TLoopPanel : public TTavrinPanel
{
public:
    TLoopPanel(Epanel_Type panelType, const QString& mainFirmware, const SLoopDeviceSet_Type& allowed = {})
        : TTavrinPanel(QStringLiteral("Panel"), nullptr, 0, 1, 8, 1, 0, 1, 0, 0, 0, 0, 0)
    {
        SetPanelTypeRaw(EnumOrdinal(panelType));
        TMcuFirmware& main = AddFirmware(std::make_unique<TMcuFirmware>(QStringLiteral("Main"), this, 0, mainFirmware));
        main.SetMcu_Id(EnumOrdinal(EMcuId_Type::mfMAIN_CTRL));
        if (panelType == Epanel_Type::ptQV733)
            SetRawLoop(std::make_unique<TQV7n3LogicLoop>(QStringLiteral("Loop 1"), this, 0, allowed), 0);
        else
            SetRawLoop(std::make_unique<TQV736LogicLoop>(QStringLiteral("Loop 1"), this, 0, allowed), 0);
    }

    Epanel_Type PanelType() const { return static_cast<Epanel_Type>(PanelTypeRaw()); }
    TVersionNumber MainVersion() const { return GetRawFirmware(EnumOrdinal(EMcuId_Type::mfMAIN_CTRL))->Version(); }
    TQVLogicLoop& Loop() const { return *static_cast<TQVLogicLoop*>(GetRawLoop(0)); }

    // The NAC on terminal 1, in the first output slot.
    TQVPanelOut& FitTerminalOutput()
    {
        auto output = std::make_unique<TQVPanelOut>(QStringLiteral("NAC 1"), this, 0, 8, 4, EpanelOutput_Type::potNAC, 1, true,
                                                     true, QStringLiteral("NAC1"));
        TQVPanelOut& fitted = *output;
        SetRawOutput(0, std::move(output));
        return fitted;
    }

    // A device of the model for this panel, placed at the address on the physical loop.
    TQVLoopDevice& Add(ELoopDevice_Type type, quint16 address, quint8 phisicalLoop = 0) const
    {
        auto device = CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), &Loop(), address - 1, address, type,
                                            PanelType(), MainVersion());
        TQVLoopDevice* placed = Loop().AddDevice(device, phisicalLoop);
        if (!placed)
            throw QvException(QStringLiteral("fixture: model not allowed on the loop"));
        return *placed;
    }
};

// A device of the model on no loop, as a panel of the type whose main controller runs the
// firmware knows it; nullptr when the model has no class or its class is not a Device.
template <class Device = TQVLoopDevice>
std::unique_ptr<Device> LooseDevice(ELoopDevice_Type type, Epanel_Type panelType, const char* firmware, const QString& name,
                                    quint16 address = 1)
{
    std::unique_ptr<TQVLoopDevice> device =
        CreateLoopDeviceModel(name, nullptr, 0, address, type, panelType, TVersionNumber(QString::fromLatin1(firmware)));
    if (dynamic_cast<Device*>(device.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<Device>(dynamic_cast<Device*>(device.release()));
}

// The device's element written into a fresh document, as text.
inline QByteArray DeviceXml(const TQVLoopDevice& device)
{
    return XmlBytesOf(device, "device");
}

// The device element of the text read into the device.
inline void ReadDeviceXml(TQVLoopDevice& device, const QByteArray& xml)
{
    ReadXmlBytes(device, xml, "device");
}

// The loop's element written into a fresh document, as text.
inline QByteArray LoopXml(const TQVLogicLoop& loop)
{
    return XmlBytesOf(loop, "loop");
}

// The loop element of the text read into the panel's loop.
inline void ReadLoopXml(const TLoopPanel& panel, const QByteArray& xml)
{
    ReadXmlBytes(panel.Loop(), xml, "loop");
}

} // namespace qv_loop_fixture
