/*
 * Builds the widgets of the wire database tab and leaves its behaviour to a TFrameWireDbManager,
 * made in LinkInstallation. Until then, ComputeVisibility and DataToForm do nothing. The grid
 * shows the model, which is pointed at the list that Wires() returns: one linked beforehand,
 * otherwise the core's.
 */
#include "pages/tools/wire_db/frame_wire_db.h"

#include "app/shell/qon_core.h"
#include "common/settings/qv_exception.h"
#include "pages/tools/wire_db/frame_wire_db_manager.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Pictures of the shared 32 x 32 list.
constexpr int kImportImage = 4;
constexpr int kAddImage = 11;
constexpr int kEditImage = 7;
constexpr int kRemoveImage = 12;
constexpr int kExportImage = 18;
} // namespace

// The actions are made in the initialiser list from tbWireDbActions, so the toolbar must stay
// declared before them in the class; reordering the members would hand AddToolAction a toolbar not
// yet made.
TFrameWireDb::TFrameWireDb(QWidget* parent)
    : TToolTabPage(parent),
      tbWireDbActions(new QToolBar(this)),
      tbtnLoadWireDb(AddToolAction(tbWireDbActions, "tbtnLoadWireDb", kImportImage)),
      tbtnAddWireToDb(AddToolAction(tbWireDbActions, "tbtnAddWireToDb", kAddImage)),
      tbtnEdit(AddToolAction(tbWireDbActions, "tbtnEdit", kEditImage)),
      tbtnRemoveWireFromDb(AddToolAction(tbWireDbActions, "tbtnRemoveWireFromDb", kRemoveImage)),
      tbtnPrintWireDb(AddToolAction(tbWireDbActions, "tbtnPrintWireDb", kExportImage)),
      gbWireDatabase(new QGroupBox(this)),
      sgWireDb(new QTableView(gbWireDatabase))
{
    tbWireDbActions->setObjectName(QStringLiteral("tbWireDbActions"));
    tbWireDbActions->setIconSize(QSize(28, 28));
    gbWireDatabase->setObjectName(QStringLiteral("gbWireDatabase"));
    sgWireDb->setObjectName(QStringLiteral("sgWireDb"));
    // The model is a member of the page, so it lives as long as the view that shows it.
    sgWireDb->setModel(&model);
    // Whole rows, one at a time, and no editing in the cells: changes go only through the editor
    // dialog.
    sgWireDb->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgWireDb->setSelectionMode(QAbstractItemView::SingleSelection);
    sgWireDb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row numbers are hidden because the model's Id column already numbers the rows from 1.
    sgWireDb->verticalHeader()->hide();
    auto* grid = new QVBoxLayout(gbWireDatabase);
    grid->addWidget(sgWireDb);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbWireDbActions);
    layout->addWidget(gbWireDatabase, 1);
}

TFrameWireDb::~TFrameWireDb() = default;

// A list linked with LinkWires wins over the core's list; with neither, it throws, and
// LinkInstallation passes that on.
TWireList& TFrameWireDb::Wires() const
{
    if (wires_ != nullptr)
        return *wires_;
    if (TQONCore* core = QONCore())
        return core->WireDb();
    throw QvException(QStringLiteral("TFrameWireDb: no wire database"));
}

void TFrameWireDb::LinkInstallation(IViewedInstallation* InstTolink)
{
    TToolTabPage::LinkInstallation(InstTolink);
    // The model is pointed at the list before the manager is made, so the manager's first
    // DataToForm shows those wires.
    model.LinkWires(&Wires());
    // Made for any installation, null included; each call replaces the previous manager.
    manager_ = std::make_unique<TFrameWireDbManager>(this);
    manager_->AttachHandlers();
}

void TFrameWireDb::ComputeVisibility()
{
    // Before the first LinkInstallation there is no manager, and both calls do nothing.
    if (manager_)
        manager_->ComputeVisibility();
}

void TFrameWireDb::DataToForm()
{
    if (manager_)
        manager_->DataToForm();
}
