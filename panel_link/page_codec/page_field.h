#pragma once
// One description of a programming page serves both directions. A page layout is a table of
// PageField rows (offset, kind, width) bound to the members of a plain page record;
// WritePageFields lays a record out as bytes and ReadPageFields takes it back, so writer and
// reader can never disagree on where a field lies or how it is coded.
//
// Number kinds: a byte, 16 and 24-bit numbers big-endian (high byte first), 32-bit bit masks
// little-endian (bit i of the mask is bit i % 8 of byte i / 8), and bit fields inside a byte or
// inside a big-endian 16 or 24-bit word. A value wider than its field keeps its low bits; a bit
// field never touches the other bits of its word. Text kinds are in page_text.h.
//
// A member that is a std::array repeats its field once per element, `stride` bytes apart (a bit
// field with stride 0 repeats in the next bits of the same word); a member that is a record of
// its own (an output block, a table entry) is laid out by the record's own table (GroupField).
//
// Every row carries the name of its member, so that DifferingFields can say which fields of two
// pages differ.
#include "panel_link/page_codec/page_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

enum class FieldKind : quint8 {
    Byte,
    BE16,
    BE24,
    LE32,
    Bits,     // `width` bits from bit `bit` of the byte at the offset
    BitsBE16, // the same in a big-endian 16-bit word
    BitsBE24, // the same in a big-endian 24-bit word
    Text,  // `width` bytes coded by the row's PageTextCode
    Bytes, // `width` bytes as they are, cut or filled with the row's `fill`
    Group, // a record of its own, laid out by its own table over `width` bytes
};

template <class Record>
struct PageField {
    const char* name = "";
    int offset = 0;
    FieldKind kind = FieldKind::Byte;
    int width = 1; // bytes of a number or a text; bits of a bit field
    int bit = 0;
    PageTextCode textCode = PageTextCode::Lcd;
    char fill = ' ';
    int count = 1; // elements of an array member
    int stride = 0;
    quint32 (*number)(const Record&, int index) = nullptr;
    void (*setNumber)(Record&, int index, quint32 value) = nullptr;
    // Null for an absent text (std::nullopt): the field keeps the page's fill.
    const QString* (*text)(const Record&, int index) = nullptr;
    void (*setText)(Record&, int index, const QString& value) = nullptr;
    const QByteArray& (*bytes)(const Record&, int index) = nullptr;
    void (*setBytes)(Record&, int index, QByteArrayView value) = nullptr;
    void (*writeGroup)(const Record&, int index, QByteArray& page, int position) = nullptr;
    void (*readGroup)(Record&, int index, QByteArrayView page, int position) = nullptr;
    // Adds the names of the group's fields that differ between the pages, after `prefix`.
    void (*groupDiffers)(QByteArrayView a, QByteArrayView b, int position, const QString& prefix,
                         QStringList& names) = nullptr;

    constexpr int Bytes() const
    {
        switch (kind) {
        case FieldKind::Bits:
            return 1;
        case FieldKind::BE16:
        case FieldKind::BitsBE16:
            return 2;
        case FieldKind::BE24:
        case FieldKind::BitsBE24:
            return 3;
        case FieldKind::LE32:
            return 4;
        default:
            return width;
        }
    }
    constexpr bool IsBitField() const
    {
        return kind == FieldKind::Bits || kind == FieldKind::BitsBE16 || kind == FieldKind::BitsBE24;
    }
    // Bit fields with stride 0 repeat within one word.
    constexpr bool RepeatsInWord() const { return IsBitField() && stride == 0; }
    constexpr int End() const { return offset + (count - 1) * stride + Bytes(); }
    constexpr int Position(int base, int index) const { return base + offset + index * stride; }
    constexpr int BitOf(int index) const { return RepeatsInWord() ? bit + index * width : bit; }
};

namespace page_field_detail {
template <class T>
struct MemberTraits;
template <class R, class T>
struct MemberTraits<T R::*> {
    using Record = R;
    using Type = T;
};

template <class T>
struct ArrayTraits {
    using Element = T;
    static constexpr bool isArray = false;
    static constexpr int count = 1;
};
template <class T, std::size_t N>
struct ArrayTraits<std::array<T, N>> {
    using Element = T;
    static constexpr bool isArray = true;
    static constexpr int count = static_cast<int>(N);
};

template <auto Member>
using RecordOf = typename MemberTraits<decltype(Member)>::Record;
template <auto Member>
using MemberType = typename MemberTraits<decltype(Member)>::Type;
template <auto Member>
using ElementOf = typename ArrayTraits<MemberType<Member>>::Element;

template <auto Member>
constexpr auto& ElementRef(auto& record, int index)
{
    if constexpr (ArrayTraits<MemberType<Member>>::isArray)
        return (record.*Member)[static_cast<std::size_t>(index)];
    else
        return record.*Member;
}

template <class T>
constexpr bool kIsOptionalText = std::is_same_v<T, std::optional<QString>>;

// The member's name as the compiler spells the template argument ("&SRecord::member").
template <auto Member>
constexpr std::string_view SpelledMember()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "Member = &";
    constexpr std::string_view rest = signature.substr(signature.find(marker) + marker.size());
    constexpr std::string_view qualified = rest.substr(0, rest.find_first_of(";]"));
    return qualified.substr(qualified.rfind("::") + 2);
}

template <auto Member>
constexpr auto MemberNameText()
{
    constexpr std::string_view name = SpelledMember<Member>();
    std::array<char, name.size() + 1> text{};
    std::copy(name.begin(), name.end(), text.begin());
    return text;
}

template <auto Member>
inline constexpr auto kMemberName = MemberNameText<Member>();

// A row bound to the member, without its coding: name, place, kind, width and repetition.
template <auto Member>
constexpr PageField<RecordOf<Member>> MemberField(int offset, FieldKind kind, int width, int stride)
{
    PageField<RecordOf<Member>> field;
    field.name = kMemberName<Member>.data();
    field.offset = offset;
    field.kind = kind;
    field.width = width;
    field.count = ArrayTraits<MemberType<Member>>::count;
    field.stride = stride;
    return field;
}
} // namespace page_field_detail

// A number or a bit field bound to an unsigned, bool or enumeration member (or an array of
// them).
template <auto Member>
constexpr PageField<page_field_detail::RecordOf<Member>> NumberField(int offset, FieldKind kind, int stride = 0)
{
    using namespace page_field_detail;
    using Record = RecordOf<Member>;
    using Element = ElementOf<Member>;
    auto field = MemberField<Member>(offset, kind, 1, stride);
    field.number = [](const Record& record, int index) { return static_cast<quint32>(ElementRef<Member>(record, index)); };
    field.setNumber = [](Record& record, int index, quint32 value) {
        ElementRef<Member>(record, index) = static_cast<Element>(value);
    };
    return field;
}

template <auto Member>
constexpr PageField<page_field_detail::RecordOf<Member>> BitsField(int offset, int bit, int width = 1, int stride = 0)
{
    auto field = NumberField<Member>(offset, FieldKind::Bits, stride);
    field.bit = bit;
    field.width = width;
    return field;
}

// A bit field of a big-endian word (kind BitsBE16 or BitsBE24).
template <auto Member>
constexpr PageField<page_field_detail::RecordOf<Member>> WordBitsField(int offset, FieldKind word, int bit, int width = 1,
                                                                       int stride = 0)
{
    auto field = BitsField<Member>(offset, bit, width, stride);
    field.kind = word;
    return field;
}

// A text bound to a QString or std::optional<QString> member (or an array of them).
template <auto Member>
constexpr PageField<page_field_detail::RecordOf<Member>> TextField(int offset, int width, PageTextCode code, int stride = 0)
{
    using namespace page_field_detail;
    using Record = RecordOf<Member>;
    auto field = MemberField<Member>(offset, FieldKind::Text, width, stride);
    field.textCode = code;
    field.text = [](const Record& record, int index) -> const QString* {
        const auto& value = ElementRef<Member>(record, index);
        if constexpr (kIsOptionalText<ElementOf<Member>>)
            return value ? &*value : nullptr;
        else
            return &value;
    };
    field.setText = [](Record& record, int index, const QString& value) { ElementRef<Member>(record, index) = value; };
    return field;
}

// Bytes bound to a QByteArray member (or an array of them): text already in the code page it
// travels in.
template <auto Member>
constexpr PageField<page_field_detail::RecordOf<Member>> BytesField(int offset, int width, char fill, int stride = 0)
{
    using namespace page_field_detail;
    using Record = RecordOf<Member>;
    auto field = MemberField<Member>(offset, FieldKind::Bytes, width, stride);
    field.fill = fill;
    field.bytes = [](const Record& record, int index) -> const QByteArray& { return ElementRef<Member>(record, index); };
    field.setBytes = [](Record& record, int index, QByteArrayView value) {
        ElementRef<Member>(record, index) = value.toByteArray();
    };
    return field;
}

template <class Record, std::size_t N>
void WritePageFields(const std::array<PageField<Record>, N>& fields, const Record& record, QByteArray& page, int base = 0);
template <class Record, std::size_t N>
void ReadPageFields(const std::array<PageField<Record>, N>& fields, QByteArrayView page, Record& record, int base = 0);
template <class Record, std::size_t N>
void AddDifferingFields(const std::array<PageField<Record>, N>& fields, QByteArrayView a, QByteArrayView b, int base,
                        const QString& prefix, QStringList& names);

// A member record (or an array of them) laid out by its own table, `width` bytes long.
template <auto Member, const auto& Layout>
constexpr PageField<page_field_detail::RecordOf<Member>> GroupField(int offset, int width, int stride = 0)
{
    using namespace page_field_detail;
    using Record = RecordOf<Member>;
    auto field = MemberField<Member>(offset, FieldKind::Group, width, stride);
    field.writeGroup = [](const Record& record, int index, QByteArray& page, int position) {
        WritePageFields(Layout, ElementRef<Member>(record, index), page, position);
    };
    field.readGroup = [](Record& record, int index, QByteArrayView page, int position) {
        ReadPageFields(Layout, page, ElementRef<Member>(record, index), position);
    };
    field.groupDiffers = [](QByteArrayView a, QByteArrayView b, int position, const QString& prefix, QStringList& names) {
        AddDifferingFields(Layout, a, b, position, prefix, names);
    };
    return field;
}

// True when every row lies inside a page of `size` bytes, bit fields inside their byte and
// arrays with a stride: a layout checked at compile time.
template <class Record, std::size_t N>
constexpr bool FieldsFit(const std::array<PageField<Record>, N>& fields, int size)
{
    for (const auto& field : fields) {
        if (field.offset < 0 || field.End() > size || (field.count > 1 && !field.RepeatsInWord() && field.stride < field.Bytes()))
            return false;
        if (field.IsBitField()
            && (field.width < 1 || field.bit < 0 || field.BitOf(field.count - 1) + field.width > 8 * field.Bytes()))
            return false;
    }
    return true;
}

// The number kinds on their own, for the few fields that a layout cannot name in advance.
void PutPageNumber(QByteArray& page, int position, FieldKind kind, quint32 value, int bit = 0, int width = 1);
quint32 GetPageNumber(QByteArrayView page, int position, FieldKind kind, int bit = 0, int width = 1);

// Lays the record's fields into `page` from `base` on; bytes no row names keep what they hold.
template <class Record, std::size_t N>
void WritePageFields(const std::array<PageField<Record>, N>& fields, const Record& record, QByteArray& page, int base)
{
    for (const auto& field : fields) {
        for (int i = 0; i < field.count; ++i) {
            const int position = field.Position(base, i);
            if (field.kind == FieldKind::Group) {
                field.writeGroup(record, i, page, position);
            } else if (field.kind == FieldKind::Text) {
                if (const QString* text = field.text(record, i))
                    page.replace(position, field.width, EncodePageText(field.textCode, *text, field.width));
            } else if (field.kind == FieldKind::Bytes) {
                const QByteArray& bytes = field.bytes(record, i);
                const auto taken = std::min<qsizetype>(bytes.size(), field.width);
                page.replace(position, taken, bytes.constData(), taken);
                page.replace(position + taken, field.width - taken, QByteArray(field.width - taken, field.fill));
            } else {
                PutPageNumber(page, position, field.kind, field.number(record, i), field.BitOf(i), field.width);
            }
        }
    }
}

// Takes every field of the record from `page` (from `base` on).
template <class Record, std::size_t N>
void ReadPageFields(const std::array<PageField<Record>, N>& fields, QByteArrayView page, Record& record, int base)
{
    for (const auto& field : fields) {
        for (int i = 0; i < field.count; ++i) {
            const int position = field.Position(base, i);
            if (field.kind == FieldKind::Group)
                field.readGroup(record, i, page, position);
            else if (field.kind == FieldKind::Text)
                field.setText(record, i, DecodePageText(field.textCode, page.sliced(position, field.width)));
            else if (field.kind == FieldKind::Bytes)
                field.setBytes(record, i, page.sliced(position, field.width));
            else
                field.setNumber(record, i, GetPageNumber(page, position, field.kind, field.BitOf(i), field.width));
        }
    }
}

// The names of the fields that differ between two pages of the layout ("delay", "zones[1]",
// "blocks[0].flag"), in the layout's order; a field that either page is too short for differs.
template <class Record, std::size_t N>
QStringList DifferingFields(const std::array<PageField<Record>, N>& fields, QByteArrayView a, QByteArrayView b,
                            int base = 0)
{
    QStringList names;
    AddDifferingFields(fields, a, b, base, QString(), names);
    return names;
}

template <class Record, std::size_t N>
void AddDifferingFields(const std::array<PageField<Record>, N>& fields, QByteArrayView a, QByteArrayView b, int base,
                        const QString& prefix, QStringList& names)
{
    for (const auto& field : fields) {
        for (int i = 0; i < field.count; ++i) {
            const int position = field.Position(base, i);
            QString name = prefix + QString::fromLatin1(field.name);
            if (field.count > 1)
                name += QStringLiteral("[%1]").arg(i);
            const int end = field.kind == FieldKind::Group ? position + field.width : position + field.Bytes();
            if (end > a.size() || end > b.size()) {
                names.append(name);
            } else if (field.kind == FieldKind::Group) {
                field.groupDiffers(a, b, position, name + QLatin1Char('.'), names);
            } else if (field.kind == FieldKind::Text || field.kind == FieldKind::Bytes) {
                if (a.sliced(position, field.width) != b.sliced(position, field.width))
                    names.append(name);
            } else if (GetPageNumber(a, position, field.kind, field.BitOf(i), field.width)
                       != GetPageNumber(b, position, field.kind, field.BitOf(i), field.width)) {
                names.append(name);
            }
        }
    }
}

// Two layouts of one record as one: a page whose families share some rows.
template <class Record, std::size_t N, std::size_t M>
constexpr std::array<PageField<Record>, N + M> JoinLayouts(const std::array<PageField<Record>, N>& first,
                                                           const std::array<PageField<Record>, M>& second)
{
    std::array<PageField<Record>, N + M> joined{};
    std::copy(first.begin(), first.end(), joined.begin());
    std::copy(second.begin(), second.end(), joined.begin() + N);
    return joined;
}

// A one-byte record as its byte and back, where the device model picks the byte's layout.
template <class Record, std::size_t N>
quint8 ByteOfRecord(const std::array<PageField<Record>, N>& layout, const Record& record)
{
    QByteArray byte(1, '\0');
    WritePageFields(layout, record, byte);
    return static_cast<quint8>(byte[0]);
}

template <class Record, std::size_t N>
Record RecordOfByte(const std::array<PageField<Record>, N>& layout, quint8 value)
{
    const char byte = static_cast<char>(value);
    Record record;
    ReadPageFields(layout, QByteArrayView(&byte, 1), record);
    return record;
}
