#pragma once
// The pages of the installation view that live in the layers above it (loops, zones, outputs,
// options, communicators, clock, log, panel details, graphic maps): start-up fills in a maker
// for each kind; the view opens an empty page for a kind without one. The parameter is the
// page's own (the physical loop of a loop page), set before the page is linked.
#include "app/installation_view/sw_page_type.h"

#include <QtGlobal>
#include <array>
#include <functional>

class QWidget;
class TFramePageSimple;

using InstallationPageFactory = std::function<TFramePageSimple*(QWidget* parent, quint8 parameter)>;
inline constexpr int kPageTypeCount = static_cast<int>(EswPage_Type::ptDISABLE) + 1;

std::array<InstallationPageFactory, kPageTypeCount>& InstallationPageFactories();
// The maker of that kind of page (empty when none is installed).
InstallationPageFactory& PageFactoryOf(EswPage_Type kind);

// The maker of the remote keypad and status lamps shown under the panel tree while real time
// runs (the parameter is not used); without one the area stays empty.
InstallationPageFactory& RemoteUiFactory();
