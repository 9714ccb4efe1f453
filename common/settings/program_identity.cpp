/*
 * Builds the version text from the generated build constants and gives the bitness from the
 * pointer size.
 */
#include "common/settings/program_identity.h"

#include "program_version.h"

QString GetFileVersionText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(qv::build::kVersionMajor)
        .arg(qv::build::kVersionMinor)
        .arg(qv::build::kVersionRelease)
        .arg(qv::build::kVersionBuild);
}

std::uint8_t GetOsBitness()
{
    // sizeof is a compile-time constant, so one case is taken in each build.
    switch (sizeof(void*)) {
    case 4:
        return 32;
    case 8:
        return 64;
    default:
        return 0;
    }
}
