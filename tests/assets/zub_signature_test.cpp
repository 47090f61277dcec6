/*
 * Pins the byte layout of signed version and catalogue files, then checks which keys, files and
 * signatures the verifier takes. Fresh signatures are compared with golden files, and the
 * verification tests read those same goldens as their valid input, so rewriting a golden changes
 * what they check. Key A signs and its public half is the matching key, while key B stands for a
 * key that signed nothing here. The manifest reader is tested apart from signatures, from the same
 * sample manifest that the catalogue golden holds.
 */
#include "assets/files/zub_signature.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::filesystem::path kGolden = std::filesystem::path(QOR_SOURCE_DIR) / "tests/assets/golden";

// Binary mode keeps line ends as stored, which matters for signed bytes. A file that cannot be
// opened gives an empty string and no error, so a missing golden shows up as a failed comparison.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
Bytes ReadBytes(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    return Bytes(text.begin(), text.end());
}
Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Compares with the golden file; QOR_UPDATE_GOLDEN rewrites it.
void ExpectGolden(const std::string& name, const Bytes& bytes) {
    const auto path = kGolden / name;
    // Only the presence of the variable counts, not its value.
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr) {
        // The stream is a temporary, so it is closed at the end of this statement and the read
        // below sees the whole file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    EXPECT_EQ(bytes, ReadBytes(path)) << name;
}

// The signature covers these exact bytes, so even a changed space here needs a new golden
// signature.
const std::string kVersionFile = R"({"version":"1.0.2","assetInfoFilePath":"asset_info_1.0.2.zubinfo"})";
// Plain text is enough, since verification compares the catalogue's digest and does not need a
// readable catalogue.
const std::string kCatalogue = "catalogue bytes";

ZubCatalogueManifest SampleManifest() {
    ZubCatalogueManifest m;
    m.version = "1.0.2";
    m.catalogueSha256 = ZubSignature::Sha256(ToBytes(kCatalogue));
    // The order matters: the manifest text lists the files in this order and the text is signed.
    // The name with a space shows that a name runs to the end of its line.
    m.files = {{ZubDownloadItemType::Bundle, "ui/main.bundle", ZubSignature::Sha256(ToBytes("bundle"))},
               {ZubDownloadItemType::Resource, "Videos/intro file.usm", ZubSignature::Sha256(ToBytes("video"))}};
    return m;
}

class ZubSignatureTest : public ::testing::Test {
protected:
    std::string keyA = ReadText(kGolden / "test_key_a.pem");
    std::string publicA = ReadText(kGolden / "test_key_a.pub.pem");
    std::string publicB = ReadText(kGolden / "test_key_b.pub.pem");
};

// Catches a change of the signed layout (domain line, manifest text, signature
// position) that would make served files stop verifying.
TEST_F(ZubSignatureTest, SignedFilesMatchTheirGoldens) {
    // The well-known SHA-256 of "abc" pins the hash independently, because the expectations below
    // are themselves made with Sha256.
    EXPECT_EQ(
        ZubSignature::Sha256(ToBytes("abc")),
        (ZubSha256{0xba, 0x78, 0x16, 0xbf, 0x8f, 0x01, 0xcf, 0xea, 0x41, 0x41, 0x40, 0xde, 0x5d, 0xae, 0x22, 0x23,
                   0xb0, 0x03, 0x61, 0xa3, 0x96, 0x17, 0x7a, 0x9c, 0xb4, 0x10, 0xff, 0x61, 0xf2, 0x00, 0x15, 0xad}));
    const std::string manifestText = SampleManifest().ToText();
    EXPECT_EQ(manifestText,
              "version 1.0.2\ncatalogue " + ZubSignature::ToHex(SampleManifest().catalogueSha256) + "\nbundle " +
                  ZubSignature::ToHex(ZubSignature::Sha256(ToBytes("bundle"))) + " ui/main.bundle\nresource " +
                  ZubSignature::ToHex(ZubSignature::Sha256(ToBytes("video"))) + " Videos/intro file.usm\n");
    // Ed25519 signatures are deterministic, so the same key and message give the same bytes each
    // time and can be compared with a stored file.
    ExpectGolden("version_v1.json.sig", ZubSignature::SignVersionFile(keyA, ToBytes(kVersionFile)));
    const Bytes catalogueSig = ZubSignature::SignCatalogue(keyA, SampleManifest());
    ExpectGolden("catalogue_v1.zubinfo.sig", catalogueSig);
    // The signature file is 64 signature bytes followed by the manifest in clear. The size is
    // asserted first because the next line steps 64 bytes into the buffer.
    ASSERT_EQ(catalogueSig.size(), 64 + manifestText.size());
    EXPECT_EQ(std::string(catalogueSig.begin() + 64, catalogueSig.end()), manifestText);
    EXPECT_EQ(ZubSignature::PublicKeyPem(keyA), publicA);
}

// Catches a verifier that accepts damage, a foreign key, another version's
// catalogue, or a signature made for the other kind of file; and one that stops
// at the first key instead of trying the next.
TEST_F(ZubSignatureTest, VerificationTable) {
    const Bytes version = ToBytes(kVersionFile);
    const Bytes versionSig = ReadBytes(kGolden / "version_v1.json.sig");
    const Bytes catalogue = ToBytes(kCatalogue);
    const Bytes catalogueSig = ReadBytes(kGolden / "catalogue_v1.zubinfo.sig");
    // Takes the bytes by value, so the shared originals stay whole for the other cases. Flipping
    // the lowest bit is the smallest damage possible; `at` must lie inside the buffer.
    const auto flip = [](Bytes b, std::size_t at) {
        b[at] ^= 1;
        return b;
    };
    struct VersionCase {
        const char* what;
        std::vector<std::string> keys;
        Bytes file;
        Bytes sig;
        bool passes;
    };
    // Most rows change one input of the first. The catalogue signature is cut to its first 64
    // bytes so that its length is right and only what it was made for differs. A private key in
    // the list of trusted keys does not count as its public half.
    const VersionCase versionCases[] = {
        {"trusted key", {publicA}, version, versionSig, true},
        {"second of two keys", {publicB, publicA}, version, versionSig, true},
        {"bad entry then the key", {"not a key", publicA}, version, versionSig, true},
        {"no keys", {}, version, versionSig, false},
        {"unknown key", {publicB}, version, versionSig, false},
        {"flipped file byte", {publicA}, flip(version, 5), versionSig, false},
        {"flipped signature byte", {publicA}, version, flip(versionSig, 10), false},
        {"short signature", {publicA}, version, Bytes(versionSig.begin(), versionSig.end() - 1), false},
        {"empty signature", {publicA}, version, {}, false},
        {"catalogue signature as version's",
         {publicA},
         version,
         Bytes(catalogueSig.begin(), catalogueSig.begin() + 64),
         false},
        {"private key listed", {keyA}, version, versionSig, false},
    };
    for (const VersionCase& c : versionCases) {
        EXPECT_EQ(ZubSignature::VerifyVersionFile(c.keys, c.file, c.sig), c.passes) << c.what;
    }
    struct CatalogueCase {
        const char* what;
        std::vector<std::string> keys;
        Bytes file;
        Bytes sig;
        std::string version;
        bool passes;
    };
    // Offset 70 lies past the 64 signature bytes and hits byte 6 of the manifest, the "n" of
    // "version". With "other version" the signature and digest are good, and only the version
    // asked for differs from the signed one.
    const CatalogueCase catalogueCases[] = {
        {"trusted key", {publicA}, catalogue, catalogueSig, "1.0.2", true},
        {"second of two keys", {publicB, publicA}, catalogue, catalogueSig, "1.0.2", true},
        {"unknown key", {publicB}, catalogue, catalogueSig, "1.0.2", false},
        {"other version", {publicA}, catalogue, catalogueSig, "1.0.3", false},
        {"flipped catalogue byte", {publicA}, flip(catalogue, 0), catalogueSig, "1.0.2", false},
        {"flipped manifest byte", {publicA}, catalogue, flip(catalogueSig, 70), "1.0.2", false},
        {"signature only",
         {publicA},
         catalogue,
         Bytes(catalogueSig.begin(), catalogueSig.begin() + 64),
         "1.0.2",
         false},
        {"too short", {publicA}, catalogue, Bytes(catalogueSig.begin(), catalogueSig.begin() + 10), "1.0.2", false},
        {"version signature as catalogue's", {publicA}, catalogue, versionSig, "1.0.2", false},
    };
    for (const CatalogueCase& c : catalogueCases) {
        const auto manifest = ZubSignature::VerifyCatalogue(c.keys, c.file, c.sig, c.version);
        EXPECT_EQ(manifest.has_value(), c.passes) << c.what;
        // EXPECT does not stop the test, so a refused catalogue must be kept from the dereference.
        if (manifest) {
            EXPECT_EQ(*manifest, SampleManifest()) << c.what;
        }
    }
}

// Catches a bad key entry that passes silently or stops the check with a throw.
TEST_F(ZubSignatureTest, BadKeyEntriesAreSkippedWithAWarning) {
    engine::LogCapture log;
    EXPECT_FALSE(ZubSignature::VerifyVersionFile({"", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n"},
                                                 ToBytes(kVersionFile), ReadBytes(kGolden / "version_v1.json.sig")));
    // Two unusable entries give two warnings: the first does not end the walk through the list.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 2u);
    // A public key cannot sign, so handing one over is a FormatError and not an empty signature.
    EXPECT_EQ(test::ThrownMessage<FormatError>([&] { ZubSignature::SignVersionFile(publicA, {}); }),
              "The signing key is not an Ed25519 private key in PEM form");
}

// Catches a manifest reader that takes a damaged or ambiguous text.
TEST(ZubCatalogueManifestTest, ReadsOnlyTheExactTextForm) {
    const std::string good = SampleManifest().ToText();
    EXPECT_EQ(ZubCatalogueManifest::Parse(ToBytes(good)), SampleManifest());
    // A digest is 32 bytes, written as 64 lower-case hex digits.
    const std::string hex(64, 'a');
    // Each text departs from the exact form in one way, such as a missing last newline, an
    // upper-case digest, a 65th digit, an unknown kind, swapped lines or a carriage return.
    // Accepting variants would let one manifest have several texts.
    const std::string bad[] = {
        "",
        "version 1.0.2\n",
        "version 1.0.2\ncatalogue " + hex,
        "version \ncatalogue " + hex + "\n",
        "version 1.0.2\ncatalogue " + std::string(64, 'A') + "\n",
        "version 1.0.2\ncatalogue " + hex + "\nbundle " + hex + "\n",
        "version 1.0.2\ncatalogue " + hex + "\nbundle " + hex + "x\n",
        "version 1.0.2\ncatalogue " + hex + "\nscript " + hex + " a\n",
        "catalogue " + hex + "\nversion 1.0.2\n",
        "version 1.0.2\r\ncatalogue " + hex + "\n",
        "version 1.0.2\ncatalogue " + hex + "\nbundle " + hex + " a\r\n",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW(ZubCatalogueManifest::Parse(ToBytes(text)), FormatError) << text;
    }
    ZubCatalogueManifest m = SampleManifest();
    // A newline inside a name would end its line early and let the rest read as another entry, so
    // writing refuses it.
    m.files[0].name = "two\nlines";
    EXPECT_THROW(m.ToText(), ArgumentError);
    // Look-up needs both kind and name to match. The pointer refers into a temporary manifest and
    // is only compared with null here.
    EXPECT_NE(SampleManifest().Find(ZubDownloadItemType::Resource, "Videos/intro file.usm"), nullptr);
    EXPECT_EQ(SampleManifest().Find(ZubDownloadItemType::Bundle, "Videos/intro file.usm"), nullptr);
}

}  // namespace
}  // namespace qor
