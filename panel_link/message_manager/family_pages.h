#pragma once
// What the message manager's configuration pages differ in between the two panel families:
// page sizes, loop numbering, the page codec of each page kind, and how an output is addressed.
#include "panel_link/page_codec/link_loop_number.h"
#include "panel_model/enumerations/panel_types.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

class TQVLoopDevice;
class TQVPanel;
class TQVPanelOut;

struct SFamilyPages {
    int devicePageSize;
    ELinkLoopNumbering loopNumbering;
    QByteArray (*exportDevice)(const TQVLoopDevice*);
    bool (*importDevice)(TQVLoopDevice&, QByteArrayView);
    QByteArray (*exportLabels)(const TQVLoopDevice*);
    bool (*importLabels)(TQVLoopDevice&, QByteArrayView);
    QByteArray (*exportOptions)(const TQVPanel&);
    bool (*importOptions)(TQVPanel&, QByteArrayView);
    QByteArray (*exportOutput)(const TQVPanelOut&);
    bool (*importOutput)(TQVPanelOut&, QByteArrayView);
};

// The pages of the family, or null for a panel type of neither.
const SFamilyPages* FamilyPagesOf(Epanel_Type type);
// Only for a panel of one of the families.
const SFamilyPages& FamilyPages(const TQVPanel& panel);

// The code by which the panel addresses one of its outputs, from its kind and terminal.
std::uint8_t OutputTerminalCode(Epanel_Type type, const TQVPanelOut& output);
