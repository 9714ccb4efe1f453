#pragma once
// The key the firmware packages are enciphered with (the panel's and the IP board's images
// come in the same packages).
inline constexpr char kFirmwarePackageKey[] = "5E8C2A4F9D1B3C7A6F0E8D2C4B9A1E3F";
