#include "common/text/latin1.h"
#include "common/text/lcd_charset.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

// The program-wide pages are built on first use and then only read: threads that reach them
// at the same moment share one instance without a lock.
TEST(CodePageThreads, FirstUseAndConversionsFromManyThreads)
{
    const QString text = QStringLiteral("Привет Città");
    std::vector<QByteArray> results(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 200; ++round) {
                results[t] = LcdCodePage().ConvertUnicodeToCodePage(text) +
                             Latin1CodePage().ConvertUnicodeToCodePage(LcdCodePage().AsAppearsOnLcd(text));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const QByteArray& result : results) {
        EXPECT_EQ(result, QByteArray("\xA8p\xB8\xB3""e\xBF Citta" " p  e  Citta"));
    }
}
