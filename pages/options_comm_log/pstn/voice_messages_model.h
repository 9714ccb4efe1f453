#pragma once
// The PSTN page's voice-message list: one row per message with the columns "Id"
// ("Message #01" to "#32"), "Label" and "Audio" ("True" when it holds audio). A label the user
// may not change is grey; a message holding audio is bold, one that must hold audio and does
// not is italic. The model reads the communicator live and owns nothing.
#include <QAbstractTableModel>

class TQV733Pstn;
class TQV733PSTN_VoxMex;
class TlanguageMngr;

class TVoiceMessagesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum EColumn { colId, colLabel, colAudio, kColumns };

    void Link(const TQV733Pstn* pstn, const TlanguageMngr* language);
    void Reload();
    void Refresh();
    TQV733PSTN_VoxMex* MessageAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TQV733Pstn* pstn_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
};
