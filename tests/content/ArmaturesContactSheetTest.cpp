// The contact-sheet tool on the generated armatures: a page set holding every armature, pages
// that decode as pictures of the expected width, and no page for a folder without content.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ArmaturesTestSupport.h"
#include "content/contactsheet/ContactSheet.h"

namespace {

namespace fs = std::filesystem;
using armaturecontent::ArmatureContentTest;
using armaturecontent::GeneratedPack;

class ArmaturesContactSheetTest : public ArmatureContentTest {
protected:
    void SetUp() override {
        ArmatureContentTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "qbcontactsheet-XXXXXX").string();
        m_out = mkdtemp(pattern.data());
    }
    void TearDown() override {
        fs::remove_all(m_out);
        ArmatureContentTest::TearDown();
    }
    fs::path m_out;
};

TEST_F(ArmaturesContactSheetTest, WritesDecodablePagesForTheArmaturesAndPictures) {
    std::string out = (m_out / "sheet.png").string();
    std::vector<std::string> pages =
        content::contactsheet::writeArmatureSheets(GeneratedPack::instance().root(), out);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), out);
    for (const std::string& page : pages) {
        SDL_Surface* picture = IMG_Load(page.c_str());
        ASSERT_NE(picture, nullptr) << page;
        EXPECT_EQ(picture->w, 180 + 12 * 150) << page;
        SDL_FreeSurface(picture);
    }
    std::vector<std::string> pictures =
        content::contactsheet::writePictureSheets(GeneratedPack::instance().root(), out);
    EXPECT_TRUE(std::find(pictures.begin(), pictures.end(),
                          (m_out / "sheet-pictures-Monster.png").string()) != pictures.end());
}

TEST_F(ArmaturesContactSheetTest, AFolderWithoutContentGivesNoPage) {
    fs::path empty = m_out / "empty";
    fs::create_directories(empty);
    std::string out = (m_out / "none.png").string();
    EXPECT_TRUE(content::contactsheet::writeArmatureSheets(empty.string(), out).empty());
    EXPECT_TRUE(content::contactsheet::writePictureSheets(empty.string(), out).empty());
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
