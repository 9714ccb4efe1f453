/*
 * SealPage sums every byte but the last and stores the negated sum there. PageSumIsZero sums all
 * the bytes, so a sealed page passes.
 */
#include "panel_link/page_codec/page_checksum.h"

#include "common/codecs/byte_sums.h"

void SealPage(QByteArray& page)
{
    if (page.isEmpty())
        return;
    const auto sum = Checksum8Buf(page.constData(), static_cast<std::size_t>(page.size() - 1));
    page[page.size() - 1] = static_cast<char>(-sum);
}

bool PageSumIsZero(QByteArrayView page)
{
    return Checksum8Buf(page.data(), static_cast<std::size_t>(page.size())) == 0;
}
