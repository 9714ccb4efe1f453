#pragma once
// Numbers at fixed places in the thumb-drive files and the firmware package. Each layout is
// one table of FileField rows (name, offset, width, byte order); reading and writing go
// through the two functions below, so a layout is described once for both directions.
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <cstddef>

enum class ByteOrder { LittleEndian, BigEndian };

struct FileField {
    const char* name;
    int offset;  // from the start of the record the table describes
    int width;   // 1 to 8 bytes
    ByteOrder order;
};

// The field of the record that starts at `base`. A field that does not lie wholly inside
// `bytes` reads as 0.
quint64 ReadFileField(QByteArrayView bytes, const FileField& field, qint64 base = 0);

// Writes the low `width` bytes of value. A field that does not lie wholly inside `bytes`
// is not written (the tables and the fixed-size records make that a programming error).
void WriteFileField(QByteArray& bytes, const FileField& field, quint64 value, qint64 base = 0);

// True when the rows lie one after the other from offset 0 and end at `size`: a layout
// checked at compile time.
template <std::size_t N>
constexpr bool FieldsTile(const FileField (&fields)[N], int size)
{
    int next = 0;
    for (const FileField& field : fields) {
        if (field.offset != next || field.width < 1 || field.width > 8)
            return false;
        next += field.width;
    }
    return next == size;
}
