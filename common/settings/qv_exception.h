#pragma once
// The one base class of every exception the model, file and settings code raises.
// It carries the fixed English text that users and logs see; translation happens in the GUI.
#include <QString>
#include <stdexcept>

class QvException : public std::runtime_error
{
public:
    explicit QvException(const QString& text);
    QString text() const { return QString::fromUtf8(what()); }
};
