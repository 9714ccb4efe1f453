/*
 * Runs the work on a std::thread while the calling thread polls an atomic flag, ticking and
 * handling events between checks; an exception comes back as text.
 */
#include "app/shell/background_work.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <exception>
#include <thread>

QString RunInBackground(const std::function<void()>& work, const std::function<void()>& tick)
{
    std::atomic<bool> finished = false;
    QString failure;
    std::thread worker([&] {
        try {
            work();
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            failure = QStringLiteral("Unknown exception");
        }
        // Set only after failure is written, so when the loop exits it sees the final text.
        finished = true;
    });
    while (!finished) {
        QThread::msleep(10);
        tick();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    worker.join();
    return failure;
}
