#pragma once
// An IPv4 address edited as four octet boxes separated by " . ". Each box takes up to three
// digits; "." moves on to the next box; a value above 255 becomes 255 and an emptied box
// becomes 0 when left, each with a beep.
#include <QString>
#include <QWidget>

class QLineEdit;
class QGridLayout;

class TTIpEdit : public QWidget
{
    Q_OBJECT

public:
    explicit TTIpEdit(QWidget* parent = nullptr);

    // The four octets joined by "." (an empty or unreadable box counts 0; "007" reads 7).
    QString ipAddress() const;
    // Takes the digits and dots of the text octet by octet ("300..7.x" sets 255, 0, 7); boxes
    // the text does not reach keep their text; a fifth octet is ignored.
    void setIpAddress(const QString& address);

    QLineEdit* Edit4;  // first octet
    QLineEdit* Edit3;
    QLineEdit* Edit2;
    QLineEdit* Edit1;  // fourth octet

signals:
    // After every change of a box's text (after the correction to 255).
    void OnChange(TTIpEdit* sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* OctetBox(int position) const;
    int PositionOf(const QObject* box) const;
    void OctetChanged(QLineEdit* box);
};
