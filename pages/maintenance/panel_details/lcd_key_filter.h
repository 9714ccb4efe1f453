#pragma once
// The key filter of edit fields whose text goes to the panel display: a character the display
// has goes in as the display shows it, any other is refused (TguiShared::ValidateLCDCharacter).
#include <QObject>

class QLineEdit;

class TLcdKeyFilter : public QObject
{
    Q_OBJECT

public:
    // Filters the field's keys for the field's life.
    static void Install(QLineEdit& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
