/*
 * Replaces a slot's language through the ILanguageFiles it is given. It sends the main
 * controller's file first, then walks the family's list from FamilyFiles. Every failure shares one
 * error code and shows one error box.
 */
#include "pages/maintenance/panel_languages/language_send.h"

#include "common/settings/qv_exception.h"

#include <initializer_list>
#include <utility>

namespace {
using EFile = ILanguageFiles::EFile;

// The files after the main controller's, with their progress texts.
std::initializer_list<std::pair<EFile, const char*>> FamilyFiles(Epanel_Type family)
{
    // The lists are static, so the returned initializer_list points at arrays that outlive the
    // call; a local list would leave the caller with a dangling one.
    static const std::initializer_list<std::pair<EFile, const char*>> first{{EFile::UserInterface, "User Interface"}};
    static const std::initializer_list<std::pair<EFile, const char*>> second{
        {EFile::UserInterface, "User Interface"}, {EFile::Guide, "Guide-User Interface"}, {EFile::Repeaters, "Repeaters"}};
    switch (family) {
    case Epanel_Type::ptQV733: return first;
    case Epanel_Type::ptQV736: return second;
    // Any other family, such as ptNONE, throws here, after the main controller's file has already
    // gone through.
    default: throw QvException(QStringLiteral("Unmanaged Panel Type"));
    }
}
} // namespace

void SendLanguageFiles(Epanel_Type family, ILanguageFiles& files)
{
    EmmErrorCode errorCode = mmeNONE;
    files.Step(QStringLiteral("Main Controller"));
    if (files.Send(EFile::MainController, errorCode)) {
        for (const auto& [file, text] : FamilyFiles(family)) {
            files.Step(QLatin1StringView(text));
            if (!files.Send(file, errorCode)) {
                files.ShowError(errorCode);
                break;
            }
        }
        files.SendEndWriting();
    } else {
        files.ShowError(errorCode);
    }
    // Every path that does not throw reaches this, whether the sends succeeded or failed.
    files.Step(QStringLiteral("Updating Languages from panel"));
    if (!files.ReadNames(errorCode))
        files.ShowError(errorCode);
}
