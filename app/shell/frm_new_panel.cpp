/*
 * Builds the new-installation dialog and routes each user action to whatever presenter is set on
 * the form. The constructor creates every child as owned by the dialog. It places the panel
 * picture on the left, the choice lists and the description box on the right, the title above and
 * the OK/Cancel toolbar below. Each list's activation and each button's click forward that widget
 * to the presenter's HandleTheEvent. Showing the dialog forwards the dialog itself, and done()
 * unlinks the presenter.
 */
#include "app/shell/frm_new_panel.h"

#include "app/pictures/gui_shared.h"
#include "app/widgets/paint_box.h"
#include "common/presentation/gui_events_mediator.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Indexes into the shared 32x32 image list, used only when guiShared() returns one.
constexpr int kOkImage = 9;
constexpr int kCancelImage = 10;
} // namespace

TfrmNewPanel::TfrmNewPanel(QWidget* parent)
    : QDialog(parent),
      pnlTitle(new QLabel(this)),
      cmbPanelChoice(new QComboBox(this)),
      cbModel(new QComboBox(this)),
      cmbFwChoice(new QComboBox(this)),
      cmbNetType(new QComboBox(this)),
      lblModel(new QLabel(this)),
      lblFw(new QLabel(this)),
      gbDescription(new QGroupBox(this)),
      lblPanelName(new QLabel(gbDescription)),
      lblPanelDescription(new QLabel(gbDescription)),
      pbxPanel(new TPaintBox(this)),
      tbSubmit(new QToolBar(this)),
      tbtnOk(new QToolButton(this)),
      tbtnCancel(new QToolButton(this))
{
    QFont titleFont = pnlTitle->font();
    titleFont.setBold(true);
    // The title is bold and 1.3 times the default size, e.g. a 9 pt font becomes 11.7 pt; the
    // panel name below reuses the same font.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    pnlTitle->setFont(titleFont);
    cmbPanelChoice->setObjectName(QStringLiteral("cmbPanelChoice"));
    cbModel->setObjectName(QStringLiteral("cbModel"));
    cmbFwChoice->setObjectName(QStringLiteral("cmbFwChoice"));
    cmbNetType->setObjectName(QStringLiteral("cmbNetType"));
    // The network-type list starts hidden and nothing here shows it.
    cmbNetType->hide();
    tbtnOk->setObjectName(QStringLiteral("tbtnOk"));
    tbtnCancel->setObjectName(QStringLiteral("tbtnCancel"));
    // OK stays disabled until the presenter finds a buildable choice.
    tbtnOk->setEnabled(false);
    tbtnOk->setText(QStringLiteral("OK"));
    tbtnCancel->setText(QStringLiteral("Cancel"));
    // Without the shared pictures, the buttons show only their text.
    if (const TguiShared* shared = guiShared()) {
        tbtnOk->setIcon(shared->img32x32.Icon(kOkImage));
        tbtnCancel->setIcon(shared->img32x32.Icon(kCancelImage));
    }
    for (QToolButton* button : {tbtnOk, tbtnCancel}) {
        button->setIconSize(QSize(32, 32));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tbSubmit->addWidget(button);
    }
    pbxPanel->setFixedSize(250, 250);
    lblPanelDescription->setWordWrap(true);
    lblPanelName->setFont(titleFont);

    auto* description = new QVBoxLayout(gbDescription);
    description->addWidget(lblPanelName);
    description->addWidget(lblPanelDescription, 1);
    auto* choices = new QFormLayout;
    // A row with no label spans the whole width of the form.
    choices->addRow(cmbPanelChoice);
    choices->addRow(lblModel, cbModel);
    choices->addRow(lblFw, cmbFwChoice);
    choices->addRow(cmbNetType);
    auto* right = new QVBoxLayout;
    right->addLayout(choices);
    right->addWidget(gbDescription, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(pbxPanel, 0, Qt::AlignTop);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTitle);
    layout->addLayout(body, 1);
    layout->addWidget(tbSubmit, 0, Qt::AlignRight);
    setMinimumSize(620, 360);

    // QComboBox::activated fires only on a user's choice, so the presenter's own refills of the
    // lists do not come back here as events.
    for (QComboBox* list : {cmbPanelChoice, cbModel, cmbFwChoice, cmbNetType})
        connect(list, &QComboBox::activated, this, [this, list] { Forward(list); });
    for (QToolButton* button : {tbtnOk, tbtnCancel})
        connect(button, &QToolButton::clicked, this, [this, button] { Forward(button); });
}

void TfrmNewPanel::Forward(QObject* sender)
{
    // Events that arrive before SetThePresenter or after done() are dropped.
    if (FThePresenter != nullptr)
        FThePresenter->HandleTheEvent(sender);
}

void TfrmNewPanel::showEvent(QShowEvent* event)
{
    // Each showing, not only the first, lets the presenter reload texts and refill the lists.
    Forward(this);
    QDialog::showEvent(event);
}

void TfrmNewPanel::done(int result)
{
    // Cleared before closing, so no later event reaches a presenter that may be destroyed once the
    // dialog returns.
    FThePresenter = nullptr;
    QDialog::done(result);
}
