// The contact-sheet tool on a small pack (the escort and map figures): pages that decode as
// pictures of the expected width, one picture page per folder, and no page for a folder without
// content.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ArmaturesTestSupport.h"
#include "content/contactsheet/ContactSheet.h"

namespace {

namespace fs = std::filesystem;
using armaturecontent::ArmatureContentTest;

// Gives each test a temporary folder of its own with a small pack written into it, so that no test
// sees pages or content left by another.
class ArmaturesContactSheetTest : public ArmatureContentTest {
protected:
    void SetUp() override {
        ArmatureContentTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "qbcontactsheet-XXXXXX").string();
        // mkdtemp() replaces the X's in place, so it needs a writable buffer; the folder it
        // creates is unique to this run.
        m_out = mkdtemp(pattern.data());
        m_pack = (m_out / "pack").string();
        content::ContentWriter writer(m_pack);
        content::writeFigureArmatures(writer);
    }
    void TearDown() override {
        // The folder goes before the base class is torn down, in the reverse order of SetUp().
        fs::remove_all(m_out);
        ArmatureContentTest::TearDown();
    }
    fs::path m_out;
    std::string m_pack;
};

TEST_F(ArmaturesContactSheetTest, WritesDecodablePagesForTheArmaturesAndPictures) {
    std::string out = (m_out / "sheet.png").string();
    std::vector<std::string> pages = content::contactsheet::writeArmatureSheets(m_pack, out);
    ASSERT_EQ(pages, std::vector<std::string>{out});  // three armatures fit one page
    for (const std::string& page : pages) {
        SDL_Surface* picture = IMG_Load(page.c_str());
        ASSERT_NE(picture, nullptr) << page;
        // The width comes to 1980 pixels and has to follow any change to the tool's page layout.
        EXPECT_EQ(picture->w, 180 + 12 * 150) << page;
        SDL_FreeSurface(picture);
    }
    std::vector<std::string> pictures = content::contactsheet::writePictureSheets(m_pack, out);
    // The names derive from the output path: sheet.png becomes sheet-pictures-Role.png for the
    // folder Role, and the pages come in the order of the folder names.
    EXPECT_EQ(pictures, (std::vector<std::string>{(m_out / "sheet-pictures-Role.png").string(),
                                                  (m_out / "sheet-pictures-Tile.png").string()}));
}

TEST_F(ArmaturesContactSheetTest, AFolderWithoutContentGivesNoPage) {
    fs::path empty = m_out / "empty";
    fs::create_directories(empty);
    std::string out = (m_out / "none.png").string();
    EXPECT_TRUE(content::contactsheet::writeArmatureSheets(empty.string(), out).empty());
    EXPECT_TRUE(content::contactsheet::writePictureSheets(empty.string(), out).empty());
    // An empty list alone would not show that the tool left no blank picture behind, so the disk
    // is checked too.
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
