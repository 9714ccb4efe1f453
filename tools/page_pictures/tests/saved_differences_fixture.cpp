/*
 * Compares two saved installation XML documents element by element and lists what differs, leaving
 * out the attribute changes the normalisation table allows. Elements are matched by name and by
 * their position among same-named siblings, so one child inserted early shifts the comparison of
 * all its later namesakes. SavedInstallation supplies the bytes by saving through the main window
 * and reading back the named file.
 */
#include "tools/page_pictures/tests/saved_differences_fixture.h"

#include "app/shell/frm_main.h"
#include "common/xml/xml_document_bytes.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {
// A difference made on purpose: the attributes whose name matches, of the elements whose path
// matches (both regular expressions).
struct SNormalisation {
    const char* name;
    const char* path;
    const char* attribute;
};
// Paths are the root's name, then each child's name and index, as "QONI/panel[1]/batteries[0]";
// the attribute pattern "." matches any non-empty name, so every attribute of the customer's
// lastchange element may differ.
const SNormalisation kNormalisations[] = {
    {"saving stamps the customer's last change", "^QONI/customer\\[0\\]/lastchange\\[0\\]$", "."},
    {"the battery tab stores its worked-out capacity as the battery's", "/panel\\[\\d+\\]/batteries\\[0\\]$", "^capacityAh$"},
};

bool Normalised(const QString& path, const std::string& attribute)
{
    for (const SNormalisation& normalisation : kNormalisations) {
        if (QRegularExpression(QLatin1StringView(normalisation.path)).match(path).hasMatch()
            && QRegularExpression(QLatin1StringView(normalisation.attribute)).match(QString::fromStdString(attribute)).hasMatch())
            return true;
    }
    return false;
}

// The element's children by name, in order.
std::map<std::string, std::vector<pugi::xml_node>> ChildrenByName(const pugi::xml_node& node)
{
    std::map<std::string, std::vector<pugi::xml_node>> children;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            children[child.name()].push_back(child);
    }
    return children;
}

// Every difference between the elements that no normalisation allows, one line each:
// "path@attribute: before -> after", or an element only one side has.
void ListDifferences(const pugi::xml_node& before, const pugi::xml_node& after, const QString& path, QStringList& found)
{
    std::map<std::string, std::pair<const char*, const char*>> attributes;  // nullptr: absent
    for (const pugi::xml_attribute attribute : before.attributes())
        attributes[attribute.name()].first = attribute.value();
    for (const pugi::xml_attribute attribute : after.attributes())
        attributes[attribute.name()].second = attribute.value();
    for (const auto& [name, values] : attributes) {
        const auto& [was, is] = values;
        // An attribute present on only one side is reported even when a normalisation covers it;
        // values are compared as raw bytes.
        if (was != nullptr && is != nullptr && (qstrcmp(was, is) == 0 || Normalised(path, name)))
            continue;
        found << QStringLiteral("%1@%2: %3 -> %4")
                     .arg(path, QString::fromStdString(name), was != nullptr ? QString::fromUtf8(was) : QStringLiteral("(none)"),
                          is != nullptr ? QString::fromUtf8(is) : QStringLiteral("(none)"));
    }
    // text().get() gives an empty string for an element without text, so missing and empty text
    // compare equal.
    if (QString::fromUtf8(before.text().get()) != QString::fromUtf8(after.text().get()))
        found << QStringLiteral("%1: text changed").arg(path);
    auto beforeChildren = ChildrenByName(before);
    auto afterChildren = ChildrenByName(after);
    // Adding every after-side name to the before map, with an empty list, makes the loop below
    // visit names only the after side has, so all their elements report as added.
    for (auto& [name, children] : afterChildren)
        beforeChildren[name];
    for (const auto& [name, children] : beforeChildren) {
        const std::vector<pugi::xml_node>& others = afterChildren[name];
        for (std::size_t i = 0; i < std::max(children.size(), others.size()); ++i) {
            // The second battery element of panel 1 gets "QONI/panel[1]/batteries[1]".
            const QString childPath = QStringLiteral("%1/%2[%3]").arg(path, QString::fromStdString(name)).arg(i);
            if (i >= children.size())
                found << childPath + QStringLiteral(": added");
            else if (i >= others.size())
                found << childPath + QStringLiteral(": lost");
            else
                ListDifferences(children[i], others[i], childPath, found);
        }
    }
}
} // namespace

QStringList SavedDifferences(const QByteArray& before, const QByteArray& after)
{
    pugi::xml_document beforeDocument;
    pugi::xml_document afterDocument;
    XmlDocumentFromBytes(beforeDocument, before);
    XmlDocumentFromBytes(afterDocument, after);
    QStringList found;
    // The two roots are compared even when their names differ, and the before root's name starts
    // every path.
    ListDifferences(beforeDocument.document_element(), afterDocument.document_element(),
                    QString::fromUtf8(beforeDocument.document_element().name()), found);
    return found;
}

QByteArray SavedInstallation(TfrmMain& window, const QString& fileName)
{
    if (!window.SaveInstallation())
        return {};
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
