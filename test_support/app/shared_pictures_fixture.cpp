/*
 * Builds the settings inside folder_, which is declared first and so already exists, then creates
 * the shared module from them and installs it globally until the destructor uninstalls it.
 */
#include "test_support/app/shared_pictures.h"

SharedPictures::SharedPictures()
    : settings_(folder_.filePath(QStringLiteral("console")), folder_.path(), folder_.path())
{
    settings_.config.TooltipDuration_ms = QStringLiteral("1000");
    shared_ = std::make_unique<TguiShared>(settings_);
    SetGuiShared(shared_.get());
}

SharedPictures::~SharedPictures()
{
    SetGuiShared(nullptr);
}
