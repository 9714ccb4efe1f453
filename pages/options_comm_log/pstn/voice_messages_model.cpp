/*
 * Serves the PSTN communicator's voice messages to views as a table that is read live. rowCount
 * and data ask the linked communicator on every call, so Link and Reload only swap the pointers
 * and tell views to start over. Refresh repaints every cell after messages changed in place.
 */
#include "pages/options_comm_log/pstn/voice_messages_model.h"

#include "common/text/translated.h"
#include "panel_model/communicators/qv733_pstn.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {
constexpr const char* kColumnCaptions[] = {"Id", "Label", "Audio"};
}

void TVoiceMessagesModel::Link(const TQV733Pstn* pstn, const TlanguageMngr* language)
{
    pstn_ = pstn;
    language_ = language;
    // The reset tells attached views that the row count may differ for the new communicator.
    Reload();
}

void TVoiceMessagesModel::Reload()
{
    beginResetModel();
    endResetModel();
}

void TVoiceMessagesModel::Refresh()
{
    // With no rows, index(-1, ...) would be invalid, so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1));
}

TQV733PSTN_VoxMex* TVoiceMessagesModel::MessageAt(int row) const
{
    // Returns null for an unlinked model or a row outside 0..rowCount()-1, and data() turns that
    // into an empty value.
    if (pstn_ == nullptr || row < 0 || row >= rowCount())
        return nullptr;
    return pstn_->VoiceMessages()[size_t(row)].get();
}

int TVoiceMessagesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || pstn_ == nullptr ? 0 : int(pstn_->VoiceMessages().size());
}

int TVoiceMessagesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant TVoiceMessagesModel::data(const QModelIndex& index, int role) const
{
    const TQV733PSTN_VoxMex* message = MessageAt(index.row());
    if (message == nullptr)
        return {};
    const bool audio = !message->wavData.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // Row 0 shows the translated word and " #01"; row 11 shows " #12".
        case colId: return Tr(language_, "Message") + QStringLiteral(" #%1").arg(index.row() + 1, 2, 10, QChar(u'0'));
        case colLabel: return message->name();
        case colAudio: return audio ? QStringLiteral("True") : QStringLiteral("False");
        }
        return {};
    case Qt::ForegroundRole:
        return message->nameCanBeChanged ? QColor(Qt::black)
                                         : QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
    case Qt::FontRole: {
        QFont font;
        font.setBold(audio);
        // Italic marks a message that holds no audio although it may not be left empty.
        font.setItalic(!audio && !message->waveCanBeNull);
        return font;
    }
    }
    return {};
}

QVariant TVoiceMessagesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
        return {};
    return Tr(language_, kColumnCaptions[section]);
}
