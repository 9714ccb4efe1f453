/*
 * Drives the new-installation dialog. The selector holds the current choice, and the presenter
 * both feeds it and observes it. Showing the form loads the texts and calls Update. Each list
 * activation passes the chosen value to the selector, and Update, given the selector as sender,
 * rebuilds every list, the description and OK's state from it. OK looks up the catalogue's closest
 * firmware entry again; only when one exists does it store the chosen variant and entry and accept
 * the dialog. The picture box is painted from the shared 250x250 images for the selected type and
 * variant.
 */
#include "app/shell/new_panel_presenter.h"

#include "app/pictures/gui_shared.h"
#include "app/shell/frm_new_panel.h"
#include "app/widgets/paint_box.h"
#include "common/text/language_mngr.h"
#include "panel_model/catalogue/cfg_db.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
// FillList tries the enum values 0 to limit-1 only, so higher values are never listed.
constexpr int kPanelTypeLimit = 4;
constexpr int kVariantLimit = 6;

// Fills a list with the set's members below the limit (display name, value as item data) and
// selects the one named like `selected`.
template <class E>
void FillList(QComboBox& list, const EnumSet<E>& members, int limit, E selected)
{
    // Blocks the list's signals while it is rebuilt.
    const QSignalBlocker blocker(list);
    list.show();
    list.clear();
    for (int value = 0; value < limit; ++value) {
        const auto member = static_cast<E>(value);
        if (members.contains(member))
            list.addItem(CfgDb().AsString(member), value);
    }
    list.setEnabled(true);
    // The selection is matched by display text; when the selected member is not listed, findText
    // gives -1, leaving nothing selected and OK disabled.
    list.setCurrentIndex(list.findText(CfgDb().AsString(selected)));
}
} // namespace

TNewPanelPresenter::TNewPanelPresenter(TfrmNewPanel* ANewPanelForm, const TlanguageMngr& language)
    : TGuiPresenter<TfrmNewPanel>(ANewPanelForm, false, typeid(TNewPanelPresenter)),
      Flanguage(language),
      FTheSubject(std::make_unique<TQVPanelSelector>(language))
{
    // The form now forwards its events here; the destructor undoes this link and the paint hook.
    TheGui()->SetThePresenter(this);
    TheGui()->pbxPanel->OnPaint = [this](QPainter& painter) { PaintPanel(painter); };
    FTheSubject->Init();
    FTheSubject->Attach(this);
}

TNewPanelPresenter::~TNewPanelPresenter()
{
    FTheSubject->Detach(this);
    TheGui()->pbxPanel->OnPaint = nullptr;
    // The link is cleared only if it still points here, since done() may already have cleared it.
    if (TheGui()->ThePresenter() == this)
        TheGui()->SetThePresenter(nullptr);
}

void TNewPanelPresenter::CaricaLingua()
{
    TfrmNewPanel& form = *TheGui();
    form.setWindowTitle(Flanguage.CaricaStringa(QStringLiteral("Create new installation")));
    form.pnlTitle->setText(Flanguage.CaricaStringa(QStringLiteral("Choose master panel")));
    form.lblModel->setText(Flanguage.CaricaStringa(QStringLiteral("Type")));
    form.lblFw->setText(Flanguage.CaricaStringa(QStringLiteral("Firmware")));
    form.gbDescription->setTitle(Flanguage.CaricaStringa(QStringLiteral("Description")));
    form.tbtnOk->setText(Flanguage.CaricaStringa(QStringLiteral("OK")));
    form.tbtnCancel->setText(Flanguage.CaricaStringa(QStringLiteral("Cancel")));
}

void TNewPanelPresenter::HandleTheEvent(QObject* sender)
{
    TfrmNewPanel& form = *TheGui();
    // The form itself as sender means it has just been shown.
    if (sender == &form) {
        CaricaLingua();
        Update(FTheSubject.get());
    } else if (sender == form.tbtnOk) {
        Accept();
    } else if (sender == form.tbtnCancel) {
        form.reject();
    } else if (sender == form.cmbPanelChoice) {
        // The item data holds the enum value that FillList stored.
        FTheSubject->SetSelectedPanel(static_cast<Epanel_Type>(form.cmbPanelChoice->currentData().toInt()));
    } else if (sender == form.cbModel) {
        FTheSubject->SetSelectedPanelVariant(static_cast<Epanel_Variant>(form.cbModel->currentData().toInt()));
    } else if (sender == form.cmbFwChoice) {
        // The firmware list has no item data, so the firmware is chosen by its text.
        FTheSubject->SetSelectedFirmware(form.cmbFwChoice->currentText());
    }
}

void TNewPanelPresenter::Update(IDataSubject* sender)
{
    if (sender != FTheSubject.get())
        return;
    TfrmNewPanel& form = *TheGui();
    const TQVPanelSelector& selector = *FTheSubject;
    FillList(*form.cmbPanelChoice, selector.AvailablePanels(), kPanelTypeLimit, selector.SelectedPanel());
    // The network-type list is kept hidden and empty on every rebuild.
    form.cmbNetType->hide();
    form.cmbNetType->clear();
    FillList(*form.cbModel, selector.AvalableVariantsForSelectedPanel(), kVariantLimit, selector.SelectedPanelVariant());
    {
        const QSignalBlocker blocker(form.cmbFwChoice);
        const QStringList& firmwares = selector.AvailableFirmwaresForSelectedPanel();
        form.cmbFwChoice->setVisible(!firmwares.isEmpty());
        form.lblFw->setVisible(!firmwares.isEmpty());
        form.cmbFwChoice->clear();
        form.cmbFwChoice->addItems(firmwares);
        form.cmbFwChoice->setEnabled(true);
        // When the selected firmware is not listed, indexOf gives -1 and nothing is selected.
        form.cmbFwChoice->setCurrentIndex(firmwares.indexOf(selector.SelectedFirmware()));
    }
    form.lblPanelName->setText(selector.PanelFullName());
    form.lblPanelDescription->setText(selector.Description());
    // A variant the catalogue lists without firmware cannot be built: OK waits for a firmware.
    form.tbtnOk->setEnabled(form.cmbPanelChoice->currentIndex() >= 0 && form.cbModel->currentIndex() >= 0
                            && ClosestFirmware() != nullptr);
    // Repaints the picture for the new selection.
    form.pbxPanel->update();
}

const TFirmwareCfg* TNewPanelPresenter::ClosestFirmware() const
{
    const TPanelCfg* config = CfgDb().FindPanelCfg(FTheSubject->SelectedPanel());
    // A panel type with no catalogue entry yields nullptr.
    return config != nullptr ? config->SearchClosestFirmware(FTheSubject->SelectedPanelVariant(), FTheSubject->SelectedFirmware())
                             : nullptr;
}

void TNewPanelPresenter::Accept()
{
    const TFirmwareCfg* firmware = ClosestFirmware();
    // When no entry is found, the dialog stays open and nothing is stored.
    if (firmware == nullptr)
        return;
    // A new installation always starts from the master address.
    FChosenNetAddress = EpanelNet_Type::pntMASTER;
    FChosenVariant = FTheSubject->SelectedPanelVariant();
    FChosenConfiguration = firmware;
    TheGui()->accept();
}

void TNewPanelPresenter::PaintPanel(QPainter& painter) const
{
    const TguiShared* shared = guiShared();
    // Nothing is painted without the shared images or while no panel type is selected.
    if (shared == nullptr || TheGui()->cmbPanelChoice->currentIndex() < 0)
        return;
    const int index = shared->Get250x250PanelImageIdx(static_cast<int>(FTheSubject->SelectedPanel()),
                                                      static_cast<int>(FTheSubject->SelectedPanelVariant()));
    painter.drawPixmap(0, 0, shared->img250x250.Pixmap(index));
}
