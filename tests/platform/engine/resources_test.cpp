/*
 * Tests loading named assets from memory and from a folder through the same typed Load. TextAsset
 * counts its after-read calls, which shows when an asset is prepared and that a second load
 * returns the kept one. The file test writes real files to a temporary folder, then tries good
 * names, names that leave the folder, a wrong type and damaged content.
 */
#include "platform/engine/assets/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/base/engine_error.h"
#include "platform/engine/render/render_objects.h"
#include "testsupport/temp_dir.h"

namespace qor::engine {
namespace {

// A data asset holding its bytes as text; the after-read step derives a value.
class TextAsset : public DataAsset {
public:
    std::string text;
    int afterReads = 0;
    std::size_t length = 0;
    void Read(std::span<const std::uint8_t> bytes) override {
        // A first byte of 0xff stands for damage, giving the file test a read that fails on
        // demand.
        if (!bytes.empty() && bytes[0] == 0xff) throw StoredFormatError("bad first byte");
        text.assign(bytes.begin(), bytes.end());
    }
    void OnAfterRead() override {
        ++afterReads;
        // Derived from the text, so it is right only if this step runs after the content is in
        // place.
        length = text.size();
    }
};

class OtherAsset : public DataAsset {};

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// Memory content gets its after-read step when handed over; a wrong type is none.
TEST(ResourcesTest, MemoryByName) {
    MemoryResources res;
    auto text = Handle<TextAsset>::Make();
    text->text = "abc";
    res.Add("Settings", text);
    res.Add("Mesh", Handle<Mesh>::Make("quad"));
    // Add itself ran the step, as nothing has been loaded yet.
    EXPECT_EQ(text->afterReads, 1);
    EXPECT_EQ(text->length, 3u);
    EXPECT_EQ(res.Load<TextAsset>("Settings"), text);
    EXPECT_EQ(res.Load<OtherAsset>("Settings"), nullptr);
    EXPECT_EQ(res.Load<Mesh>("Mesh")->name(), "quad");
    EXPECT_EQ(res.Load<Mesh>("Missing"), nullptr);
    res.Remove("Mesh");
    EXPECT_EQ(res.Load<Mesh>("Mesh"), nullptr);

    EXPECT_EQ(Resources::current(), nullptr);
    EXPECT_EQ(Resources::SetCurrent(&res), nullptr);
    EXPECT_EQ(Resources::current(), &res);
    // SetCurrent returns the previous provider. Setting null here keeps later tests from seeing a
    // pointer to this local object.
    EXPECT_EQ(Resources::SetCurrent(nullptr), &res);
}

// Files are read once; names that leave the folder are refused; damage names the file.
TEST(ResourcesTest, FilesInTheResourceFolder) {
    test::TempDir dir;
    const auto folder = dir.path() / "res";
    WriteFile(folder / "QorSettings.asset", "hello");
    WriteFile(folder / "sub" / "Nested.asset", "n");
    // This file really exists beside the folder, so a none for "../Outside" comes from the name
    // and not from a missing file.
    WriteFile(dir.path() / "Outside.asset", "secret");
    WriteFile(folder / "Broken.asset", "\xff");
    FileResources res(folder);

    auto a = res.Load<TextAsset>("QorSettings");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "hello");
    EXPECT_EQ(a->name(), "QorSettings");
    EXPECT_EQ(a->afterReads, 1);
    // The same handle and an unchanged count show that the file was not read again.
    EXPECT_EQ(res.Load<TextAsset>("QorSettings"), a);
    EXPECT_EQ(a->afterReads, 1);
    EXPECT_EQ(res.Load<TextAsset>("sub/Nested")->text, "n");

    for (const char* name : {"../Outside", "/etc/passwd", "sub/../../Outside", "", "a\\b", "./QorSettings", "C:x"}) {
        EXPECT_EQ(res.Load<TextAsset>(name), nullptr) << name;
    }
    EXPECT_EQ(res.Load<TextAsset>("Missing"), nullptr);
    EXPECT_EQ(res.Load<Mesh>("QorSettings"), nullptr);  // only data assets come from files
    try {
        res.Load<TextAsset>("Broken");
        ADD_FAILURE() << "damaged data was accepted";
    } catch (const StoredFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.asset"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace qor::engine
