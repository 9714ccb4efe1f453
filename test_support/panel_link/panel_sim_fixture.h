#pragma once
// Starts the simulated panel (tools/panel_sim) as a child process for one test, reads the
// line with its pty path and TCP port, and stops it again. Its frame log goes to a file the
// test can read, and failure modes can be switched while it runs. The log is also read as a
// journal of what the panel was asked: page reads and writes by page, writing ends and
// real-time actions.
#include "panel_link/page_codec/programming_page_type.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <sys/types.h>

class QRegularExpression;

// One request of a programming page, as the simulated panel decoded it: the page's two
// parameters (which item of the page: loop and address, output, zone, part, language) and, for
// a write, whether it went as a block page (taken at the writing end) or as a single page.
struct SimPageRequest {
    int first = 0;
    int second = 0;
    bool block = false;
    bool operator==(const SimPageRequest&) const = default;
    friend void PrintTo(const SimPageRequest& r, std::ostream* out)
    {
        *out << "{" << r.first << ", " << r.second << (r.block ? ", block}" : "}");
    }
};

// A real-time action the panel carried out: the action, its target and the three bytes that
// name the target (zone number high byte first; logic loop and address, channel).
struct SimAction {
    int action = 0;
    int target = 0;
    QByteArray data;
    bool operator==(const SimAction&) const = default;
    friend void PrintTo(const SimAction& a, std::ostream* out)
    {
        *out << "{" << a.action << ", " << a.target << ", " << a.data.toHex(' ').toStdString() << "}";
    }
};

class PanelSimFixture
{
public:
    // Extra command-line arguments, e.g. {"--mode", "SplitReply"}.
    explicit PanelSimFixture(const QStringList& arguments = {});
    ~PanelSimFixture();
    PanelSimFixture(const PanelSimFixture&) = delete;
    PanelSimFixture& operator=(const PanelSimFixture&) = delete;

    bool Started() const { return tcpPort_ > 0 || !ptyPath_.isEmpty(); }
    QString PtyPath() const { return ptyPath_; }
    int TcpPort() const { return tcpPort_; }
    // The IP board's own port.
    int BoardPort() const { return boardPort_; }

    // Sends one control line ("mode NoReply", "clear").
    void Control(const QString& line);
    // The log lines written so far.
    QStringList LogLines() const;
    // Waits until at least count log lines contain text; false only when that has not come
    // within the hang guard.
    bool WaitForLog(const QString& text, int count) const;
    int CountLog(const QString& text) const;
    // Requests received with this command name ("READ_VERSION", "PROG_DATA_RQST").
    int CountRequests(const QString& commandName) const;
    // Waits until at least count requests of that command came; false only when they have not
    // come within the hang guard.
    bool WaitForRequests(const QString& commandName, int count) const;
    // The received frames of that command, in hexadecimal as logged.
    QStringList Requests(const QString& commandName) const;

    // The reads of that page the panel received, in order.
    QList<SimPageRequest> PageReads(EqvProgrammingPage_Type page) const;
    // The writes of that page the panel received, single and block pages, in order.
    QList<SimPageRequest> PageWrites(EqvProgrammingPage_Type page) const;
    // The page of the last write of that page id (single or block page) the panel received on
    // its serial line, taken out of the frame as the line carries it (stuffed, in clear): after
    // the start byte, the length, the link and application commands, the page id and the two
    // parameters; empty when there was none.
    QByteArray LastPageWritten(EqvProgrammingPage_Type page) const;
    // Every page of that page id the panel received written on its serial line, in order, each
    // as LastPageWritten gives it.
    QList<QByteArray> PagesWritten(EqvProgrammingPage_Type page) const;
    // The writing ends the panel took, in order: the number of block pages each one closed (0
    // for one outside a block run).
    QList<int> WritingEnds() const;
    // The real-time actions the panel carried out, in order (an action with a wrong access
    // code is not carried out).
    QList<SimAction> RealTimeActions() const;

private:
    QList<SimPageRequest> PageRequests(EqvProgrammingPage_Type page, bool writes) const;
    // The log lines the pattern matches, each decoded.
    template <class Entry, class Decode>
    QList<Entry> JournalEntries(const QRegularExpression& note, Decode decode) const;

    QTemporaryDir dir_;
    pid_t pid_ = -1;
    int controlFd_ = -1;
    QString ptyPath_;
    int tcpPort_ = 0;
    int boardPort_ = 0;
};

// The READ_VERSION request to the master panel ('>'), unstuffed and in clear.
QByteArray ReadVersionRequest();
