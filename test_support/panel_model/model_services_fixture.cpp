/*
 * Gives the model tests real application settings inside a temporary folder and installs itself as
 * the core services while it exists. Asking it for the language manager or the clipboard throws.
 */
#include "test_support/panel_model/model_services_fixture.h"

#include "common/settings/qv_exception.h"

ModelServices::ModelServices()
    : settings_(std::make_unique<TApplicationConfiguration>(folder_.filePath(QStringLiteral("bin/quorvanta-console")),
                                                            folder_.path(), folder_.path())),
      installed_(*this)
{
}

ModelServices::~ModelServices() = default;

const TlanguageMngr& ModelServices::langMngr() const
{
    // Throws instead of returning a reference, so a model path that asks for texts fails at once.
    throw QvException(QStringLiteral("The model tests use no language manager"));
}

TXmlClipboard& ModelServices::AppClipboard()
{
    throw QvException(QStringLiteral("The model tests use no copy buffer"));
}
