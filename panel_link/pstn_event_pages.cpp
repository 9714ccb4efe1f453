/*
 * Splits a 12-bit CID code into three hexadecimal digits, high first, and joins them back: 0x123
 * gives {1,2,3} and then 256+32+3.
 */
#include "panel_link/pstn_event_pages.h"

SCidCodePage CidCodeDigits(quint16 cidCode)
{
    return SCidCodePage{{quint32{(cidCode >> 8) & 0x0Fu}, quint32{(cidCode >> 4) & 0x0Fu}, quint32{cidCode & 0x0Fu}}};
}

quint16 CidCodeOfDigits(const SCidCodePage& digits)
{
    return static_cast<quint16>(256 * digits.digits[0] + 16 * digits.digits[1] + digits.digits[2]);
}
