/*
 * Signs and checks Ed25519 signatures through OpenSSL, and reads and writes the line-based
 * manifest text that a catalogue's signature covers. Sign and Verify both build their message with
 * Message, so the two sides agree on domain plus body. A catalogue's signature file is the 64
 * signature bytes followed by the manifest text. VerifyCatalogue splits it, checks the signature,
 * and only then parses the text and compares version and digest. No mutable state is shared
 * between calls: keys are read from PEM again each time.
 */
#include "assets/files/zub_signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "assets/files/zub_log.h"
#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"

namespace qor {

namespace {

// These deleters let the unique_ptr aliases release OpenSSL objects on each early return and throw
// below.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using MdContext = std::unique_ptr<EVP_MD_CTX, MdFree>;

// Returns null for every kind of failure and leaves the reaction to the caller: Sign and
// PublicKeyPem throw, while Verify logs and tries the next key.
Key ReadKey(std::string_view pem, bool isPrivate) {
    // The bound also keeps the cast to int below lossless; BIO_new_mem_buf takes an int and treats
    // a negative length as "use strlen", which a string_view cannot support.
    if (pem.size() > 16 * 1024) return nullptr;
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) return nullptr;
    Key key(isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                      : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // The PEM readers accept other key types too, such as RSA. The signing and verifying calls
    // pass no digest and expect 64-byte signatures, which fits Ed25519, so other types stop here.
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

// OpenSSL's Ed25519 is one-shot and cannot be fed in pieces, so domain and body are joined in one
// buffer. With the 14-byte version domain, a 100-byte body gives a 114-byte message.
std::vector<std::uint8_t> Message(std::string_view domain, std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> message(domain.begin(), domain.end());
    message.insert(message.end(), body.begin(), body.end());
    return message;
}

std::vector<std::uint8_t> Sign(std::string_view privateKeyPem, std::string_view domain,
                               std::span<const std::uint8_t> body) {
    const Key key = ReadKey(privateKeyPem, true);
    if (!key) throw FormatError("The signing key is not an Ed25519 private key in PEM form");
    const std::vector<std::uint8_t> message = Message(domain, body);
    MdContext ctx(EVP_MD_CTX_new());
    std::vector<std::uint8_t> signature(ZubSignature::kSignatureSize);
    // Goes into EVP_DigestSign as the buffer's capacity and comes back as the number of bytes
    // written, hence the comparison with the size afterwards.
    std::size_t length = signature.size();
    // The digest argument is null because Ed25519 does its own hashing; OpenSSL rejects an
    // explicit digest for it.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &length, message.data(), message.size()) != 1 ||
        length != signature.size()) {
        throw Error("Signing failed");
    }
    return signature;
}

bool Verify(const std::vector<std::string>& publicKeysPem, std::string_view domain, std::span<const std::uint8_t> body,
            std::span<const std::uint8_t> signature) {
    if (signature.size() != ZubSignature::kSignatureSize) return false;
    const std::vector<std::uint8_t> message = Message(domain, body);
    bool verified = false;
    // Stops at the first key that verifies. An empty list never enters the loop, so the result
    // stays false.
    for (std::size_t i = 0; i < publicKeysPem.size() && !verified; ++i) {
        const Key key = ReadKey(publicKeysPem[i], false);
        if (!key) {
            engine::LogWarning(std::string(ZubLog::Prefix) + "Trusted server public key " + std::to_string(i) +
                               " is not an Ed25519 public key in PEM form; skipped");
            continue;
        }
        MdContext ctx(EVP_MD_CTX_new());
        // EVP_DigestVerify returns 1 for a match, 0 for a mismatch and possibly a negative value
        // for other errors. Comparing with 1 keeps a negative result from counting as true.
        verified = ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                   EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
    }
    return verified;
}

// The trailing space belongs to each prefix, so what follows the prefix is the value itself.
// ToText and Parse share these constants and must keep doing so.
constexpr std::string_view kVersionLine = "version ";
constexpr std::string_view kCatalogueLine = "catalogue ";
constexpr std::string_view kBundleLine = "bundle ";
constexpr std::string_view kResourceLine = "resource ";

// Lowercase hex digits only; -1 for anything else.
constexpr std::array<std::int8_t, 256> kNibbles = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    return t;
}();

// Needs exactly 64 digits for the 32 bytes. On a bad digit `out` may already be partly
// overwritten, so callers must discard it when this returns false.
bool ParseHex(std::string_view hex, ZubSha256& out) {
    if (hex.size() != out.size() * 2) return false;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Where char is signed, bytes from 0x80 up are negative; the cast turns them into indices
        // 128 to 255 within the table.
        const int hi = kNibbles[static_cast<unsigned char>(hex[2 * i])];
        const int lo = kNibbles[static_cast<unsigned char>(hex[2 * i + 1])];
        // The OR is negative as soon as either nibble is -1, because the sign bit survives, so one
        // test covers both. For "a3" the nibbles are 10 and 3, giving 10 * 16 + 3 = 163.
        if ((hi | lo) < 0) return false;
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return true;
}

}  // namespace

// Files are written in their stored order, without sorting. The same files in another order
// therefore give a different text and a different signature.
std::string ZubCatalogueManifest::ToText() const {
    const auto checkLine = [](const std::string& text) {
        // A line break inside a value would be read back by Parse as the start of another line.
        // Empty values are refused as well, since Parse rejects them.
        if (text.empty() || text.find_first_of("\r\n") != std::string::npos) {
            throw ArgumentError("'" + text + "' cannot be written in a catalogue manifest");
        }
    };
    checkLine(version);
    std::string text = std::string(kVersionLine) + version + "\n";
    text += std::string(kCatalogueLine) + ZubSignature::ToHex(catalogueSha256) + "\n";
    for (const File& f : files) {
        checkLine(f.name);
        text += std::string(f.type == ZubDownloadItemType::Bundle ? kBundleLine : kResourceLine) +
                ZubSignature::ToHex(f.sha256) + " " + f.name + "\n";
    }
    return text;
}

ZubCatalogueManifest ZubCatalogueManifest::Parse(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ZubCatalogueManifest manifest;
    std::size_t at = 0;
    int line = 0;
    // Builds the exception and leaves the throw to the caller. It captures `line` by reference, so
    // the message carries the number of the line being read.
    const auto bad = [&](const std::string& why) {
        return FormatError("Catalogue manifest line " + std::to_string(line) + ": " + why);
    };
    while (at < text.size()) {
        ++line;
        const std::size_t end = text.find('\n', at);
        // The last line needs its line break too, so text cut off in the middle of a line is
        // refused.
        if (end == std::string_view::npos) throw bad("no line break at the end");
        const std::string_view l = text.substr(at, end - at);
        // Moves on before the line is examined, so that the `continue` statements below cannot
        // loop on the same line.
        at = end + 1;
        if (l.find('\r') != std::string_view::npos) throw bad("a carriage return");
        if (line == 1) {
            if (!l.starts_with(kVersionLine) || l.size() == kVersionLine.size()) throw bad("no version");
            manifest.version = std::string(l.substr(kVersionLine.size()));
            continue;
        }
        if (line == 2) {
            if (!l.starts_with(kCatalogueLine) ||
                !ParseHex(l.substr(kCatalogueLine.size()), manifest.catalogueSha256)) {
                throw bad("no catalogue digest");
            }
            continue;
        }
        File f;
        std::string_view rest;
        if (l.starts_with(kBundleLine)) {
            f.type = ZubDownloadItemType::Bundle;
            rest = l.substr(kBundleLine.size());
        } else if (l.starts_with(kResourceLine)) {
            f.type = ZubDownloadItemType::Resource;
            rest = l.substr(kResourceLine.size());
        } else {
            throw bad("not a bundle or resource");
        }
        constexpr std::size_t kHex = 2 * ZubSha256{}.size();
        // The least is 64 digits, a space and one character of name, 66 in all. The size test has
        // to come first because it makes reading rest[64] valid.
        if (rest.size() < kHex + 2 || rest[kHex] != ' ' || !ParseHex(rest.substr(0, kHex), f.sha256)) {
            throw bad("no digest and name");
        }
        // Everything after the one separating space is the name, so a name may itself contain
        // spaces.
        f.name = std::string(rest.substr(kHex + 1));
        manifest.files.push_back(std::move(f));
    }
    // Empty input leaves `line` at 0 and a lone version line leaves it at 1; both lack the
    // catalogue digest.
    if (line < 2) throw bad("incomplete");
    return manifest;
}

// A linear search in which the first match wins when a type and name occur twice. The pointer
// refers into `files`, so changing that vector can invalidate it.
const ZubSha256* ZubCatalogueManifest::Find(ZubDownloadItemType type, std::string_view name) const {
    const auto it =
        std::find_if(files.begin(), files.end(), [&](const File& f) { return f.type == type && f.name == name; });
    return it == files.end() ? nullptr : &it->sha256;
}

ZubSha256 ZubSignature::Sha256(std::span<const std::uint8_t> bytes) {
    ZubSha256 digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw Error("SHA-256 failed");
    }
    return digest;
}

// Hashes in 64 KiB chunks, so memory use does not grow with the file.
ZubSha256 ZubSignature::Sha256(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError("Could not read '" + path.string() + "'");
    MdContext ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) throw Error("SHA-256 failed");
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually comes up short and sets the fail state, yet its bytes still count.
        // A file of 100000 bytes gives 65536 and then 34464.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0 && EVP_DigestUpdate(ctx.get(), chunk.data(), got) != 1) throw Error("SHA-256 failed");
    }
    // The loop also ends at a normal end of file, which sets eof and fail; bad is what marks a
    // real read error.
    if (in.bad()) throw IoError("Could not read '" + path.string() + "'");
    ZubSha256 digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1) throw Error("SHA-256 failed");
    return digest;
}

std::string ZubSignature::ToHex(const ZubSha256& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t b : digest) {
        // The high nibble comes first, as ParseHex expects: 0xA3 becomes "a3".
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}

std::vector<std::uint8_t> ZubSignature::SignVersionFile(std::string_view privateKeyPem,
                                                        std::span<const std::uint8_t> versionFile) {
    return Sign(privateKeyPem, kVersionDomain, versionFile);
}

std::vector<std::uint8_t> ZubSignature::SignCatalogue(std::string_view privateKeyPem,
                                                      const ZubCatalogueManifest& manifest) {
    const std::string text = manifest.ToText();
    const std::span<const std::uint8_t> body(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    std::vector<std::uint8_t> file = Sign(privateKeyPem, kCatalogueDomain, body);
    // Appends the very bytes that were signed, so the verifier checks them as received and need
    // not rebuild the text.
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

bool ZubSignature::VerifyVersionFile(const std::vector<std::string>& publicKeysPem,
                                     std::span<const std::uint8_t> versionFile,
                                     std::span<const std::uint8_t> signature) {
    return Verify(publicKeysPem, kVersionDomain, versionFile, signature);
}

std::optional<ZubCatalogueManifest> ZubSignature::VerifyCatalogue(const std::vector<std::string>& publicKeysPem,
                                                                  std::span<const std::uint8_t> catalogue,
                                                                  std::span<const std::uint8_t> signatureFile,
                                                                  std::string_view version) {
    // Taking the first 64 bytes of a shorter span would be undefined behaviour, so this test must
    // precede the split.
    if (signatureFile.size() < kSignatureSize) return std::nullopt;
    const auto signature = signatureFile.first(kSignatureSize);
    const auto text = signatureFile.subspan(kSignatureSize);
    if (!Verify(publicKeysPem, kCatalogueDomain, text, signature)) return std::nullopt;
    ZubCatalogueManifest manifest;
    // Turns a malformed text into the same empty result as a bad signature, so callers handle one
    // kind of refusal.
    try {
        manifest = ZubCatalogueManifest::Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
    // A valid signature alone is not enough: it would also hold for a manifest of another version
    // or one paired with a different catalogue. These comparisons tie it to the version and bytes
    // at hand.
    if (manifest.version != version || manifest.catalogueSha256 != Sha256(catalogue)) return std::nullopt;
    return manifest;
}

std::string ZubSignature::PublicKeyPem(std::string_view privateKeyPem) {
    const Key key = ReadKey(privateKeyPem, true);
    if (!key) throw FormatError("The signing key is not an Ed25519 private key in PEM form");
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) throw Error("Cannot write the public key");
    char* data = nullptr;
    // The pointer refers to memory owned by the BIO, so the string must copy it before `bio` is
    // released on return.
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

}  // namespace qor
