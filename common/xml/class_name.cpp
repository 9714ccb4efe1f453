#include "common/xml/class_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace {
QString Demangled(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    QString text = QString::fromUtf8(status == 0 && name ? name.get() : type.name());
    if (const qsizetype scope = text.lastIndexOf(QLatin1String("::")); scope >= 0)
        text.remove(0, scope + 2);
    return text;
}
} // namespace

QString ClassNameOf(const std::type_info& type)
{
    // Saving an installation names every object; demangle each class once. The worker thread
    // that builds XML and the GUI thread may both ask.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, QString> names;
    const std::lock_guard lock(mutex);
    auto [entry, added] = names.try_emplace(std::type_index(type));
    if (added)
        entry->second = Demangled(type);
    return entry->second;
}
