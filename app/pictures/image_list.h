#pragma once
// A list of pictures of one size that pages, toolbars and trees draw by position. Positions
// are fixed by the pages that use them; a position without a picture draws nothing.
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

class QPainter;

class TImageList
{
public:
    explicit TImageList(QSize size);

    QSize Size() const { return size_; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Appends the picture (scaled to the list's size when it differs) and returns its position.
    int Add(const QPixmap& picture);
    // Puts the picture at the position, growing the list with empty positions as needed.
    void Put(int index, const QPixmap& picture);
    void Clear() { images_.clear(); }

    // Whether the position holds a picture.
    bool Has(int index) const { return index >= 0 && index < Count() && !images_[index].isNull(); }
    // The picture at the position; a transparent picture of the list's size when there is none.
    QPixmap Pixmap(int index) const;
    // The picture as an icon; Qt greys it for disabled buttons.
    QIcon Icon(int index) const;
    // Draws the picture with its top left corner at the point.
    void Draw(QPainter& painter, QPoint topLeft, int index) const;

private:
    QPixmap Fitted(const QPixmap& picture) const;

    QSize size_;
    QList<QPixmap> images_;
};
