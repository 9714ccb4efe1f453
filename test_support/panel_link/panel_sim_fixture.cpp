/*
 * Starts the Python panel simulator as a child process, with pipes for its control input and its
 * first output line, and reads its pty path and ports from a JSON ready line. After that,
 * everything is learnt by rereading the simulator's log file: raw frames it received, page writes
 * decoded back to page bytes, and journal notes parsed by regular expressions. The Wait helpers
 * poll these readings every 10 ms until a count is reached or the hang guard runs out. The
 * destructor ends the child by closing its control input.
 */
#include "test_support/panel_link/panel_sim_fixture.h"

#include "panel_link/frames/plexa_message.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX requires this declaration; passing it to posix_spawn gives the simulator this process's
// environment.
extern char** environ;

namespace {
// The simulator either prints its ready line or ends (closing its output), and what a test
// waits for in its log either comes or the test has failed, however long a loaded machine
// takes; the limit only stops a test on a simulator that hangs.
constexpr int kHangGuardMs = 60000;

// Polls until the condition holds; false when it has not within the hang guard.
template <class Condition>
bool WaitUntil(Condition reached)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangGuardMs);
    // The condition is checked before any sleep, so one that already holds returns at once.
    while (!reached()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Reads one byte at a time, so nothing past the newline leaves the pipe. It stops at a newline, at
// end of file, on a read error or at the deadline, and returns what it has without the newline.
// Each poll waits at most 100 ms, so the deadline keeps being rechecked.
QByteArray ReadLine(int fd, int hangGuardMs)
{
    QByteArray line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangGuardMs);
    char c = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        if (::read(fd, &c, 1) != 1 || c == '\n')
            break;
        line.append(c);
    }
    return line;
}

bool WaitForExit(pid_t pid, int timeoutMs)
{
    // Counts 10 ms steps rather than clock time, so the real wait is about timeoutMs or longer; a
    // waitpid that succeeds also reaps the child.
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
} // namespace

QByteArray ReadVersionRequest()
{
    return PlexaMessage(EplexaProtocolCmd_Type::PC_TO_PANEL, QByteArray::fromHex("BE013E")).getRaw(false);
}

PanelSimFixture::PanelSimFixture(const QStringList& arguments)
{
    const QString script = QStringLiteral(QV_SOURCE_DIR "/tools/panel_sim/panel_sim.py");
    QStringList all{QStringLiteral("/usr/bin/python3"), script, QStringLiteral("--control-stdin"),
                    QStringLiteral("--log"), dir_.filePath(QStringLiteral("sim.log"))};
    all += arguments;
    // storage is filled completely before argv takes pointers into it, so no later push_back can
    // move the bytes those pointers address. argv ends with nullptr, as posix_spawn requires.
    std::vector<QByteArray> storage;
    for (const QString& a : all)
        storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int toChild[2] = {-1, -1};
    int fromChild[2] = {-1, -1};
    // With O_CLOEXEC, only the dup2 copies on the child's stdin and stdout survive exec, so the
    // child sees end of input once controlFd_ closes. If a pipe cannot be made, no simulator is
    // started.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    // The parent has already closed its copies of the child's pipe ends, so the ready read sees
    // end of file if the simulator ends without printing.
    controlFd_ = toChild[1];
    // After a failed spawn, pid_ is -1 so the destructor neither waits for nor kills anything, and
    // the pty path and ports are not assigned.
    if (spawned != 0) {
        pid_ = -1;
        ::close(fromChild[0]);
        return;
    }
    // A missing line, or one that is not a JSON object, gives an empty object: the path then reads
    // as an empty string and the ports as 0.
    const QJsonObject ready = QJsonDocument::fromJson(ReadLine(fromChild[0], kHangGuardMs)).object();
    ::close(fromChild[0]);
    ptyPath_ = ready.value(QStringLiteral("pty")).toString();
    tcpPort_ = ready.value(QStringLiteral("tcp_port")).toInt();
    boardPort_ = ready.value(QStringLiteral("board_port")).toInt();
}

PanelSimFixture::~PanelSimFixture()
{
    if (controlFd_ >= 0)
        ::close(controlFd_); // the simulator ends when its control input closes
    // Allows up to 3 s for the simulator to leave on its own, then sends SIGKILL and does a
    // blocking waitpid so the child is reaped.
    if (pid_ > 0 && !WaitForExit(pid_, 3000)) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void PanelSimFixture::Control(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    const QString logged = QStringLiteral("control: ") + line;
    // Counting matches before the write lets a repeated control line wait for its own new entry:
    // the second identical line finds one match and waits for two. A failed or short write waits
    // for nothing.
    const int before = CountLog(logged);
    // The simulator logs each control line once it took effect.
    if (controlFd_ >= 0 && ::write(controlFd_, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size())
        WaitForLog(logged, before + 1);
}

// Rereads the whole file on each call; a missing log gives an empty list, and blank lines are
// dropped.
QStringList PanelSimFixture::LogLines() const
{
    QFile log(dir_.filePath(QStringLiteral("sim.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int PanelSimFixture::CountLog(const QString& text) const
{
    const QStringList lines = LogLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); }));
}

// Matches a line from any source that contains " RX ", whereas PagesWritten takes only pty lines.
// It returns the hexadecimal text between the marker and the two spaces before the command name.
QStringList PanelSimFixture::Requests(const QString& commandName) const
{
    QStringList frames;
    const QString marker = QStringLiteral(" RX ");
    const QString suffix = QStringLiteral("  ") + commandName;
    for (const QString& line : LogLines()) {
        const qsizetype at = line.indexOf(marker);
        if (at >= 0 && line.endsWith(suffix))
            frames.append(line.mid(at + marker.size(), line.size() - at - marker.size() - suffix.size()));
    }
    return frames;
}

QByteArray PanelSimFixture::LastPageWritten(EqvProgrammingPage_Type page) const
{
    const QList<QByteArray> pages = PagesWritten(page);
    return pages.isEmpty() ? QByteArray() : pages.last();
}

QList<QByteArray> PanelSimFixture::PagesWritten(EqvProgrammingPage_Type page) const
{
    constexpr qsizetype kPageIdAt = 7;  // after 0x7E, length, link command, application command
    constexpr qsizetype kPageAt = kPageIdAt + 3;
    constexpr qsizetype kFrameOverhead = 4;  // start byte, two length bytes, end byte
    const QRegularExpression write(QStringLiteral(" pty RX ([0-9A-F ]+)  WRITE_(SINGLE|BLOCK)_PAGE$"));
    QList<QByteArray> pages;
    for (const QString& line : LogLines()) {
        const QRegularExpressionMatch match = write.match(line);
        if (!match.hasMatch())
            continue;
        const QByteArray stuffed = QByteArray::fromHex(match.captured(1).toLatin1());
        QByteArray frame;
        for (qsizetype i = 0; i < stuffed.size(); ++i) {
            // A 0x7D is treated as an escape only past the first byte and with at least two bytes
            // after it; the next byte is added to 0x7D, so 7D 02 becomes 0x7F.
            const bool escaped = static_cast<quint8>(stuffed[i]) == 0x7D && i > 0 && i + 2 < stuffed.size();
            frame.append(escaped ? static_cast<char>(0x7D + static_cast<quint8>(stuffed[++i])) : stuffed[i]);
        }
        // The big-endian length must equal the frame size minus the four overhead bytes. Example:
        // a 20-byte frame needs length 16 and yields 20 - 10 - 3 = 7 page bytes, starting at
        // offset 10.
        const qsizetype length = frame.size() > 3 ? (static_cast<quint8>(frame[1]) << 8 | static_cast<quint8>(frame[2])) : -1;
        if (length + kFrameOverhead != frame.size() || frame.size() <= kPageAt + 2
            || static_cast<quint8>(frame[kPageIdAt]) != static_cast<int>(page))
            continue;
        pages.append(frame.mid(kPageAt, frame.size() - kPageAt - 3));  // without the checksum and the end byte
    }
    return pages;
}

template <class Entry, class Decode>
QList<Entry> PanelSimFixture::JournalEntries(const QRegularExpression& note, Decode decode) const
{
    // Entries keep the log's order, and decode turns each regex match into one Entry.
    QList<Entry> entries;
    for (const QString& line : LogLines()) {
        if (const QRegularExpressionMatch match = note.match(line); match.hasMatch())
            entries.append(decode(match));
    }
    return entries;
}

QList<SimPageRequest> PanelSimFixture::PageRequests(EqvProgrammingPage_Type page, bool writes) const
{
    // "page read: page 2 ZONE parameters 0 13", "page write block: ..." after each request.
    const QRegularExpression note(QStringLiteral(" page %1: page %2 \\S+ parameters (\\d+) (\\d+)$")
                                      .arg(writes ? QStringLiteral("write (single|block)") : QStringLiteral("read()"))
                                      .arg(static_cast<int>(page)));
    // For reads, the empty "read()" group keeps the parameter groups at 2 and 3 in both patterns,
    // and its empty capture makes block false.
    return JournalEntries<SimPageRequest>(note, [](const QRegularExpressionMatch& match) {
        return SimPageRequest{match.captured(2).toInt(), match.captured(3).toInt(), match.captured(1) == u"block"};
    });
}

QList<SimPageRequest> PanelSimFixture::PageReads(EqvProgrammingPage_Type page) const
{
    return PageRequests(page, false);
}

QList<SimPageRequest> PanelSimFixture::PageWrites(EqvProgrammingPage_Type page) const
{
    return PageRequests(page, true);
}

QList<int> PanelSimFixture::WritingEnds() const
{
    static const QRegularExpression note(QStringLiteral(" panel writing end(: (\\d+) block pages committed| outside a block run)"));
    // The "outside a block run" form has no count, so its empty group 2 converts to 0.
    return JournalEntries<int>(note, [](const QRegularExpressionMatch& match) { return match.captured(2).toInt(); });
}

QList<SimAction> PanelSimFixture::RealTimeActions() const
{
    static const QRegularExpression note(QStringLiteral(" panel action (\\d+) on target (\\d+) data ([0-9A-F ]+)$"));
    return JournalEntries<SimAction>(note, [](const QRegularExpressionMatch& match) {
        return SimAction{match.captured(1).toInt(), match.captured(2).toInt(), QByteArray::fromHex(match.captured(3).toLatin1())};
    });
}

int PanelSimFixture::CountRequests(const QString& commandName) const
{
    return static_cast<int>(Requests(commandName).size());
}

bool PanelSimFixture::WaitForLog(const QString& text, int count) const
{
    // Rereads the log every 10 ms until at least count lines contain the text; returns false once
    // the hang guard runs out.
    return WaitUntil([&] { return CountLog(text) >= count; });
}

bool PanelSimFixture::WaitForRequests(const QString& commandName, int count) const
{
    return WaitUntil([&] { return CountRequests(commandName) >= count; });
}
