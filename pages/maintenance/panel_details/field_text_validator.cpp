/*
 * Checks a field's text against one SFieldRule copied at construction. Upper-casing happens before
 * the character check, so typed lowercase hex digits pass.
 */
#include "pages/maintenance/panel_details/field_text_validator.h"

#include <QLatin1StringView>

TFieldTextValidator::TFieldTextValidator(const Rule& rule, QObject* parent) : QValidator(parent), rule_(rule)
{
}

QValidator::State TFieldTextValidator::validate(QString& input, int& /*pos*/) const
{
    if (rule_.upperCase)
        input = input.toUpper();
    if (input.size() > rule_.maxLength)
        return Invalid;
    const QLatin1StringView allowed(rule_.allowed);
    for (const QChar c : input) {
        if (!allowed.contains(c))
            return Invalid;
    }
    // Empty text skips the limit; with kPort, "65535" passes and "65536" is refused.
    if (rule_.maxValue >= 0 && !input.isEmpty() && input.toInt() > rule_.maxValue)
        return Invalid;
    return Acceptable;
}
