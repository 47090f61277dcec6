// The manifest in a catalogue's ".sig", as it comes from the content server:
// damaged text is refused with FormatError only, and what is accepted writes
// back byte for byte.
#include "assets/files/zub_signature.h"
#include "foundation/errors/errors.h"
#include "fuzz_target.h"

namespace qor::fuzz {
namespace {

std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    try {
        const std::string text = ZubCatalogueManifest::Parse(bytes).ToText();
        if (text != std::string(bytes.begin(), bytes.end())) Fail("manifest text does not write back as read");
        return Bytes(text.begin(), text.end());
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    ZubCatalogueManifest m;
    m.version = "1.0.2";
    m.catalogueSha256 = ZubSignature::Sha256(Bytes{1, 2, 3});
    const std::string bare = m.ToText();
    m.files = {{ZubDownloadItemType::Bundle, "ui/a.bundle", ZubSignature::Sha256(Bytes{4})},
               {ZubDownloadItemType::Resource, "Videos/a b.usm", ZubSignature::Sha256(Bytes{5})}};
    const std::string full = m.ToText();
    return {Bytes(bare.begin(), bare.end()), Bytes(full.begin(), full.end())};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::ReadWrite);
    return 0;
}
