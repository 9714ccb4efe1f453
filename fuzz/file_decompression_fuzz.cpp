// Any bytes as a compressed installation or catalogue file: decompression either yields the
// content or raises its fixed error, never crashes.
#include "common/codecs/file_compression.h"
#include "common/settings/qv_exception.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open()) {
        return 0;
    }
    file.resize(0);
    file.seek(0);
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.flush();
    try {
        DecompressFileToStream(file.fileName());
    } catch (const QvException&) {
    }
    return 0;
}
