/*
 * Keeps the known frame vectors in one table built on first use, finds a vector by its exact name,
 * and builds frames through PlexaMessage so that the tests can compare them against the table's
 * stuffed bytes.
 */
#include "test_support/panel_link/link_vectors_fixture.h"

#include "panel_link/frames/plexa_message.h"

#include <cstring>
#include <stdexcept>
#include <vector>

QByteArray Hex(const char* text)
{
    // QByteArray::fromHex skips characters that are not hexadecimal digits, so the blanks between
    // bytes are dropped.
    return QByteArray::fromHex(QByteArray(text));
}

std::span<const LinkVector> KnownLinkVectors()
{
    using enum EplexaProtocolCmd_Type;
    // A function-local static is built once, on the first call, and kept until exit, so the
    // returned span and the references KnownLinkVector hands out stay valid for the whole test
    // run.
    static const std::vector<LinkVector> vectors = {
        {"read version request to panel 0", PC_TO_PANEL, Hex("BE 01 00"), Hex("7E 00 07 00 07 BE 01 00 00 CD 7F"),
         Hex("7E 00 07 00 07 BE 01 00 00 CD 7F")},
        {"reply with a single 7E data byte", PANEL_TO_PC, Hex("7E"), Hex("7E 00 05 00 03 7D 01 00 86 7F"),
         Hex("7E 00 05 00 03 7E 00 86 7F")},
        {"empty frame with command 0", POLL_RQST, QByteArray(), Hex("7E 00 04 00 00 00 04 7F"),
         Hex("7E 00 04 00 00 00 04 7F")},
        // Computed outside the project.
        {"READ_VERSION to '>'", PC_TO_PANEL, Hex("BE 01 3E"), Hex("7E 00 07 00 07 BE 01 3E 01 0B 7F"),
         Hex("7E 00 07 00 07 BE 01 3E 01 0B 7F")},
        {"read options page", PC_TO_PANEL, Hex("BE 02 04 00 00"), Hex("7E 00 09 00 07 BE 02 04 00 00 00 D4 7F"),
         Hex("7E 00 09 00 07 BE 02 04 00 00 00 D4 7F")},
        {"error reply 0x18", PANEL_TO_PC, Hex("BE 5A 18"), Hex("7E 00 07 00 03 BE 5A 18 01 3A 7F"),
         Hex("7E 00 07 00 03 BE 5A 18 01 3A 7F")},
        {"section request with 7F 7D", PROG_DATA_RQST, Hex("7F 7D"), Hex("7E 00 06 00 08 7D 02 7D 00 01 0A 7F"),
         Hex("7E 00 06 00 08 7F 7D 01 0A 7F")},
    };
    return vectors;
}

const LinkVector& KnownLinkVector(const char* name)
{
    // Linear search by exact string match. An unknown name throws std::out_of_range carrying the
    // name, so a mistyped name fails the test instead of returning another vector.
    for (const LinkVector& vector : KnownLinkVectors()) {
        if (std::strcmp(vector.name, name) == 0) {
            return vector;
        }
    }
    throw std::out_of_range(name);
}

QByteArray FrameOf(EplexaProtocolCmd_Type command, const QByteArray& data)
{
    return PlexaMessage(command, data).getRaw(true);
}
