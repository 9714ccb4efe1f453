#pragma once
// The rules of the IP page's text fields, applied while typing, on leaving a field and again
// when the field is stored (a toolbar click does not take the focus away, so a field may never
// be left before a send):
// - number fields: digits only; empty counts 0, a value above the field's limit is the limit;
// - the board code: at most 4 digits, shown padded with "0" on the left to 4;
// - the encryption key (32) and the account code (10): hex digits, upper case, cut at the
//   first other character, padded with "0" on the left.
#include <QString>

class QLineEdit;

struct SIpNumberField {
    int maxValue;
    int maxDigits;
    int padTo;  // 0: not padded
};
inline constexpr SIpNumberField kIpPortField{65535, 5, 0};
inline constexpr SIpNumberField kIpBoardCodeField{9999, 4, 4};
// The board keeps the idle time-out in one byte.
inline constexpr SIpNumberField kIpIdleTimeoutField{255, 3, 0};

inline constexpr int kIpEncryptionKeyLength = 32;
inline constexpr int kIpAccountCodeLength = 10;

// The text a number field is corrected to while it is edited.
QString IpNumberText(const QString& text, const SIpNumberField& field);
// The text the field shows once left.
QString IpNumberLeftText(const QString& text, const SIpNumberField& field);
int IpNumberValue(const QString& text, const SIpNumberField& field);
// Hex digits up to the first other character, upper case, padded on the left to `length`
// (cut to `length`).
QString IpHexText(const QString& text, int length);

// Fields that apply these rules to what the user types and, on leaving, show the text as it
// would be stored.
void MakeIpNumberField(QLineEdit* field, const SIpNumberField& rule);
void MakeIpHexField(QLineEdit* field, int length);
