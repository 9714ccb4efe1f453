#pragma once
// The screen-saver message of a second-family panel: the lines the panel display shows while
// idle, each a main line, an extra line and an effect. The texts are single-byte strings in
// the system code page (Windows-1252), as the panel's page carries them.
//
// XML: "nLines", "nChrsMainLine", "nChrsXtraLine", then one "line" child per line with "main",
// "xtra" and "fx". Reading never resizes the lines, and reads the children only when there are
// no more of them than lines.
#include "common/xml/named_owned.h"
#include "panel_model/enumerations/panel_types.h"

#include <QByteArray>
#include <vector>

class TQvDataDefaultMapper;

struct SScreenSaverMsgLine {
    QByteArray MainLine;
    QByteArray ExtraLine;
    // An ELineFX_Type; the panel's default strings may also give 3, kept as it is.
    quint8 Effects = 0;
};

class TScreenSaverMsg : public TNamedOwned
{
public:
    using TNamedOwned::TNamedOwned;

    // Sets the counts, sizes the lines and fills each line from the panel strings 20541 + 3i
    // (main line) and 20542 + 3i (the extra line's first 20 characters, and at position 22 the
    // effect in the low two bits of the character's code).
    void SetDefaultLines(const TQvDataDefaultMapper& mapper, int numLines, int numCharMainLine, int numCharExtraLine);

    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;

    qint32 num_lines = 0;
    qint32 num_char_Main_line = 0;
    qint32 num_char_Extra_line = 0;
    std::vector<SScreenSaverMsgLine> Lines;
};
