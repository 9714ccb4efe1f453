#pragma once
// Reading the report template from the shared data folder for the report pages: a template
// that cannot be read gives the notice "Error" with "File not found" and the file's path.
#include "pages/tools/report/report_template.h"

#include <optional>

class TlanguageMngr;

// The template's path in the shared data folder.
QString ReportTemplatePath();
// The template, or nothing after the notice was shown.
std::optional<TReportTemplate> LoadReportTemplate(const TlanguageMngr* language);
