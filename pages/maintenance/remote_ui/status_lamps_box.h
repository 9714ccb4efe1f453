#pragma once
// The box of status lamps of the remote keypad area: paints the lamps of the panel's live
// status (StatusLamps) with the shared image lists. It only paints; the frame asks it to
// repaint on every real-time refresh.
#include <QWidget>
#include <functional>

class TlanguageMngr;
class TQVPanel;

class TStatusLampsBox : public QWidget
{
    Q_OBJECT

public:
    explicit TStatusLampsBox(QWidget* parent = nullptr);

    // Links kept, not owned; without a panel nothing is painted. linkFailing tells whether the
    // polling thread reports a channel or polling error.
    void Link(const TQVPanel* panel, std::function<bool()> linkFailing, const TlanguageMngr* language);

    // Pictures of the shared lists: 20 x 20 lamps, 16 x 16 connection-lost mark.
    static constexpr int kAlarmLitImage = 64;
    static constexpr int kLitImage = 62;
    static constexpr int kUnlitImage = 63;
    static constexpr int kConnectionLostImage = 12;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TQVPanel* panel_ = nullptr;
    std::function<bool()> linkFailing_;
    const TlanguageMngr* language_ = nullptr;
};
