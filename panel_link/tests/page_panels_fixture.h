#pragma once
// Default panels of every family and variant for the page tests: the shipped catalogue and
// English texts, the link layer's own panel parts without any port, and a fixed wall clock.
// Installed for the fixture's life.
#include "panel_model/panel_types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TQVPanel;

struct SPanelKind {
    const char* name;
    Epanel_Type type;
    Epanel_Variant variant;
};

// The first family's two variants and the second family's three.
const std::vector<SPanelKind>& EveryPanelKind();

class PagePanels
{
public:
    PagePanels();
    ~PagePanels();
    PagePanels(const PagePanels&) = delete;
    PagePanels& operator=(const PagePanels&) = delete;

    // A master panel of the kind with the defaults of its newest firmware.
    std::unique_ptr<TQVPanel> Make(const SPanelKind& kind) const;
    std::unique_ptr<TQVPanel> MakeFirstFamily() const;
    std::unique_ptr<TQVPanel> MakeSecondFamily() const;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

// python3 -c script arguments..., the bytes given on its standard input; its standard output.
// Fails the test when Python cannot run or exits with an error.
QByteArray RunPythonOn(const QString& script, const QByteArray& input, const QStringList& arguments = {});
