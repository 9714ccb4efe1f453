// A failure while a page updates its own display is shown in the page's own words and goes no
// further.
#include "app/dialogs/slot_guard.h"
#include "common/settings/qv_exception.h"
#include "test_support/app/scripted_dialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each case throws something and expects the exact single message shown. A non-std throw gives
// empty text and the class word "Exception", so its message is just the prefix, ": ", "-" and
// "Exception".
TEST(UpdateGuard, ShowsTheFailureNamingTheMethodItsTextAndItsClass)
{
    const QString where = u"TFrameGraphicMaps.AggiornaAlberoMappa"_s;
    const struct {
        const char* what;
        void (*work)();
        QString message;
    } cases[] = {
        {"a model failure", [] { throw QvException(u"List index out of bounds (9)"_s); },
         u"Exception occurred in TFrameGraphicMaps.AggiornaAlberoMappa: List index out of bounds (9)-QvException"_s},
        {"something that is no exception", [] { throw 7; },
         u"Exception occurred in TFrameGraphicMaps.AggiornaAlberoMappa: -Exception"_s},
    };
    for (const auto& c : cases) {
        // A fresh scripted service per case, so Messages holds only that case's message.
        ScriptedDialogs dialogs;
        EXPECT_FALSE(GuardUpdate(where, c.work)) << c.what;
        EXPECT_EQ(dialogs.Messages(), QStringList{c.message}) << c.what;
    }
    ScriptedDialogs dialogs;
    // Work that returns normally gives true and shows nothing.
    EXPECT_TRUE(GuardUpdate(where, [] {}));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}
