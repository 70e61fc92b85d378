// The gallery as the build renders it is the committed one (docs/gallery):
// the same pictures, pixel for pixel. The comparison itself is checked on
// small pictures first, so that a pass means something.
#include "PictureDiff.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace gallery_test {
namespace {

void write_picture(const fs::path& file, const Picture& picture)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, picture.rgba.data(), 0, nullptr)) << image.message;
}

// A grey picture of width x height.
Picture grey(int width, int height)
{
    return Picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 0x80)};
}

Picture with_pixel(Picture picture, int x, int y, uint8_t channel, uint8_t value)
{
    picture.rgba[static_cast<size_t>((y * picture.width + x) * 4 + channel)] = value;
    return picture;
}

class PictureFiles : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quillbox-gallery-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    fs::path file(const std::string& relative) const
    {
        fs::create_directories((m_root / relative).parent_path());
        return m_root / relative;
    }
    fs::path m_root;
};

struct DiffCase {
    const char* id;
    Picture actual;
    const char* difference; // null: none
};

void PrintTo(const DiffCase& c, std::ostream* out) { *out << c.id; }

const Picture kExpected = with_pixel(grey(8, 4), 0, 0, 0, 0x10);

const DiffCase kDiffs[] = {
    {"identical", kExpected, nullptr},
    {"one_pixel", with_pixel(kExpected, 3, 2, 1, 0xFF),
     "first differing pixel (3, 2): #80808080 expected, #80FF8080 rendered"},
    // Reading order: row 1 comes before row 3 whatever the columns.
    {"earliest_of_two", with_pixel(with_pixel(kExpected, 2, 3, 0, 0), 5, 1, 2, 0),
     "first differing pixel (5, 1): #80808080 expected, #80800080 rendered"},
    {"last_pixel", with_pixel(kExpected, 7, 3, 0, 0), "first differing pixel (7, 3)"},
    {"alpha_only", with_pixel(kExpected, 1, 0, 3, 0xFF), "first differing pixel (1, 0)"},
    {"wider", grey(9, 4), "sizes differ: 8x4 expected, 9x4 rendered"},
    {"taller", grey(8, 5), "sizes differ: 8x4 expected, 8x5 rendered"},
};

class PictureDiff : public PictureFiles, public testing::WithParamInterface<DiffCase> {};

TEST_P(PictureDiff, NamesTheFirstDifference)
{
    const DiffCase& c = GetParam();
    write_picture(file("expected.png"), kExpected);
    write_picture(file("actual.png"), c.actual);
    std::optional<std::string> difference = picture_difference(file("expected.png"), file("actual.png"));
    if (!c.difference) {
        EXPECT_FALSE(difference) << *difference;
        return;
    }
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->rfind(c.difference, 0), 0u) << *difference;
}

INSTANTIATE_TEST_SUITE_P(Pixels, PictureDiff, testing::ValuesIn(kDiffs),
                         [](const testing::TestParamInfo<DiffCase>& info) { return std::string(info.param.id); });

TEST_F(PictureFiles, APictureThatIsNoPngIsADifference)
{
    write_picture(file("expected.png"), kExpected);
    std::ofstream(file("broken.png")) << "not a picture";
    std::optional<std::string> difference = picture_difference(file("expected.png"), file("broken.png"));
    ASSERT_TRUE(difference);
    EXPECT_NE(difference->find("cannot read " + file("broken.png").string()), std::string::npos) << *difference;
    EXPECT_TRUE(picture_difference(file("missing.png"), file("expected.png")));
}

TEST_F(PictureFiles, PicturesPairByNameAndOnlyPngFilesCount)
{
    for (const char* name : {"expected/a.png", "expected/b.png", "actual/b.png", "actual/c.png"})
        write_picture(file(name), kExpected);
    std::ofstream(file("expected/README.md")) << "# Gallery\n";
    fs::create_directories(file("actual/d.png"));
    PictureNames names = pair_pictures(m_root / "expected", m_root / "actual");
    EXPECT_EQ(names.in_both, std::vector<std::string>{"b.png"});
    EXPECT_EQ(names.only_expected, std::vector<std::string>{"a.png"});
    EXPECT_EQ(names.only_actual, std::vector<std::string>{"c.png"});
}

// Runs the gallery program into a fresh folder; its exit status.
int render_gallery(const fs::path& folder)
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::vector<std::string> words = {QUILLBOX_GALLERY_PROGRAM, QUILLBOX_TEMPLATE_SCRIPT, folder.string()};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(Gallery, TheRenderedPicturesAreTheCommittedOnes)
{
    const fs::path committed = QUILLBOX_GALLERY_COMMITTED;
    const fs::path rendered = QUILLBOX_GALLERY_RENDERED;
    ASSERT_EQ(render_gallery(rendered), 0);
    PictureNames names = pair_pictures(committed, rendered);
    ASSERT_FALSE(names.in_both.empty()) << "no pictures in " << committed;
    const std::string refresh = " (`ninja gallery-update` makes the rendered pictures the committed ones)";
    for (const std::string& name : names.only_expected)
        ADD_FAILURE() << committed / name << " is no longer rendered" << refresh;
    for (const std::string& name : names.only_actual)
        ADD_FAILURE() << rendered / name << " is rendered but not committed" << refresh;
    for (const std::string& name : names.in_both)
        if (std::optional<std::string> difference = picture_difference(committed / name, rendered / name))
            ADD_FAILURE() << name << ": " << *difference << refresh;
}

} // namespace
} // namespace gallery_test
