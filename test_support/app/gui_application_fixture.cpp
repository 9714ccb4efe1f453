// One QApplication for all GUI tests of the layer: widgets, fonts and picture plugins need
// it before the first widget exists. Tests run on the offscreen platform (set by ctest).
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {
class GuiApplication : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "qv_app_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    std::unique_ptr<QApplication> application;
};

[[maybe_unused]] const auto* const kGuiApplication = ::testing::AddGlobalTestEnvironment(new GuiApplication);
} // namespace
