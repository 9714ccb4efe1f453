#pragma once
// The dot preview of the second family's 4-line, 40-character display: 160 character cells of
// 5 x 7 dots of 3 x 3 pixels on olive, cell p (from 0) in column p mod 40 and row p div 40,
// cells 6 dots apart across and 9 down; each character lights the dots of its glyph in the
// display's own font.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QWidget>

class TLcdPreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kColumns = 40;
    static constexpr int kRows = 4;
    static constexpr int kDot = 3;

    explicit TLcdPreview(QWidget* parent = nullptr);

    // The display's code-page bytes, from cell 1 on; what lies beyond 160 bytes is not shown.
    void SetCodes(const QByteArray& codes);
    const QByteArray& Codes() const { return codes_; }

    // The rectangle of dot (column, row) of cell p (from 0).
    static QRect DotRect(int cell, int column, int row);
    // The dots the bytes light, cell by cell.
    static QList<QRect> LitDots(const QByteArray& codes);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray codes_;
};
