// Where the program looks for its content pack without --assets: $QUILLBORN_ASSETS, the build's
// pack beside the program, the installed pack under the prefix's share/ folder, and last the
// working folder's "assets".
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/base/FileUtils.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

eng::FileUtils& files() {
    return eng::FileUtils::instance();
}

// Keeps the asset root and $QUILLBORN_ASSETS, clears the variable, and puts both back.
class AssetRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedRoot = files().assetRoot();
        if (const char* env = std::getenv(kVariable)) m_savedEnv = env;
        unsetenv(kVariable);
    }
    void TearDown() override {
        files().setAssetRoot(m_savedRoot);
        if (m_savedEnv)
            setenv(kVariable, m_savedEnv->c_str(), 1);
        else
            unsetenv(kVariable);
    }
    // A prefix laid out as an install: bin/ for the program, and the folders given.
    std::string makeFolders(std::initializer_list<const char*> folders) {
        fs::create_directories(m_prefix / "bin");
        for (const char* folder : folders) fs::create_directories(m_prefix / folder);
        return m_prefix / "bin";
    }

    static constexpr const char* kVariable = "QUILLBORN_ASSETS";
    testsupport::TempFolder m_prefix;

private:
    std::string m_savedRoot;
    std::optional<std::string> m_savedEnv;
};

TEST_F(AssetRootTest, ProgramFolderFindsTheNearestPack) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> folders;
        const char* expected;  // relative to bin/, or "assets" for the working folder's
    };
    const Case cases[] = {
        {"build: beside the program", {"bin/assets"}, "assets"},
        {"install: under share/", {"share/quillborn/assets"}, "../share/quillborn/assets"},
        {"both: the build's wins", {"bin/assets", "share/quillborn/assets"}, "assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder prefix;
        std::string bin = prefix / "bin";
        fs::create_directories(bin);
        for (const char* folder : c.folders) fs::create_directories(prefix / folder);
        files().locateAssetRoot("", bin);
        EXPECT_EQ(files().assetRoot(), bin + "/" + c.expected);
    }
}

TEST_F(AssetRootTest, WithoutAPackNearTheProgramTheWorkingFolderIsUsed) {
    std::string bin = makeFolders({"share/other/assets"});
    files().locateAssetRoot("", bin);
    EXPECT_EQ(files().assetRoot(), "assets");
    files().locateAssetRoot("", "");
    EXPECT_EQ(files().assetRoot(), "assets");
}

TEST_F(AssetRootTest, AFileInThePacksPlaceIsNoPack) {
    std::string bin = makeFolders({"share/quillborn"});
    { std::ofstream(m_prefix / "share/quillborn/assets") << "not a folder"; }
    files().locateAssetRoot("", bin);
    EXPECT_EQ(files().assetRoot(), "assets");
}

TEST_F(AssetRootTest, OptionAndVariableComeBeforeThePrograms) {
    std::string bin = makeFolders({"bin/assets", "share/quillborn/assets"});
    setenv(kVariable, "/from/variable", 1);
    files().locateAssetRoot("", bin);
    EXPECT_EQ(files().assetRoot(), "/from/variable");
    files().locateAssetRoot("/from/option", bin);
    EXPECT_EQ(files().assetRoot(), "/from/option");
}

}  // namespace
