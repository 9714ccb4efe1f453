#pragma once
// The rows of the installation view's real-time log grid: the newest entries of a panel's
// real-time log (at most eight), each decoded by the panel into the grid's ten columns and
// coloured by its own event class. In user mode nothing older than the last clearing of the
// panel's log is shown.
//
// Each refresh works on one copy of the log taken under the log's lock, so the texts and
// the colour of a row always come from the same entry, however many entries the polling
// thread adds meanwhile.
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <array>
#include <vector>

class TlanguageMngr;
class TLogEntry;
class TQVPanel;

class TRealTimeLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumnCount = 10;
    static constexpr int kMostRows = 8;
    enum Column { colDate, colTime, colClass, colDescription, colPanel, colLoop, colDevice, colMode, colThrChan, colZone };

    explicit TRealTimeLogModel(QObject* parent = nullptr);

    // Without a language manager the headers stay in English.
    void LinkLangMngr(const TlanguageMngr* language);
    // Relabels the headers in the active language.
    void CaricaLingua();

    // Shows the newest entries of the panel's real-time log; an empty log leaves the rows as
    // they are.
    void RefreshRealTimeLog(const TQVPanel& panel, bool userMode);

    // The row colour of an event class (the panel's class number); white for any other.
    static QColor ClassColour(int eventClass);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row {
        std::array<QString, kColumnCount> cells;
        QColor colour;
    };

    static Row MakeRow(const TQVPanel& panel, const TLogEntry& entry);
    static QColor EntryColour(const TLogEntry& entry);

    const TlanguageMngr* language_ = nullptr;
    std::vector<Row> rows_;
};
