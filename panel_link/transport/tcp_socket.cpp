/*
 * Wraps one POSIX socket descriptor in fd_, where -1 means closed. ConnectTo resolves the host and
 * tries each address with a non-blocking connect until one succeeds or the shared deadline passes.
 * The other calls poll that descriptor, drain it without blocking, or push every byte. Close may
 * be called again safely, and the destructor calls it.
 */
#include "panel_link/transport/tcp_socket.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A deadline already past maps to 0, so poll returns at once instead of taking a negative
    // value as a wait without end.
    return left > 0 ? static_cast<int>(left) : 0;
}

// Non-blocking connect bounded by the deadline; returns the connected socket or -1.
int ConnectOne(const addrinfo& address, Clock::time_point deadline)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
    if (fd < 0)
        return -1;
    // A non-blocking connect usually reports EINPROGRESS; completion then shows as writability,
    // and SO_ERROR tells whether it succeeded.
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
        if (errno != EINPROGRESS) {
            ::close(fd);
            return -1;
        }
        pollfd p{fd, POLLOUT, 0};
        int ready = 0;
        do {
            ready = ::poll(&p, 1, MsLeft(deadline));
        } while (ready < 0 && errno == EINTR);
        int error = 0;
        socklen_t length = sizeof(error);
        if (ready != 1 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            ::close(fd);
            return -1;
        }
    }
    // Frames are small and answered one by one: send each at once.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return fd;
}
} // namespace

TcpSocket::~TcpSocket()
{
    Close();
}

bool TcpSocket::ConnectTo(const QString& host, int port, int timeoutMs)
{
    Close();
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (::getaddrinfo(host.toUtf8().constData(), service.constData(), &hints, &found) != 0)
        return false;
    // All addresses share one deadline: with 2000 ms and a first address that uses it all, the
    // second is never tried.
    for (addrinfo* a = found; a != nullptr && fd_ < 0 && MsLeft(deadline) > 0; a = a->ai_next)
        fd_ = ConnectOne(*a, deadline);
    ::freeaddrinfo(found);
    return fd_ >= 0;
}

void TcpSocket::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

TcpSocket::Wait TcpSocket::WaitForData(int timeoutMs) const
{
    if (fd_ < 0)
        return Wait::Failed;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd p{fd_, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, MsLeft(deadline));
        if (ready > 0)
            return (p.revents & (POLLIN | POLLHUP)) != 0 ? Wait::Data : Wait::Failed;
        if (ready == 0)
            return Wait::TimedOut;
        if (errno != EINTR)
            return Wait::Failed;
    }
}

bool TcpSocket::ReadAvailable(QByteArray& into, bool& peerClosed)
{
    peerClosed = false;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(fd_, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (n > 0) {
            into.append(chunk, static_cast<qsizetype>(n));
            continue;
        }
        if (n == 0) {
            peerClosed = true;
            return true;
        }
        if (errno == EINTR)
            continue;
        // EAGAIN means all waiting bytes are read and counts as success; any other error fails,
        // with earlier chunks already appended.
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
}

bool TcpSocket::WriteAll(const QByteArray& data)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd_, data.constData() + sent, static_cast<size_t>(data.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd_, POLLOUT, 0};
            // A full send buffer gets up to one second per poll to drain. A timeout or error
            // returns false, possibly after part of the data went out.
            if (::poll(&p, 1, 1000) > 0)
                continue;
        }
        return false;
    }
    return true;
}

void TcpSocket::DiscardInput()
{
    QByteArray stale;
    bool peerClosed = false;
    if (fd_ >= 0)
        ReadAvailable(stale, peerClosed);
}
