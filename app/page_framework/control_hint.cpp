#include "app/page_framework/control_hint.h"

#include <QAction>
#include <QWidget>

namespace {
QString ToolTipOf(const ControlHint& hint)
{
    if (hint.text.isEmpty())
        return hint.title.toHtmlEscaped();
    return QStringLiteral("<b>%1</b><br>%2").arg(hint.title.toHtmlEscaped(), hint.text.toHtmlEscaped());
}
} // namespace

ControlHint ParseControlHint(const QString& hint)
{
    const QStringList parts = hint.split(u'|');
    ControlHint result;
    result.title = parts.value(0);
    result.text = parts.value(1);
    bool isNumber = false;
    const int image = parts.value(2).trimmed().toInt(&isNumber);
    result.imageIndex = isNumber ? image : -1;
    return result;
}

void SetControlHint(QWidget* control, const QString& hint)
{
    const ControlHint parsed = ParseControlHint(hint);
    control->setToolTip(ToolTipOf(parsed));
    control->setStatusTip(parsed.text);
}

void SetControlHint(QAction* action, const QString& hint)
{
    const ControlHint parsed = ParseControlHint(hint);
    action->setToolTip(ToolTipOf(parsed));
    action->setStatusTip(parsed.text);
}
