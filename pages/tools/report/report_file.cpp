/*
 * Finds the report template in the shared data folder and loads it, turning a failed load into an
 * error notice and an empty result.
 */
#include "pages/tools/report/report_file.h"

#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"

QString ReportTemplatePath()
{
    return CoreServices().AppData().config.CommonAppDataPath + kReportTemplateFileName;
}

std::optional<TReportTemplate> LoadReportTemplate(const TlanguageMngr* language)
{
    const QString path = ReportTemplatePath();
    try {
        return TReportTemplate(path);
    } catch (const QvException&) {
        TranslatedMessageDlg(MsgDlgType::Error, Tr(language, "Error"), Tr(language, "File not found") + u'\n' + path,
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
        return std::nullopt;
    }
}
