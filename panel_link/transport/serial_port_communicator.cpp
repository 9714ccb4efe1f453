/*
 * Carries the raw bytes of a serial or USB channel over one TComPort. Initialize only stores the
 * line settings and the reply-end choice, and Open hands them to the port. Send clears stale input
 * and then writes. Receive gathers chunks into rxBuffer_ until the end byte arrives or the line
 * stays silent, and GetRxBuffer hands those bytes over and leaves the buffer empty.
 */
#include "panel_link/transport/serial_port_communicator.h"

#include <chrono>
#include <thread>
#include <utility>

bool SerialPortCommunicator::Initialize(const QString& devicePath, TBaudRate br, TDataBits db, TParityBits pb,
                                        TStopBits sb, TFlowControl fc, int msgTo, int chrMsgEnd)
{
    comPort_.DevicePath = devicePath;
    comPort_.BaudRate = br;
    comPort_.DataBits = db;
    comPort_.ParityBits = pb;
    comPort_.StopBits = sb;
    comPort_.FlowControl = fc;
    rxMsgTimeoutMs_ = msgTo;
    // Any value outside 0..255, such as -1, turns the end byte off, so only silence can end a
    // receive.
    useCharMsgEnd_ = chrMsgEnd >= 0 && chrMsgEnd <= 255;
    rxCharMsgEnd_ = static_cast<char>(chrMsgEnd & 0xFF);
    return true;
}

bool SerialPortCommunicator::Send(const QByteArray& data)
{
    if (!comPort_.IsOpen())
        return false;
    comPort_.ClearRxBuffer();
    return comPort_.Write(data);
}

ERxResult SerialPortCommunicator::Receive(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    if (!comPort_.IsOpen())
        return Error;
    rxBuffer_.clear();
    const auto silence = std::chrono::milliseconds(timeoutMs < 0 ? rxMsgTimeoutMs_ : timeoutMs);
    auto lastByte = Clock::now();
    for (;;) {
        const int waiting = comPort_.ComInBufferCount();
        if (waiting == 0) {
            const auto left = silence - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastByte);
            // Silence is counted from the last chunk that brought bytes, not from the call. With
            // nothing gathered this is a time-out; otherwise the bytes so far are the reply.
            if (left.count() < 0)
                return rxBuffer_.isEmpty() ? TimedOut : NoError;
            if (!comPort_.WaitForInput(static_cast<int>(left.count()) + 1))
                std::this_thread::sleep_for(std::chrono::milliseconds(1)); // a line hung up wakes poll at once
            continue;
        }
        const qsizetype before = rxBuffer_.size();
        if (!comPort_.Read(rxBuffer_, waiting))
            return Error;
        // A read that added nothing does not restart the silence, so empty wake-ups cannot stretch
        // a receive.
        if (rxBuffer_.size() == before)
            continue;
        lastByte = Clock::now();
        // The end byte ends the reply wherever it lies in what was just read: noise after it
        // must not hold the reply back until the line falls silent.
        if (useCharMsgEnd_ && rxBuffer_.indexOf(rxCharMsgEnd_, before) >= 0)
            return NoError;
    }
}

QByteArray SerialPortCommunicator::GetRxBuffer()
{
    return std::exchange(rxBuffer_, QByteArray());
}
