#pragma once
// The editor of one wire of the wire database: description, resistance and section of a
// working copy, which the caller takes over when the dialog closes with OK.
#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
class TlanguageMngr;
class TTspinEdit;
class TWire;

class TfrmWireEditor : public QDialog
{
    Q_OBJECT

public:
    TfrmWireEditor(QWidget* AOwner, const TWire& wire, const TlanguageMngr* language);
    ~TfrmWireEditor() override;

    void CaricaLingua();
    void DataToForm();
    const TWire& LocalWire() const { return *localWire; }

    // Edits the wire with the caption; on OK the wire takes the edited values and the answer
    // is true, otherwise the wire is left as it was.
    static bool EditWire(QWidget* owner, TWire& wire, const QString& caption, const TlanguageMngr* language);

    QLabel* lblWireDescription;
    QLineEdit* eWireDescription;
    QLabel* lblWireResistance;
    TTspinEdit* bseWireResistance;
    QLabel* lblWireSection;
    TTspinEdit* bseWireSection;
    QToolBar* tbSubmit;
    QAction* tbtnOk;
    QAction* tbtnCancel;

private:
    void tbtnOkClick();

    const TlanguageMngr* linkedlang;
    std::unique_ptr<TWire> localWire;
};
