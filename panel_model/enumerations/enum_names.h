#pragma once
// Names of the panel enumerations. Each enumeration is declared once from a list of its
// value names (QV_DECLARE_ENUM); the same list gives the values, their names and the type
// name. The names are data: the catalogue keys its entries by them and messages show them.
//
// Every enumeration stores one byte with fixed ordinals. A byte read from a file or a page
// that names no value is still held as it is, so it can be reported instead of lost.
#include <QString>
#include <QAnyStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

template <class E>
struct EnumTraits; // specialised by QV_DECLARE_ENUM

#define QV_ENUM_VALUE(name) name,
#define QV_ENUM_NAME(name) std::string_view(#name),

#define QV_DECLARE_ENUM(Type, LIST)                                                           \
    enum class Type : std::uint8_t { LIST(QV_ENUM_VALUE) };                                   \
    template <>                                                                               \
    struct EnumTraits<Type> {                                                                 \
        static constexpr std::string_view typeName = #Type;                                   \
        static constexpr std::array names{LIST(QV_ENUM_NAME)};                                \
    };

// Number of named values; ordinals run from 0 to EnumCount - 1.
template <class E>
constexpr int EnumCount()
{
    return static_cast<int>(EnumTraits<E>::names.size());
}

template <class E>
constexpr std::uint8_t EnumOrdinal(E value)
{
    return static_cast<std::uint8_t>(value);
}

template <class E>
constexpr bool EnumIsNamed(E value)
{
    return EnumOrdinal(value) < EnumTraits<E>::names.size();
}

template <class E>
QString EnumTypeName()
{
    const std::string_view name = EnumTraits<E>::typeName;
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The value's name, for example "ptQV736"; empty for a byte that names no value.
template <class E>
QString EnumValueName(E value)
{
    if (!EnumIsNamed(value))
        return {};
    const std::string_view name = EnumTraits<E>::names[EnumOrdinal(value)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The value whose name is exactly `name`, or nothing.
template <class E>
std::optional<E> EnumFromName(QAnyStringView name)
{
    const auto& names = EnumTraits<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (QAnyStringView::equal(name, QLatin1StringView(names[i].data(), static_cast<qsizetype>(names[i].size()))))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// The key of the catalogue's display-name table: type name, "." and value name.
template <class E>
QString EnumKey(E value)
{
    return EnumTypeName<E>() + QLatin1Char('.') + EnumValueName(value);
}

// "ENUM not set(n)": the text of a value that has no text of its own.
QString EnumNotSetText(int value);

// The value's name, or the "ENUM not set(n)" form for a byte that names no value.
template <class E>
QString EnumNameOrNotSet(E value)
{
    return EnumIsNamed(value) ? EnumValueName(value) : EnumNotSetText(EnumOrdinal(value));
}
