// Any bytes as a base64 field of an installation file: decoding stops at the first character
// outside the alphabet, and what it yields encodes back to a prefix of the input.
#include "common/codecs/base64_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray bytes = Base64DecodeStr(text);
    const QByteArray again = Base64EncodeStr(bytes);
    // Re-encoding may differ from the input only in the low bits of the last character.
    if (again.size() > text.size() || !text.startsWith(again.left(again.size() - 1))) {
        std::abort();
    }
    return 0;
}
