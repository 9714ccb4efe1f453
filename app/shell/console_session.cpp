/*
 * Builds the console's long-lived objects in start-up order and owns them until the session ends;
 * QuorvantaConsole wraps the session around the Qt event loop. Start stops early at the
 * single-instance lock or at a missing or empty catalogue, showing a plain message first. The
 * destructor detaches the main form from the core before destroying either. It then tears the rest
 * down roughly in reverse order of construction, clearing the shared GUI pointer before that
 * object is freed.
 */
#include "app/shell/console_session.h"

#include "app/dialogs/dialog_service.h"
#include "app/pictures/gui_shared.h"
#include "app/shell/frm_country_code.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_splash.h"
#include "app/shell/qon_core.h"
#include "app/shell/single_instance.h"
#include "app/shell/visual_style.h"
#include "app/widgets/hint_tool_tips.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/qv_exception.h"
#include "panel_link/transport/port_list_service.h"
#include "panel_model/catalogue/cfg_db.h"

#include <QApplication>

namespace {
void PlainMessage(const QString& text)
{
    TranslatedMessageDlg(MsgDlgType::Custom, QString(), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}
} // namespace

TConsoleSession::TConsoleSession(ConsoleStartup startup) : startup_(std::move(startup)) {}

bool TConsoleSession::Start()
{
    instance_ = std::make_unique<TSingleInstance>(startup_.lockFolder);
    if (!instance_->Acquired()) {
        PlainMessage(QStringLiteral("Application Already Running"));
        return false;
    }
    // An empty data root selects the one-argument configuration; otherwise the root and the
    // documents folder are both passed.
    settings_ = startup_.dataRoot.isEmpty()
                    ? std::make_unique<TApplicationConfiguration>(startup_.programPath)
                    : std::make_unique<TApplicationConfiguration>(startup_.programPath, startup_.dataRoot, startup_.documentsFolder);
    try {
        catalogue_ = std::make_unique<TCfgDb>(settings_->config.exeFolderPath + QStringLiteral("resources/Configurations.dat"));
    } catch (const QvException&) {
        // A catalogue whose construction throws is treated like a missing one, so the check below
        // covers both cases.
        catalogue_.reset();
    }
    if (!catalogue_ || catalogue_->ConfigurationsDB().empty()) {
        PlainMessage(QStringLiteral("Critical: Configurations.dat not found."));
        return false;
    }
    // Code 0 means no country is stored yet; the chosen code is copied only when the dialog was
    // accepted with a country chosen.
    if (settings_->config.Iso3166CountryCode == 0) {
        TFrmCountryCode country(startup_.mapService);
        if (DialogService().ExecModal(country) == QDialog::Accepted && country.CountryChosen)
            settings_->config.Iso3166CountryCode = country.CountryCode;
    }

    auto splash = std::make_unique<TfrmSplash>(*settings_);
    splash->show();
    QApplication::processEvents();
    // Without injected port lists the core uses the system's port lists.
    TQONCore& core = TQONCore::Create(*settings_, *catalogue_, startup_.ports != nullptr ? *startup_.ports : SystemPortList());
    // A stored style that cannot be set leaves the default look; the setting stays as stored.
    if (settings_->config.StyleActive != kDefaultStyleName)
        TrySetStyle(settings_->config.StyleActive);
    shared_ = std::make_unique<TguiShared>(*settings_);
    SetGuiShared(shared_.get());
    hintToolTips_ = std::make_unique<THintToolTips>(shared_->bhBaloonHint);
    QApplication::instance()->installEventFilter(hintToolTips_.get());
    mainForm_ = std::make_unique<TfrmMain>(core, startup_.arguments);
    // The splash goes once the main form is built, just before that form is shown.
    splash.reset();
    core.SetMainForm(mainForm_.get());
    mainForm_->show();
    return true;
}

TConsoleSession::~TConsoleSession()
{
    // QONCore() may already be null here; the main form is detached from the core before it is
    // destroyed.
    if (TQONCore* core = QONCore())
        core->SetMainForm(nullptr);
    mainForm_.reset();
    TQONCore::Free();
    hintToolTips_.reset();
    SetGuiShared(nullptr);
    shared_.reset();
    catalogue_.reset();
    settings_.reset();
}

int QuorvantaConsole(ConsoleStartup startup)
{
    try {
        TConsoleSession session(std::move(startup));
        if (!session.Start())
            return 1;
        return QApplication::exec();
    } catch (const std::exception& error) {
        PlainMessage(QString::fromUtf8(error.what()));
        return 1;
    }
}
