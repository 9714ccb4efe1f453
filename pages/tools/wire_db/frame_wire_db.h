#pragma once
// The "Wires DB" tab of the utilities page: the program-wide list of wire types that the loop
// loading calculation picks from, with add, edit (also by clicking a row's Id), delete with a
// question, import of a legacy wire file and CSV export. Every change goes straight into the
// core's list, which the core saves at exit.
#include "pages/tools/tool_tab_page.h"
#include "pages/tools/wire_db/wire_db_model.h"

#include <memory>

class QGroupBox;
class QTableView;
class TFrameWireDbManager;

class TFrameWireDb : public TToolTabPage
{
    Q_OBJECT

public:
    explicit TFrameWireDb(QWidget* parent = nullptr);
    ~TFrameWireDb() override;

    // Makes the manager (for every panel family); the wires are the core's unless tests link
    // their own list first.
    void LinkInstallation(IViewedInstallation* InstTolink) override;
    void LinkWires(TWireList* wires) { wires_ = wires; }
    TWireList& Wires() const;

    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override {}

    QToolBar* tbWireDbActions;
    QAction* tbtnLoadWireDb;
    QAction* tbtnAddWireToDb;
    QAction* tbtnEdit;
    QAction* tbtnRemoveWireFromDb;
    QAction* tbtnPrintWireDb;
    QGroupBox* gbWireDatabase;
    QTableView* sgWireDb;
    TWireDbModel model;

private:
    TWireList* wires_ = nullptr;
    std::unique_ptr<TFrameWireDbManager> manager_;
};
