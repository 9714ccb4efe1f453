#include "panel_link/transport/enciphered_reply_end.h"

#include "common/codecs/aes_cipher.h"

#include <algorithm>

namespace {
constexpr qsizetype kBlock = 16;
constexpr char kStart = '\x7E';
constexpr char kEnd = '\x7F';

bool OnlyZeroFillAfter(const QByteArray& plain, qsizetype end)
{
    return end >= 0 && end < plain.size() && plain[end] == kEnd &&
           std::all_of(plain.begin() + end + 1, plain.end(), [](char c) { return c == 0; });
}

// The end byte lies where the length field puts it (unstuffed), or later as the only 0x7F of a
// stuffed frame; an earlier 0x7F is a data byte of an unstuffed frame still arriving.
bool HoldsWholeFrame(const QByteArray& plain)
{
    if (plain.size() < 3 || plain[0] != kStart)
        return false;
    const qsizetype unstuffedEnd = ((static_cast<unsigned char>(plain[1]) << 8) | static_cast<unsigned char>(plain[2])) + 3;
    const qsizetype end = plain.lastIndexOf(kEnd);
    return end >= unstuffedEnd && OnlyZeroFillAfter(plain, end) && (end == unstuffedEnd || plain.count(kEnd) == 1);
}
} // namespace

TcpClientCommunicator::ReplyEndRule EncipheredReplyEnd(const QString& keyText, bool boardHeader)
{
    const qsizetype clearHead = boardHeader ? 2 : 0;
    const qsizetype plainHead = boardHeader ? 3 : 0;
    return [keyText, clearHead, plainHead](const QByteArray& received) {
        const qsizetype enciphered = received.size() - clearHead;
        if (enciphered <= 0 || enciphered % kBlock != 0)
            return false;
        const QByteArray plain = AesDecryptString(QByteArrayView(received).sliced(clearHead), keyText);
        return HoldsWholeFrame(plain.sliced(plainHead));
    };
}
