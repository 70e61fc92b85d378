// The host's window classes and the views it registers for them.
#include "host/HostClasses.h"
#include "win/render/ViewRegistry.h"
#include "win/windows.h"
#include "win/user/LayerHooks.h"

#include <gtest/gtest.h>

namespace {

using namespace win;

class HostClasses : public testing::Test {
protected:
    void SetUp() override { reset_user_state(); }
    void TearDown() override { reset_user_state(); }
};

TEST_F(HostClasses, TheClassesComeWithTheirViewsAndKeepThemWhileWindowsOfThemAreLeft)
{
    ASSERT_TRUE(host::register_host_classes());
    EXPECT_EQ(render::registered_view("RunBtnII"), render::registered_view("Button"))
        << "the host's push button is drawn as the standard one";
    EXPECT_NE(render::registered_view("BorBtn"), nullptr);
    EXPECT_NE(render::registered_view("BorShade"), nullptr);

    const HWND shade = CreateWindow("BorShade", "", WS_POPUP, 0, 0, 50, 2, 0, 0, 0, nullptr);
    ASSERT_NE(shade, 0);
    host::unregister_host_classes();
    EXPECT_NE(render::registered_view("BorShade"), nullptr) << "its class stays registered while the window exists";
    EXPECT_EQ(render::registered_view("BorBtn"), nullptr);
    EXPECT_EQ(render::registered_view("RunBtnII"), nullptr);

    DestroyWindow(shade);
    host::unregister_host_classes();
    EXPECT_EQ(render::registered_view("BorShade"), nullptr);
}

} // namespace
