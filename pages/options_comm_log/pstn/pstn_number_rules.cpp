/*
 * Checks telephone numbers character by character: only digits and "," pass, the legal part is the
 * leading run before the first other character, and the stored length depends on the dialler
 * family.
 */
#include "pages/options_comm_log/pstn/pstn_number_rules.h"


bool IsTelephoneNumberKey(QChar& key)
{
    return (key >= u'0' && key <= u'9') || key == u',';
}

QString LegalTelephoneNumber(const QString& text)
{
    qsizetype legal = 0;
    while (legal < text.size()) {
        QChar c = text.at(legal);
        if (!IsTelephoneNumberKey(c))
            break;
        ++legal;
    }
    return text.left(legal);
}

bool IsLegalTelephoneNumber(const QString& text)
{
    return LegalTelephoneNumber(text).size() == text.size();
}

int TelephoneNumberLength(bool secondFamily)
{
    return secondFamily ? 16 : 20;
}
