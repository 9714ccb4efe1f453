#pragma once
// The page codec's writer and reader of each section of the thumb-drive programming file,
// bound to a second-family panel: which part of the panel a section's page stands for (output
// slot, zone, daylight-saving table page, ...). One entry per section id.
#include "common/settings/version_number.h"

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

class TQV736P;

struct SProgFilePageCodec {
    std::uint32_t sectionId;
    // The page in the codec's link layout.
    QByteArray (*Export)(const TQV736P& panel, int page);
    // False when the reader rejects the page (bad page checksum); the panel keeps that part.
    bool (*Import)(TQV736P& panel, int page, QByteArrayView linkPage);
};

// The codec of a section; nullptr for an id that is no section of the file.
const SProgFilePageCodec* FindProgFilePageCodec(std::uint32_t sectionId);

// The panel's main-controller firmware version; 0.0.0.0 when the panel lists none.
TVersionNumber MainControllerVersion(const TQV736P& panel);
