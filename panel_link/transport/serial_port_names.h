#pragma once
// Port numbers of the installation file against device paths of this computer. The numbered
// families keep fixed numbers, so a file names the same device on every start:
//   /dev/ttyS<k> is k + 1 (COM1 = ttyS0), /dev/ttyUSB<k> is 65 + k, /dev/ttyACM<k> is 129 + k.
// Any other device (a pseudo-terminal, a by-id link) gets the next free number from 193 on
// for the life of the process. Numbers run from 1 to 255.
#include <QString>

namespace SerialPortNames {
constexpr int kFirstNumber = 1;
constexpr int kLastNumber = 255;
// The first number given to a device outside the numbered families.
constexpr int kFirstOtherNumber = 193;

// 0 when no number is free for another device.
int NumberForPath(const QString& devicePath);
// Empty when the number names no device.
QString PathForNumber(int portNumber);
} // namespace SerialPortNames
