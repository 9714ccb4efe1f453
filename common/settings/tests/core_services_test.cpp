/*
 * Checks that ScopedCoreServices installs a service object for its lifetime, that scopes nest and
 * each end restores the previous object, and that CoreServices raises QvException while none is
 * installed.
 */
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"

#include <gtest/gtest.h>

namespace {
// Services that nothing reads in this test: only the installing is checked.
class NoServices : public ICoreServices
{
public:
    // These accessors raise if called, so any read of the services during installing would end the
    // test with an exception.
    const TApplicationConfiguration& AppData() const override { throw QvException(QStringLiteral("unused")); }
    const TlanguageMngr& langMngr() const override { throw QvException(QStringLiteral("unused")); }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }
};
} // namespace

TEST(CoreServices, ScopedServicesAreInstalledAndPutBack)
{
    NoServices outer;
    NoServices inner;
    // Nothing is installed yet, so the lookup raises.
    EXPECT_THROW(CoreServices(), QvException);
    {
        const ScopedCoreServices installOuter(outer);
        {
            const ScopedCoreServices installInner(inner);
            // The inner scope hides the outer one; its end brings back the outer object, not an
            // empty slot.
            EXPECT_EQ(&CoreServices(), &inner);
        }
        EXPECT_EQ(&CoreServices(), &outer);
    }
    EXPECT_THROW(CoreServices(), QvException);
}
