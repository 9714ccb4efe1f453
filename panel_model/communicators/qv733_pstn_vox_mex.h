#pragma once
// One voice message of the PSTN communicator: the complete bytes of a WAV file (empty when
// there is no message), whether the user may rename it or leave it empty, and its longest
// duration.
// XML adds "canChangeName", "emptyWaveAllwd", "maxDuration_ms" and, only when there is wave
// data, a child "wav" holding the base64 text (without "=") in a CDATA section.
#include "common/xml/named_indexed.h"

#include <QByteArray>

class TQV733PSTN_VoxMex : public TNamedIndexed
{
public:
    // No wave data, renamable, may stay empty, at most 6000 ms.
    TQV733PSTN_VoxMex(const QString& name, TNamed* owner, int index);

    QByteArray wavData;
    bool nameCanBeChanged = true;
    bool waveCanBeNull = true;
    qint32 maxDuration_ms = 6000;

    // A "wav" text may be broken into lines: white space is skipped and "=" fill at its end is
    // accepted. Any other character outside the base64 alphabet raises a QvException naming
    // the message, rather than silently keeping only the part of the recording before it.
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;
};
