/*
 * Maps device paths to port numbers and back. Numbered-family paths get a fixed number from their
 * suffix. Any other path gets the next number from kFirstOtherNumber, kept in a process-wide,
 * mutex-guarded pair of tables so that PathForNumber finds it again.
 */
#include "panel_link/transport/serial_port_names.h"

#include <QHash>
#include <QRegularExpression>
#include <array>
#include <mutex>

namespace {
struct Family {
    const char* prefix;
    int firstNumber;
    int count;
};
constexpr std::array<Family, 3> kFamilies = {{
    {"/dev/ttyS", 1, 64},
    {"/dev/ttyUSB", 65, 64},
    {"/dev/ttyACM", 129, 64},
}};

struct OtherDevices {
    std::mutex lock;
    QHash<QString, int> numbers;
    QHash<int, QString> paths;
};

OtherDevices& Others()
{
    static OtherDevices others;
    return others;
}
} // namespace

namespace SerialPortNames {
int NumberForPath(const QString& devicePath)
{
    // Suffixes 0..99 without leading zeros match, but only 0..63 fit a family; /dev/ttyUSB70 or
    // /dev/ttyS05 falls through to the table.
    static const QRegularExpression kNumbered(QStringLiteral("^(/dev/tty(?:S|USB|ACM))(0|[1-9]\\d?)$"));
    const auto match = kNumbered.match(devicePath);
    if (match.hasMatch()) {
        for (const Family& f : kFamilies) {
            const int k = match.captured(2).toInt();
            if (match.captured(1) == QLatin1String(f.prefix) && k < f.count)
                return f.firstNumber + k;
        }
    }
    OtherDevices& o = Others();
    const std::lock_guard guard(o.lock);
    if (const auto it = o.numbers.constFind(devicePath); it != o.numbers.constEnd())
        return it.value();
    // Numbers go out in arrival order: the third new path gets 193 + 2 = 195. Past 255, each
    // further new path gets 0 and is not stored.
    const int number = SerialPortNames::kFirstOtherNumber + static_cast<int>(o.numbers.size());
    if (number > kLastNumber)
        return 0;
    o.numbers.insert(devicePath, number);
    o.paths.insert(number, devicePath);
    return number;
}

QString PathForNumber(int portNumber)
{
    for (const Family& f : kFamilies) {
        if (portNumber >= f.firstNumber && portNumber < f.firstNumber + f.count)
            return QLatin1String(f.prefix) + QString::number(portNumber - f.firstNumber);
    }
    OtherDevices& o = Others();
    const std::lock_guard guard(o.lock);
    return o.paths.value(portNumber);
}
} // namespace SerialPortNames
