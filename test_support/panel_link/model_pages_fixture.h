#pragma once
// Real panels for the tests of the pages that carry the panel's options and its loop devices:
// every family, variant and network role at its defaults, and loop devices of every model, made
// while a ModelPanels lives (the shipped catalogue and English texts, the link layer's panel
// parts with no port to find).
#include "common/generic_model/generic_panel_types.h"
#include "panel_model/enumerations/panel_types.h"

#include <memory>
#include <span>

struct TAppConfig;
class TQVLoopDevice;
class TQVPanel;

namespace model_pages {
struct SPanelKind {
    const char* name;
    Epanel_Type type;
    Epanel_Variant variant;
    EpanelNet_Type role;
};

// Both variants of the first family as master and as slave, the second family's three variants.
std::span<const SPanelKind> EveryPanelKind();
const SPanelKind& FirstFamily();
const SPanelKind& SecondFamily();
const SPanelKind& SecondFamilyNE();

// The services the panels need, installed for the fixture's life.
class ModelPanels
{
public:
    ModelPanels();
    ~ModelPanels();
    ModelPanels(const ModelPanels&) = delete;
    ModelPanels& operator=(const ModelPanels&) = delete;

    TAppConfig& Config();

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

// A panel of the kind with the defaults of its newest firmware.
std::unique_ptr<TQVPanel> NewPanel(const SPanelKind& kind);
// A device of the model at its defaults, as the panel's firmware knows it, placed at the
// address on physical loop 0 of the panel's logic loop 0 (so that it finds its panel);
// nullptr for a model without a class.
TQVLoopDevice* AddDevice(TQVPanel& panel, ELoopDevice_Type type, int address);
} // namespace model_pages
