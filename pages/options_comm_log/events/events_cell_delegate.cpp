/*
 * Draws the events grid's target cells as overlays on the base text, and edits the message,
 * Contact-ID and SIA cells in place. createEditor builds a message list or a key-filtered field
 * and remembers it in open_. setEditorData fills the editor from the edit role. setModelData
 * writes back only a chosen message or a field the user has actually edited. CommitOpenEditor lets
 * the caller push the open editor's value into the model and close it on demand.
 */
#include "pages/options_comm_log/events/events_cell_delegate.h"

#include "app/pictures/gui_shared.h"
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/key_filtered_field.h"
#include "pages/options_comm_log/events/events_grid_model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

namespace {
constexpr int kCidLength = 3;
constexpr int kSiaLength = 2;
constexpr const char* kEdited = "edited";

bool SiaCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

// Never rejects a key. It upper-cases the key and turns any other character into X, so 'b' becomes
// 'B' and '-' becomes 'X'.
bool SiaKey(QChar& key)
{
    key = key.toUpper();
    if (!SiaCharacter(key))
        key = u'X';
    return true;
}

// Corrects the field's text after every change, keeping the cursor.
void CorrectOnEdit(QLineEdit* field, QString (*correct)(const QString&))
{
    // setText does not emit textEdited, so the correction cannot loop. Restoring the cursor keeps
    // an edit in the middle of the text from jumping to the end.
    QObject::connect(field, &QLineEdit::textEdited, field, [field, correct](const QString& text) {
        const QString corrected = correct(text);
        if (corrected != text) {
            const int cursor = field->cursorPosition();
            field->setText(corrected);
            field->setCursorPosition(cursor);
        }
    });
}
}  // namespace

QString CidFieldText(const QString& text)
{
    QString shown = text.toUpper();
    for (QChar& c : shown) {
        // The check runs on a copy, so anything HexDigitKey does to its argument never reaches the
        // text. A rejected character becomes a blank, keeping the length.
        QChar key = c;
        if (!HexDigitKey(key))
            c = u' ';
    }
    return shown;
}

QString SiaFieldText(const QString& text)
{
    QString shown = text.toUpper();
    for (QChar& c : shown) {
        if (!SiaCharacter(c))
            c = u'X';
    }
    return shown;
}

QString SiaCellText(const QString& text)
{
    // 'A' gives 'AX' and an empty text gives 'XX'. leftJustified does not cut a text longer than
    // two.
    return SiaFieldText(text).leftJustified(kSiaLength, u'X');
}

TEventsCellDelegate::TEventsCellDelegate(const TEventsGridModel& model, QObject* parent)
    : TDrawableTextDelegate(parent), model_(model)
{
}

void TEventsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The base text is painted first, then the hatch, the bar and the picture, so the picture lies
    // on top. Non-target columns get only the base paint.
    TDrawableTextDelegate::paint(painter, option, index);
    if (!model_.IsTarget(index.column()))
        return;
    const QVariant state = index.data(TEventsGridModel::kStateRole);
    if (state.isValid() && state.toInt() != int(ETargetState::Allowed)) {
        // The border is grey only for NoEvent. For other non-allowed states it has the hatch's
        // colour and does not stand out.
        const QRect cell = option.rect.adjusted(-3, 0, 0, 0);
        painter->fillRect(cell, QBrush(QColor(0xE0E0E0), Qt::DiagCrossPattern));
        painter->setPen(state.toInt() == int(ETargetState::NoEvent) ? QColor(0x909090) : QColor(0xE0E0E0));
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    }
    const QVariant bar = index.data(TEventsGridModel::kBarRole);
    if (bar.isValid())
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), option.rect.width(), 2), bar.value<QColor>());
    const QVariant picture = index.data(TEventsGridModel::kPictureRole);
    // A negative picture index means no picture. Without guiShared there is no image set to draw
    // from.
    if (picture.isValid() && picture.toInt() >= 0 && guiShared() != nullptr)
        painter->drawPixmap(option.rect.topLeft() + QPoint(2, 2), guiShared()->img20x20.Pixmap(picture.toInt()));
}

QWidget* TEventsCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QWidget* editor = nullptr;
    if (index.column() == model_.MessageColumn()) {
        auto* list = new QComboBox(parent);
        list->setObjectName(QStringLiteral("cmbMessage"));
        // Each entry holds its message's text as the cell holds it.
        for (const QString& message : model_.MessageItems())
            AddDrawableItem(list, message, message);
        editor = list;
    } else {
        auto* field = new QLineEdit(parent);
        const bool cid = index.column() == model_.CidColumn();
        field->setObjectName(cid ? QStringLiteral("eCid") : QStringLiteral("eSia"));
        // The C-ID field takes 3 characters and the SIA field 2.
        field->setMaxLength(cid ? kCidLength : kSiaLength);
        FilterFieldKeys(field, cid ? KeyFilter(HexDigitKey) : KeyFilter(SiaKey));
        CorrectOnEdit(field, cid ? CidFieldText : SiaFieldText);
        // The field is shorter than a code from the panel or a file may be: only an edited
        // text replaces the cell's.
        QObject::connect(field, &QLineEdit::textEdited, field, [field] { field->setProperty(kEdited, true); });
        editor = field;
    }
    open_ = editor;
    return editor;
}

void TEventsCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(list->findData(text));
    else
        ShowDrawableText(static_cast<QLineEdit*>(editor), text);
}

void TEventsCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // Without a chosen item (the cell's message is not offered) the cell keeps its text.
        if (list->currentIndex() >= 0)
            model->setData(index, list->currentData(), Qt::EditRole);
        return;
    }
    // A field that was never edited leaves the cell alone, so a longer code from the panel is not
    // cut to the field's length.
    if (!editor->property(kEdited).toBool())
        return;
    const QString text = static_cast<QLineEdit*>(editor)->text();
    // SIA is padded with X to two characters. C-ID is stored as shown and may be shorter than
    // three.
    model->setData(index, index.column() == model_.SiaColumn() ? SiaCellText(text) : CidFieldText(text), Qt::EditRole);
}

void TEventsCellDelegate::CommitOpenEditor()
{
    if (open_ == nullptr)
        return;
    QWidget* editor = open_;
    // open_ is cleared before the signals, so a re-entrant call finds nothing to commit. Being a
    // QPointer, open_ also reads null once the editor is deleted.
    open_ = nullptr;
    emit commitData(editor);
    emit closeEditor(editor);
}
