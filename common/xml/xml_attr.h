#pragma once
// Typed access to the attributes of the model's XML elements (pugixml nodes).
//
// Readers take (element, attribute name, in-out target) and return whether the attribute was
// there: an absent attribute returns false and leaves the target as it was, so a file written
// before a field existed keeps the field's current value. A present attribute is converted
// strictly: text that is not a number of the target's kind raises a QvException naming the
// attribute, its element and the text (never a silent 0). Integer targets take the low bits of
// the value, as the stored files expect ("300" into a byte stores 44, "-1" stores 255); a value
// outside the signed 64-bit range is an error. Decimal numbers are read with '.' or ','.
//
// Writers append one attribute. Decimal numbers are written with '.' whatever the locale;
// Booleans as "true"/"false"; text as UTF-8 without the control characters XML 1.0 cannot carry
// (all below U+0020 but tab, CR and LF), so every written file reads back.
//
// What a reader keeps is what the writer writes: text readers drop the same characters as the
// text writer (a file may hold them raw or as character references), and a reader refuses a
// value that its writer could not write back unchanged. So writing what was read and reading it
// again gives the same values, and a second writing gives the same bytes.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <concepts>
#include <cstdint>
#include <pugixml.hpp>
#include <type_traits>

// The attribute's text without the characters the writers drop; false (value untouched) when
// absent.
bool ReadXmlAttrValue(const pugi::xml_node& element, const char* name, QString& value);

bool ReadXmlAttrInt64(const pugi::xml_node& element, const char* name, qint64& target);
bool ReadXmlAttrStr(const pugi::xml_node& element, const char* name, QString& target);
// A text that is written only when it is not empty: an empty text (or one of dropped characters
// only) reads as absent, the same as the attribute that was left out.
bool ReadXmlAttrNonEmptyStr(const pugi::xml_node& element, const char* name, QString& target);
// The text converted to a Windows-1252 byte string; a character the code page cannot hold is
// an error.
bool ReadXmlAttrAnsiStr(const pugi::xml_node& element, const char* name, QByteArray& target);
// "true" and "false" in any letter case, or an integer (non-zero is true).
bool ReadXmlAttrBool(const pugi::xml_node& element, const char* name, bool& target);
bool ReadXmlAttrDouble(const pugi::xml_node& element, const char* name, double& target);

// Any integer target: the low bits of the value read as a signed 64-bit integer.
template <std::integral T>
bool ReadXmlAttrInteger(const pugi::xml_node& element, const char* name, T& target)
{
    qint64 value = 0;
    if (!ReadXmlAttrInt64(element, name, value))
        return false;
    target = static_cast<T>(value);
    return true;
}

inline bool ReadXmlAttrByte(const pugi::xml_node& element, const char* name, std::uint8_t& target)
{
    return ReadXmlAttrInteger(element, name, target);
}

inline bool ReadXmlAttrWord(const pugi::xml_node& element, const char* name, std::uint16_t& target)
{
    return ReadXmlAttrInteger(element, name, target);
}

inline bool ReadXmlAttrInt(const pugi::xml_node& element, const char* name, std::int32_t& target)
{
    return ReadXmlAttrInteger(element, name, target);
}

// An enumeration stored by ordinal. The value is stored without checking it against the
// enumeration (the setters check, the readers do not); every persisted enumeration has a fixed
// underlying type (checked here: only those take braces around an integer), so that any ordinal
// is a valid value.
template <class E>
    requires std::is_enum_v<E> && requires { E{std::underlying_type_t<E>{}}; }
bool ReadXmlAttrEnum(const pugi::xml_node& element, const char* name, E& target)
{
    std::underlying_type_t<E> ordinal{};
    if (!ReadXmlAttrInteger(element, name, ordinal))
        return false;
    target = static_cast<E>(ordinal);
    return true;
}

// Raw bytes stored as base64 without '=' fill. Reading stops at the first character outside the
// base64 alphabet, as the stored files expect.
bool ReadXmlAttrBase64(const pugi::xml_node& element, const char* name, QByteArray& target);

// A physical value stored as an integer of the thousandth unit: milliamperes as "_uA",
// volts as "_mV". Writing multiplies by 1000 and rounds to the nearest integer, halves to even
// (0.0025 mA is written 2); reading divides by 1000. Both take at most 10^15 thousandths either
// way: within that, dividing and multiplying again gives back the same integer.
bool ReadXmlAttrMilli(const pugi::xml_node& element, const char* name, double& target);

void WriteXmlAttrInt(pugi::xml_node element, const char* name, qint64 value);
template <class T>
    requires std::same_as<T, bool>
void WriteXmlAttrInt(pugi::xml_node element, const char* name, T value) = delete; // use WriteXmlAttrBool
void WriteXmlAttrStr(pugi::xml_node element, const char* name, const QString& text);
// Nothing when the text keeps no character.
void WriteXmlAttrNonEmptyStr(pugi::xml_node element, const char* name, const QString& text);
// A Windows-1252 byte string, written as its text.
void WriteXmlAttrAnsiStr(pugi::xml_node element, const char* name, const QByteArray& bytes);
void WriteXmlAttrBool(pugi::xml_node element, const char* name, bool value);
void WriteXmlAttrBase64(pugi::xml_node element, const char* name, const QByteArray& bytes);
// The shortest text that reads back to the same double. A value that is not finite cannot be
// read back and raises a QvException.
void WriteXmlAttrDouble(pugi::xml_node element, const char* name, double value);
// A value × 1000 beyond 10^15 either way raises a QvException.
void WriteXmlAttrMilli(pugi::xml_node element, const char* name, double value);

template <class E>
    requires std::is_enum_v<E>
void WriteXmlAttrEnum(pugi::xml_node element, const char* name, E value)
{
    WriteXmlAttrInt(element, name, static_cast<qint64>(value));
}

// The text without the characters XML 1.0 cannot carry: controls below U+0020 other than tab,
// CR and LF, unpaired surrogates, U+FFFE and U+FFFF.
QString XmlSafeText(const QString& text);
