// A password edit draws only its password characters: "secret" typed into
// it looks exactly like "******" in an ordinary edit of the same size.
#include "RenderFixture.h"

namespace render_test {
namespace {

class PasswordRender : public RenderTest {
protected:
    // The login dialog with its two edits of equal size: 101 plain, 102 password.
    void SetUp() override
    {
        RenderTest::SetUp();
        m_dialog = open_template("LOGIN");
        ASSERT_NE(m_dialog, 0);
        m_plain = GetDlgItem(m_dialog, 101);
        m_password = GetDlgItem(m_dialog, 102);
        SetFocus(GetDlgItem(m_dialog, IDCANCEL)); // no caret, no selection
    }

    bool edits_look_alike()
    {
        const Bitmap picture = render::render_window(m_dialog);
        return same_pixels(picture, box_in(m_dialog, m_plain), picture, box_in(m_dialog, m_password));
    }

    HWND m_dialog = 0, m_plain = 0, m_password = 0;
};

TEST_F(PasswordRender, TypedSecretShowsAsAsterisksOnly)
{
    SetWindowText(m_password, "");
    SetFocus(m_password);
    for (char c : std::string("secret"))
        SendMessage(m_password, WM_CHAR, static_cast<WPARAM>(c), 1);
    SetFocus(GetDlgItem(m_dialog, IDCANCEL));
    char typed[16] = {};
    GetWindowText(m_password, typed, sizeof typed);
    ASSERT_STREQ(typed, "secret");

    SetWindowText(m_plain, "******");
    EXPECT_TRUE(edits_look_alike());
    // The comparison sees a difference when there is one.
    SetWindowText(m_plain, "secret");
    EXPECT_FALSE(edits_look_alike());
}

TEST_F(PasswordRender, ASnapshotHoldsNoGlyphOfThePassword)
{
    SetWindowText(m_password, "secret");
    SetWindowText(m_plain, "");
    const Bitmap with_secret = render::render_window(m_dialog);
    SetWindowText(m_password, "xxxxxx"); // another text of the same length
    const Bitmap with_other = render::render_window(m_dialog);
    const Box whole{0, 0, with_secret.width, with_secret.height};
    EXPECT_TRUE(same_pixels(with_secret, whole, with_other, whole));
}

} // namespace
} // namespace render_test
