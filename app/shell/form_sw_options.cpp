/*
 * Builds the Advanced Settings dialog in code: a tab widget whose General page groups the tooltip
 * duration, the serial-port check and the file-association controls, with an OK action on a
 * toolbar. Each show hides the Real Time tab, reloads the translated texts and copies the current
 * hint duration into the spin edit. OK copies that value back into the hint and the settings
 * before accepting. The two buttons open message dialogs directly from their slots, and the file
 * association asks for confirmation first.
 */
#include "app/shell/form_sw_options.h"

#include "app/pictures/gui_shared.h"
#include "app/shell/serial_port_access.h"
#include "app/widgets/balloon_hint.h"
#include "app/widgets/tspin_edit.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/file_association.h"
#include "common/settings/program_identity.h"
#include "common/text/language_mngr.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

// Widgets are parented when created, so Qt frees them with the dialog; the two tab pages get their
// parent when they are added as tabs.
TFormSwOptions::TFormSwOptions(TApplicationConfiguration& settings, const TlanguageMngr& language, TBalloonHint& hint,
                               QWidget* parent)
    : QDialog(parent, Qt::Tool),
      pcTabPages(new QTabWidget(this)),
      tsGeneral(new QWidget),
      tsRealTime(new QWidget),
      gbTooltips(new QGroupBox(tsGeneral)),
      lblToolTipsDuration(new QLabel(gbTooltips)),
      seTooltipDuration(new TTspinEdit(gbTooltips)),
      gbDriver(new QGroupBox(tsGeneral)),
      lblOsArchitectureDetected(new QLabel(gbDriver)),
      lblOsArchitectureValue(new QLabel(gbDriver)),
      btnLaunchDriverInstall(new QPushButton(gbDriver)),
      gbFileAssociation(new QGroupBox(tsGeneral)),
      lblAssociateFileExtension(new QLabel(gbFileAssociation)),
      btnAssociateQviExtension(new QPushButton(gbFileAssociation)),
      tbSubmit(new QToolBar(this)),
      tbtnOk(new QAction(this)),
      settings_(settings),
      linkedLang(language),
      hint_(hint)
{
    pcTabPages->addTab(tsGeneral, QString());
    pcTabPages->addTab(tsRealTime, QString());

    // Range 0 to 5000 ms in steps of 100; 1000 is only a starting value, which DataToForm replaces
    // on every show.
    seTooltipDuration->SetMinValue(0);
    seTooltipDuration->SetMaxValue(5000);
    seTooltipDuration->SetIncrement(100);
    seTooltipDuration->SetFormat(QStringLiteral("0"));
    seTooltipDuration->SetValue(1000);
    // Only the arrows change the duration: typed keys are discarded.
    seTooltipDuration->SetCanEdit(false);
    auto* tooltips = new QFormLayout(gbTooltips);
    tooltips->addRow(lblToolTipsDuration, seTooltipDuration);

    auto* driver = new QFormLayout(gbDriver);
    driver->addRow(lblOsArchitectureDetected, lblOsArchitectureValue);
    driver->addRow(btnLaunchDriverInstall);

    auto* association = new QVBoxLayout(gbFileAssociation);
    association->addWidget(lblAssociateFileExtension);
    association->addWidget(btnAssociateQviExtension);

    auto* general = new QVBoxLayout(tsGeneral);
    general->addWidget(gbTooltips);
    general->addWidget(gbDriver);
    general->addWidget(gbFileAssociation);
    general->addStretch(1);

    // The icon is set only when the shared GUI module exists; otherwise OK shows its text alone.
    if (const TguiShared* shared = guiShared())
        tbtnOk->setIcon(shared->img32x32.Icon(9));
    tbtnOk->setObjectName(QStringLiteral("tbtnOk"));
    tbSubmit->addAction(tbtnOk);
    tbSubmit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pcTabPages, 1);
    layout->addWidget(tbSubmit, 0, Qt::AlignRight);

    connect(btnLaunchDriverInstall, &QPushButton::clicked, this, &TFormSwOptions::CheckSerialPorts);
    connect(btnAssociateQviExtension, &QPushButton::clicked, this, &TFormSwOptions::AssociateQviExtension);
    // The value is stored before accept, so the caller already sees the updated duration when exec
    // returns.
    connect(tbtnOk, &QAction::triggered, this, [this] {
        FormToData();
        accept();
    });
}

void TFormSwOptions::showEvent(QShowEvent* event)
{
    // The Real Time page is hidden on every show, although it stays in the tab widget at index 1.
    pcTabPages->setTabVisible(1, false);
    // The texts are reloaded on every show rather than once in the constructor.
    CaricaLingua();
    DataToForm();
    QDialog::showEvent(event);
}

void TFormSwOptions::CaricaLingua()
{
    const auto text = [this](const char* english) { return linkedLang.CaricaStringa(QLatin1String(english)); };
    setWindowTitle(text("Advanced Settings"));
    pcTabPages->setTabText(0, text("General"));
    pcTabPages->setTabText(1, text("Real Time"));
    gbTooltips->setTitle(text("Tooltips"));
    lblToolTipsDuration->setText(text("Tooltips Duration [ms]"));
    gbDriver->setTitle(text("Serial Ports"));
    lblOsArchitectureDetected->setText(text("Operative System Architecture") + u':');
    btnLaunchDriverInstall->setText(text("Check Serial Ports Access"));
    gbFileAssociation->setTitle(text("File Associations"));
    // The program name is appended untranslated after the translated prefix.
    lblAssociateFileExtension->setText(text("Register project file type with") + u' ' + settings_.config.Name);
    btnAssociateQviExtension->setText(text("Do Association"));
    tbtnOk->setText(text("OK"));
    // A bitness of 0 means detection failed; for example, 64 shows as "64" followed by the
    // translated "Bit".
    const int bitness = GetOsBitness();
    lblOsArchitectureValue->setText(bitness == 0 ? text("Unable to detect") : QString::number(bitness) + text("Bit"));
}

void TFormSwOptions::DataToForm()
{
    seTooltipDuration->SetValue(hint_.HideAfter);
}

void TFormSwOptions::FormToData()
{
    // The setting is written from HideAfter after SetDuration, as decimal text; for example, 1500
    // becomes "1500".
    hint_.SetDuration(static_cast<int>(seTooltipDuration->Value()));
    settings_.config.TooltipDuration_ms = QString::number(hint_.HideAfter);
}

void TFormSwOptions::CheckSerialPorts()
{
    // The report covers the serial devices found for the current user; AllOpen picks both the
    // dialog type and its caption, information or warning.
    const SerialAccessReport report = CheckSerialAccess(FindSerialDevices(), CurrentUser());
    TranslatedMessageDlg(report.AllOpen() ? MsgDlgType::Information : MsgDlgType::Warning,
                         linkedLang.CaricaStringa(report.AllOpen() ? QStringLiteral("Information") : QStringLiteral("Warning")),
                         report.Text(), {MsgDlgBtn::OK}, MsgDlgBtn::OK, &linkedLang);
}

void TFormSwOptions::AssociateQviExtension()
{
    const QString question = linkedLang.CaricaStringa(QStringLiteral("This operation will register this application with file type"))
                             + QStringLiteral("  *.qvi\n\n") + linkedLang.CaricaStringa(QStringLiteral("Are you sure you want to continue?"));
    // No is the default button; any answer other than Yes leaves the registration untouched.
    if (TranslatedMessageDlg(MsgDlgType::Confirmation, linkedLang.CaricaStringa(QStringLiteral("Confirmation")), question,
                             {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, nullptr)
        != ModalResult::Yes)
        return;
    const TAppConfig& config = settings_.config;
    // Registers the qvi extension's Open verb to run the program with -usr, using the icon in the
    // resources folder.
    if (RegisterFileAssociation(QStringLiteral("qvi"), QStringLiteral("Open"), config.exeFilePath, QStringLiteral("-usr"),
                                config.exeFolderPath + QStringLiteral("resources/qvi.svg"))) {
        TranslatedMessageDlg(MsgDlgType::Information, linkedLang.CaricaStringa(QStringLiteral("Information")),
                             linkedLang.CaricaStringa(QStringLiteral("File association completed")), {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, &linkedLang);
    } else {
        TranslatedMessageDlg(MsgDlgType::Error, linkedLang.CaricaStringa(QStringLiteral("Error")),
                             linkedLang.CaricaStringa(QStringLiteral("Unable to perform the file extension association")),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, &linkedLang);
    }
}
