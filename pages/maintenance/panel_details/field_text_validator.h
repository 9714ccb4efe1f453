#pragma once
// The characters a settings field takes, checked on every key and every paste: text of the
// allowed characters up to a length, optionally upper-cased, optionally a number no greater
// than a maximum. Whatever does not fit is refused as a whole, so a field never holds text that
// could not be stored.
#include <QValidator>

struct SFieldRule {
    const char* allowed;  // the characters accepted, e.g. "0123456789"
    int maxLength;
    bool upperCase = false;
    int maxValue = -1;    // -1: no numeric limit
};

class TFieldTextValidator : public QValidator
{
    Q_OBJECT

public:
    using Rule = SFieldRule;
    // Port numbers, the IP board's 4-digit code and the 32 hexadecimal digits of a TCP key.
    static constexpr Rule kPort{"0123456789", 5, false, 65535};
    static constexpr Rule kBoardCode{"0123456789", 4};
    static constexpr Rule kHexKey{"0123456789ABCDEF", 32, true};

    TFieldTextValidator(const Rule& rule, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    Rule rule_;
};
