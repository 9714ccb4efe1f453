#pragma once
// A second-family installation of a chosen variant and main firmware for the output-channel
// editor's tests: its panel outputs and the outputs of loop devices added on loop 1, and an
// editor linked to channels as the hosts link them (offscreen, shared pictures).
#include "pages/loop_zone/output_channel/frame_canale_uscita.h"
#include "panel_model/enumerations/panel_types.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QString>
#include <memory>

class TQVInstallation;
class TQVLoopDevice;
class TQVOutChannel;
class TQVPanel;
class TQVPanelOut;

class OutputChannelBench
{
public:
    explicit OutputChannelBench(Epanel_Variant variant = Epanel_Variant::pvQV736E, const QString& mainFirmware = {});
    ~OutputChannelBench();

    TQVPanel& Panel() const;
    TQVPanelOut& PanelOutput(int slot) const;
    TQVLoopDevice& AddDevice(int address, ELoopDevice_Type type) const;
    // An editor linked to the channels, its visibility computed and its form filled.
    std::unique_ptr<TFrameCanaleUscita> Editor(const QList<TQVOutChannel*>& channels) const;

    PanelTestServices services;
    ScriptedDialogs dialogs;
    SharedPictures pictures;
    std::unique_ptr<TQVInstallation> installation;
};
