/*
 * Drives a serial device or pseudo-terminal through POSIX calls for TComPort. Open takes the
 * device exclusively, applies raw line settings from the port's baud rate, data, parity and stop
 * bits, and flushes it. Read, Write and the buffer helpers then work on the non-blocking
 * descriptor in fd_, with WaitForInput as the way to wait for data. Failures go through Fail,
 * which keeps errno and a readable text, so GetComPortExistance can tell a held port from a
 * missing one.
 */
#include "panel_link/transport/com_port.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Rates the terminal driver takes by name; 14400 and 256000 have no such name.
struct Speed {
    int rate;
    speed_t code;
};
constexpr std::array<Speed, 14> kSpeeds = {{{110, B110}, {300, B300}, {600, B600}, {1200, B1200},
                                            {2400, B2400}, {4800, B4800}, {9600, B9600}, {19200, B19200},
                                            {38400, B38400}, {57600, B57600}, {115200, B115200},
                                            {230400, B230400}, {460800, B460800}, {921600, B921600}}};
// Indexed by the DataBits value, with slot 0 for dbFour; ApplyLine refuses dbFour before this is
// read.
constexpr std::array<tcflag_t, 5> kCharSizes = {0, CS5, CS6, CS7, CS8}; // dbFour has none

// A rate missing from kSpeeds, such as 14400, returns false and makes Open fail with its line
// settings error.
bool SpeedCode(TBaudRate rate, speed_t& code)
{
    for (const Speed& s : kSpeeds) {
        if (s.rate == BaudRateValue(rate)) {
            code = s.code;
            return true;
        }
    }
    return false;
}

bool ApplyLine(int fd, const TComPort& port)
{
    termios t{};
    speed_t speed = 0;
    if (::tcgetattr(fd, &t) != 0 || !SpeedCode(port.BaudRate, speed) || port.DataBits == dbFour)
        return false;
    ::cfmakeraw(&t);
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD | kCharSizes.at(port.DataBits);
    if (port.ParityBits != pbNone) {
        t.c_cflag |= PARENB;
        t.c_iflag |= INPCK;
        // Mark parity is PARODD with CMSPAR, and space parity is CMSPAR alone: with CMSPAR set,
        // PARODD picks which constant bit is sent.
        if (port.ParityBits == pbOdd || port.ParityBits == pbMark)
            t.c_cflag |= PARODD;
        if (port.ParityBits == pbMark || port.ParityBits == pbSpace)
            t.c_cflag |= CMSPAR;
    }
    if (port.StopBits != sbOne)
        t.c_cflag |= CSTOPB; // one and a half exists only for 5 bits; the driver sends two
    // With VMIN and VTIME at 0 on a non-blocking descriptor, a read returns at once with whatever
    // is buffered.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetspeed(&t, speed) != 0 || ::tcsetattr(fd, TCSANOW, &t) != 0)
        return false;
    // DTR and RTS stay off as the panel expects; a pseudo-terminal has no modem lines.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIC, &lines);
    return true;
}
} // namespace

TComPort::~TComPort()
{
    Close();
}

bool TComPort::Fail(const char* what)
{
    // errno is saved first because building the text may change it. The return is always false, so
    // callers can write return Fail(...).
    lastErrno_ = errno;
    error_ = QStringLiteral("%1 %2: %3").arg(QLatin1String(what), DevicePath, QString::fromLocal8Bit(std::strerror(lastErrno_)));
    return false;
}

bool TComPort::Open()
{
    if (IsOpen())
        Close();
    error_.clear();
    lastErrno_ = 0;
    if (DevicePath.isEmpty()) {
        // An empty path sets errno, so the message reads as a missing device.
        errno = ENOENT;
        return Fail("open");
    }
    const int fd = ::open(DevicePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Fail("open");
    // Exclusive like a COM port: a lock among cooperating programs, and the driver's own flag.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        // A lock already held elsewhere is reported as EBUSY, which GetComPortExistance counts as
        // Held.
        errno = errno == EWOULDBLOCK ? EBUSY : errno;
        // Fail runs before close, so errno from close cannot replace the cause.
        Fail("lock");
        ::close(fd);
        return false;
    }
    if (!ApplyLine(fd, *this)) {
        Fail("line settings");
        ::close(fd);
        return false;
    }
    ::tcflush(fd, TCIOFLUSH);
    fd_ = fd;
    return true;
}

bool TComPort::Close()
{
    if (!IsOpen())
        return false;
    ::ioctl(fd_, TIOCNXCL);
    // EINTR is treated as closed; on any other failure fd_ is kept, so IsOpen still reports the
    // port open.
    if (::close(fd_) != 0 && errno != EINTR)
        return Fail("close");
    fd_ = -1;
    return true;
}

// Gives 0 both when the port is closed and when the query fails, so 0 does not prove the buffer is
// empty.
int TComPort::ComInBufferCount() const
{
    int waiting = 0;
    if (!IsOpen() || ::ioctl(fd_, FIONREAD, &waiting) != 0)
        return 0;
    return waiting;
}

bool TComPort::WaitForInput(int timeoutMs) const
{
    if (!IsOpen())
        return false;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    // A time-out of 0 returns at once, and a negative one waits without limit, as poll does.
    return ready > 0 && (p.revents & POLLIN) != 0;
}

// Appends to into: it grows by count, then shrinks to what arrived. Running out of data, or end of
// file, still returns true, so a short read shows only in the size. For example, 3 bytes already
// held, count 10 and 4 bytes arriving leave 7 bytes and true.
bool TComPort::Read(QByteArray& into, int count)
{
    const qsizetype start = into.size();
    into.resize(start + count);
    qsizetype got = 0;
    while (got < count) {
        const ssize_t n = ::read(fd_, into.data() + start + got, static_cast<size_t>(count - got));
        if (n > 0) {
            got += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        into.resize(start + got);
        return n == 0 || errno == EAGAIN || errno == EWOULDBLOCK || Fail("read");
    }
    return true;
}

bool TComPort::Write(const QByteArray& data)
{
    if (!IsOpen())
        return false;
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::write(fd_, data.constData() + sent, static_cast<size_t>(data.size() - sent));
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A full output buffer gets up to one second to drain; if it does not drain, the write
        // fails.
        if (n < 0 && errno == EAGAIN) {
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, 1000) > 0)
                continue;
        }
        return Fail("write");
    }
    return true;
}

void TComPort::ClearRxBuffer()
{
    if (!IsOpen())
        return;
    ::tcflush(fd_, TCIFLUSH);
    QByteArray stale;
    while (ComInBufferCount() > 0 && Read(stale, ComInBufferCount()))
        stale.clear();
}

void TComPort::ComSetBreak(bool on)
{
    if (IsOpen())
        ::ioctl(fd_, on ? TIOCSBRK : TIOCCBRK);
}

TComPort::Presence TComPort::GetComPortExistance(const QString& devicePath)
{
    TComPort probe;
    probe.DevicePath = devicePath;
    if (probe.Open()) {
        probe.Close();
        return Presence::Free;
    }
    // EBUSY covers both the driver's exclusive flag and the lock conflict mapped in Open, and
    // EACCES a device that cannot be opened for lack of permission. Any other errno counts as
    // Missing.
    return probe.lastErrno_ == EBUSY || probe.lastErrno_ == EACCES ? Presence::Held : Presence::Missing;
}
