#pragma once
// The memory image of the PSTN board (2048 bytes, sent as eight ppPERIPHERAL pages): addressed
// records laid end to end from byte 0 (address high byte first, data length, data), zeros up to
// byte 2045, and in bytes 2046-2047 (high byte first) the value that brings the 16-bit sum of
// bytes 0 to 2045 to 0.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

inline constexpr int kPstnImageDataEnd = 2046;

struct SPstnImageRecord {
    quint16 address = 0;
    QByteArray data;

    friend bool operator==(const SPstnImageRecord&, const SPstnImageRecord&) = default;
};

// The image of the records in order. Records past the data area are left out (the board's
// records take a few hundred bytes).
QByteArray PstnImageOf(const std::vector<SPstnImageRecord>& records);
// Whether the 16-bit sum of the data area plus the closing word is 0 modulo 65536.
bool PstnImageSumIsValid(QByteArrayView image);
// Hands every record from byte 0 on to `take` until it returns false, or a record would pass the
// data area (a damaged image ends there).
void ForEachPstnImageRecord(QByteArrayView image, const std::function<bool(const SPstnImageRecord&)>& take);

// A telephone number as the board stores it: 20 bytes, a digit as its value, "," as 0x0A, any
// other character c as (c - 0x30) mod 256, 0xFF after the end.
QByteArray PstnNumberBytes(const QString& number);
// Digits and commas up to the first byte that is neither.
QString PstnNumberOfBytes(QByteArrayView bytes);
// A customer code as 5 bytes: padded with "0" to 5 characters, upper-cased, "0"-"9" and "A"-"F"
// as their values, any other character 0.
QByteArray PstnCustomerCodeBytes(const QString& code);
// The first four bytes as hexadecimal digits; a byte above 15 reads as "0".
QString PstnCustomerCodeOfBytes(QByteArrayView bytes);
