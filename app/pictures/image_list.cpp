/*
 * Stores pixmaps of one size by position. Every picture that goes in through Add or Put is first
 * fitted to the list's size. A read outside the list or at an empty position gives a transparent
 * picture or draws nothing.
 */
#include "app/pictures/image_list.h"

#include <QPainter>

TImageList::TImageList(QSize size)
    : size_(size)
{
}

QPixmap TImageList::Fitted(const QPixmap& picture) const
{
    if (picture.isNull() || picture.size() == size_)
        return picture;
    // The aspect ratio is kept: 100 x 50 in a 48 x 48 list becomes 48 x 24.
    return picture.scaled(size_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int TImageList::Add(const QPixmap& picture)
{
    images_.append(Fitted(picture));
    return Count() - 1;
}

void TImageList::Put(int index, const QPixmap& picture)
{
    if (index < 0)
        return;
    while (Count() <= index)
        images_.append(QPixmap());
    images_[index] = Fitted(picture);
}

QPixmap TImageList::Pixmap(int index) const
{
    if (index >= 0 && index < Count() && !images_[index].isNull())
        return images_[index];
    QPixmap empty(size_);
    empty.fill(Qt::transparent);
    return empty;
}

QIcon TImageList::Icon(int index) const
{
    return QIcon(Pixmap(index));
}

void TImageList::Draw(QPainter& painter, QPoint topLeft, int index) const
{
    if (index >= 0 && index < Count() && !images_[index].isNull())
        painter.drawPixmap(topLeft, images_[index]);
}
