#pragma once
// How the events grid draws and edits its cells: target cells hatched where the entry cannot
// take the row's events, the entry group's bar over the first row, the behaviour's picture in a
// ticked cell; the Contact-ID, SIA and message cells edited in place by a hex field (a
// character it cannot take shows as a blank), a SIA field (as "X") and the message list.
#include "app/widgets/drawable_text.h"

#include <QPointer>

class TEventsGridModel;

class TEventsCellDelegate : public TDrawableTextDelegate
{
    Q_OBJECT

public:
    TEventsCellDelegate(const TEventsGridModel& model, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The open editor's value goes into its cell and the editor closes.
    void CommitOpenEditor();
    QWidget* OpenEditor() const { return open_; }

private:
    const TEventsGridModel& model_;
    mutable QPointer<QWidget> open_;
};

// The text the C-ID field shows for typed or pasted text: upper case, a character that is not
// a hex digit a blank.
QString CidFieldText(const QString& text);
// The SIA field's text: upper case, a character outside 0-9 and A-Z an "X".
QString SiaFieldText(const QString& text);
// What leaving the SIA field stores: its text padded on the right with "X" to two characters.
QString SiaCellText(const QString& text);
