/*
 * Offers, applies and reports the console's visual style. Two function-local statics are kept: the
 * name of the style Qt started with, and the name on show. The default name maps back to the
 * startup style, and any other name goes through QStyleFactory. An unknown name shows an error box
 * and changes nothing.
 */
#include "app/shell/visual_style.h"

#include "common/presentation/translated_message_dlg.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace {
// The name of the style Qt chose at start, kept so that "Windows" can bring it back.
QString& StartupStyleKey()
{
    // Set on the first call only. It must run before any setStyle, or it would record the
    // replacement style instead.
    static QString key = QApplication::style() != nullptr ? QApplication::style()->name() : QString();
    return key;
}

QString& ActiveName()
{
    static QString name = kDefaultStyleName;
    return name;
}
} // namespace

QStringList AvailableStyleNames()
{
    QStringList names{kDefaultStyleName};
    for (const QString& key : QStyleFactory::keys()) {
        if (!key.isEmpty() && key.compare(kDefaultStyleName, Qt::CaseInsensitive) != 0)
            names.append(key);
    }
    return names;
}

bool TrySetStyle(const QString& name)
{
    // Called first so the startup style is recorded before this call can replace it.
    StartupStyleKey();
    const bool isDefault = name.compare(kDefaultStyleName, Qt::CaseInsensitive) == 0;
    const QString key = isDefault ? StartupStyleKey() : name;
    // QStyleFactory::create gives nullptr for a key it does not know.
    QStyle* style = key.isEmpty() ? nullptr : QStyleFactory::create(key);
    // The default name succeeds even without a startup key; the look then stays as it is.
    if (style == nullptr && !isDefault) {
        TranslatedMessageDlg(MsgDlgType::Error, QStringLiteral("Error"), QStringLiteral("Style '%1' not found").arg(name),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
        return false;
    }
    if (style != nullptr)
        QApplication::setStyle(style);
    ActiveName() = isDefault ? kDefaultStyleName : name;
    return true;
}

QString ActiveStyleName()
{
    return ActiveName();
}
