#include "platform/engine/web/content_file_url.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

namespace fs = std::filesystem;

// A content folder with a file, a file in a sub-folder, a link to each side of
// it, a sub-folder and a file next to it outside.
class ContentFileUrlTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path content = dir.path() / "content dir";
    std::string url;

    void SetUp() override {
        fs::create_directories(content / "Data");
        std::ofstream(content / "Data" / "hello.txt") << "hello";
        std::ofstream(content / "top.txt") << "top";
        std::ofstream(dir.path() / "secret.txt") << "secret";
        fs::create_symlink(dir.path() / "secret.txt", content / "Data" / "out.txt");
        fs::create_symlink(content / "top.txt", content / "Data" / "in.txt");
        fs::create_directory_symlink(dir.path(), content / "Up");
        url = FileUrlOf(content);
    }
};

// Catches a URL of the folder that does not name it (spaces left unencoded, no
// closing slash) and a file inside that is refused.
TEST_F(ContentFileUrlTest, FilesInsideTheFolderAreFound) {
    EXPECT_EQ(url.rfind("file:///", 0), 0u);
    EXPECT_NE(url.find("content%20dir/"), std::string::npos) << url;
    EXPECT_EQ(url.back(), '/');
    const fs::path real = fs::canonical(content);
    EXPECT_EQ(FileInFolder(url + "Data/hello.txt", content), real / "Data" / "hello.txt");
    EXPECT_EQ(FileInFolder(url + "top.txt", content), real / "top.txt");
    EXPECT_EQ(FileInFolder(url + "Data/in.txt", content), real / "top.txt") << "a link that stays inside";
    EXPECT_EQ(FileInFolder(url + "Data/hell%6F.txt", content), real / "Data" / "hello.txt");
    EXPECT_EQ(FileInFolder("FILE" + url.substr(4) + "top.txt", content), real / "top.txt");
    const std::string localhost = "file://localhost" + url.substr(7);
    EXPECT_EQ(FileInFolder(localhost + "top.txt", content), real / "top.txt");
}

// Catches every way out of the folder, and URLs that are not plain files in it.
TEST_F(ContentFileUrlTest, EverythingElseIsRefused) {
    const std::string outside = FileUrlOf(dir.path());
    const std::string refused[] = {
        url + "../secret.txt",
        url + "Data/../../secret.txt",
        url + "Data/%2E%2E/%2e%2e/secret.txt",
        url + "Data%2F..%2F..%2Fsecret.txt",
        url + "Data/./hello.txt",
        url + "Data\\hello.txt",
        url + "Data/out.txt",
        url + "Up/secret.txt",
        url + "Data/hello.txt%00.png",
        url + "Data/hello.txt?x=1",
        url + "Data/hello.txt#top",
        url + "Data/hello.txt%",
        url + "Data/hello.txt%4",
        url + "Data/missing.txt",
        url + "Data",
        url,
        outside + "secret.txt",
        "file://other.host" + url.substr(7) + "top.txt",
        "file:" + url.substr(7) + "top.txt",
        "http://localhost/top.txt",
        "Data/hello.txt",
        "",
    };
    for (const std::string& u : refused) EXPECT_EQ(FileInFolder(u, content), std::nullopt) << u;
}

}  // namespace
}  // namespace qor::engine
