/*
 * Reads the runtime and source folders from environment variables and builds the shipped English
 * language once. The first caller builds it, and it lasts for the rest of the program.
 */
#include "test_support/app/gui_test_support.h"

#include "common/text/language_mngr.h"

QString RuntimeDir()
{
    return qEnvironmentVariable("QV_RUNTIME_DIR");
}

QString SourceDir()
{
    return qEnvironmentVariable("QV_SOURCE_DIR");
}

const TlanguageMngr& EnglishLanguage()
{
    // A function-local static, so the language files are read only on the first call.
    static const TlanguageMngr english(RuntimeDir() + QStringLiteral("/language"), QStringLiteral("ENGLISH"),
                                       QStringLiteral("ENGLISH"), QStringLiteral("ln1"));
    return english;
}
