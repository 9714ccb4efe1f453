/*
 * The constructor sets the font, copies in the demo price list and wires, registers the shared GUI
 * module and the view factories, installs the pages and shows the main window; the destructor
 * undoes these in reverse. Open feeds installations in through the same file-open action a user
 * triggers.
 */
#include "tools/page_pictures/picture_console.h"

#include "app/installation_view/installation_view_tab.h"
#include "app/pictures/gui_shared.h"
#include "app/shell/frm_main.h"
#include "app/shell/installation_file.h"
#include "app/shell/qon_core.h"
#include "common/settings/qv_exception.h"
#include "common/xml/xml_document_bytes.h"
#include "pages/console_pages.h"
#include "panel_model/installation/qv_installation.h"
#include "tools/page_pictures/still_panel_link.h"

#include <QApplication>
#include <QFile>
#include <QTabWidget>

PictureConsole::PictureConsole(QSize windowSize) : previousFont_(QApplication::font())
{
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // A price list, so that the quotation tab is offered and pictured, and a few wires.
    QFile::copy(QStringLiteral(QV_PAGE_PICTURES_SOURCE_DIR "/demo_price_list.qvpl"), console_.DataFolder() + kPriceListFileName);
    QFile::copy(QStringLiteral(QV_PAGE_PICTURES_SOURCE_DIR "/demo_wires.qonw"), console_.DataFolder() + kWireDbFileName);
    TQONCore& core = console_.Core();
    shared_ = std::make_unique<TguiShared>(console_.settings);
    SetGuiShared(shared_.get());
    // Every panel gets a StillPanelLink, so real time in the view runs on it.
    viewCore_.SetPanelViewLinkFactory([](TQVPanel&) -> std::unique_ptr<IPanelViewLink> { return std::make_unique<StillPanelLink>(); });
    SetInstallationViewFactory(InstallationViewTabFactory(viewCore_));
    InstallConsolePages();
    window_ = std::make_unique<TfrmMain>(core);
    core.SetMainForm(window_.get());
    window_->setFixedSize(windowSize);
    window_->show();
    QApplication::processEvents();
}

PictureConsole::~PictureConsole()
{
    // The main form is cleared and the window destroyed before the view factory and the shared GUI
    // are unset, the reverse of the order in which they were set up.
    if (TQONCore* core = QONCore())
        core->SetMainForm(nullptr);
    window_.reset();
    SetInstallationViewFactory(nullptr);
    SetGuiShared(nullptr);
    QApplication::setFont(previousFont_);
}

int PictureConsole::Country() const
{
    return console_.settings.config.Iso3166CountryCode;
}

IInstallationView& PictureConsole::Open(const TQVInstallation& installation, const QString& fileName)
{
    pugi::xml_document document;
    installation.ToXmlNode(document.append_child("QONI"));
    WriteInstallationFile(fileName, XmlDocumentToBytes(document));
    const int tabs = window_->pcInstallations->count();
    // The file is opened as a dropped file: FDroppedFileName is set before ActOpenInstallationFile
    // is called.
    window_->FDroppedFileName = fileName;
    window_->ActOpenInstallationFile();
    IInstallationView* view = window_->CurrentView();
    // Success needs exactly one new tab and a current view. Otherwise the message box texts are
    // joined into the exception, so any reason a dialog gave is carried with it.
    if (window_->pcInstallations->count() != tabs + 1 || view == nullptr)
        throw QvException(QStringLiteral("The installation did not open: ") + Messages().join(u'\n'));
    QApplication::processEvents();
    return *view;
}
