#pragma once
// Starts the simulated panel (tools/panel_sim) as a child process for one test, reads the
// line with its pty path and TCP port, and stops it again. Its frame log goes to a file the
// test can read, and failure modes can be switched while it runs.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/types.h>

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
    // The received frames of that command, in hexadecimal as logged.
    QStringList Requests(const QString& commandName) const;

private:
    QTemporaryDir dir_;
    pid_t pid_ = -1;
    int controlFd_ = -1;
    QString ptyPath_;
    int tcpPort_ = 0;
    int boardPort_ = 0;
};

// The READ_VERSION request to the master panel ('>'), unstuffed and in clear.
QByteArray ReadVersionRequest();
