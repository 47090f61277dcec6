// The preferences file: Decode refuses damaged bytes with StoredFormatError only.
#include "fuzz_target.h"
#include "platform/engine/base/engine_error.h"
#include "platform/engine/io/preferences.h"

namespace qor::fuzz {
namespace {

// The store is built anew for each call, so the second and third reads of a round trip see only
// the bytes they are given.
std::optional<Bytes> ReadWrite(std::span<const std::uint8_t> bytes) {
    engine::Preferences preferences;
    try {
        preferences.Decode(bytes);
    } catch (const engine::StoredFormatError&) {
        return std::nullopt;
    }
    // Encoding stays outside the try: an exception thrown while writing accepted content ends the
    // run instead of passing for a refusal.
    return preferences.Encode();
}

}  // namespace

std::vector<Bytes> Seeds() {
    engine::Preferences some;
    some.SetInt("luaDebugMode", 2);
    some.SetInt("negative", -1);
    some.SetFloat("volume", 0.5f);
    some.SetString("language", "ja");
    some.SetString("", "");
    // The empty store is the smallest valid input to mutate.
    return {engine::Preferences().Encode(), some.Encode()};
}

}  // namespace qor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qor::fuzz::CheckRoundTrip({data, size}, qor::fuzz::ReadWrite);
    return 0;
}
