#pragma once
// The program's own version and bitness, fixed when it is built: the version is set once in
// the top CMakeLists.txt; the build's pointer width stands for the system's bitness.
#include <QString>
#include <cstdint>

// The four numbers of the program version joined by "." (e.g. "2.0.3.17").
QString GetFileVersionText();
// 32 or 64 after the build's pointer width; 0 for any other.
std::uint8_t GetOsBitness();
