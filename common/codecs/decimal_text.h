#pragma once
// Strict reading of decimal integers typed by people or written by older programs:
// an optional sign and decimal digits, nothing else (no blanks, no hexadecimal prefix),
// within the signed 32-bit range. Anything else is not a number, never a silent 0.
#include <QStringView>
#include <cstdint>
#include <optional>

std::optional<std::int32_t> ParseDecimalInt32(QStringView text);
