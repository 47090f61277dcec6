#pragma once
// Signatures of the content server's files (layout in zub_signature_format.md).
// The remote "version.json" and the remote catalogue are accepted only when they
// verify against one of the trusted public keys: XXH64 digests catch damage, not
// a hostile server, and bundles carry scripts.
//
// Ed25519 over OpenSSL. Each signed message starts with a fixed domain line, so a
// signature made for one kind of file never verifies another.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/files/zub_catalogue_files.h"

namespace qor {

using ZubSha256 = std::array<std::uint8_t, 32>;

// What the catalogue's signature vouches for: the content version it belongs to,
// the SHA-256 of the catalogue file and of every bundle and resource it lists.
struct ZubCatalogueManifest {
    struct File {
        ZubDownloadItemType type = ZubDownloadItemType::Bundle;
        std::string name;
        ZubSha256 sha256{};
        bool operator==(const File&) const = default;
    };

    std::string version;
    ZubSha256 catalogueSha256{};
    std::vector<File> files;

    // The text form. ArgumentError for a version or name holding a line break.
    std::string ToText() const;
    // FormatError for anything but the exact text form.
    static ZubCatalogueManifest Parse(std::span<const std::uint8_t> text);
    // Null when the manifest lists no such file; valid while the manifest lives.
    const ZubSha256* Find(ZubDownloadItemType type, std::string_view name) const;
    bool operator==(const ZubCatalogueManifest&) const = default;
};

class ZubSignature {
public:
    static constexpr std::string_view kVersionDomain = "zub-version-1\n";
    static constexpr std::string_view kCatalogueDomain = "zub-catalogue-1\n";
    static constexpr std::size_t kSignatureSize = 64;
    // The signature of a file travels beside it under this suffix.
    static constexpr const char* kSuffix = ".sig";

    static ZubSha256 Sha256(std::span<const std::uint8_t> bytes);
    // Streams the file. IoError when it cannot be read.
    static ZubSha256 Sha256(const std::filesystem::path& path);
    static std::string ToHex(const ZubSha256& digest);

    // The ".sig" of a version file. FormatError when the key is not an Ed25519
    // private key in PEM form.
    static std::vector<std::uint8_t> SignVersionFile(std::string_view privateKeyPem,
                                                     std::span<const std::uint8_t> versionFile);
    // The ".sig" of a catalogue: the signature followed by the manifest's text.
    static std::vector<std::uint8_t> SignCatalogue(std::string_view privateKeyPem,
                                                   const ZubCatalogueManifest& manifest);

    // True when the signature holds under one of the keys. Entries that are not
    // Ed25519 public keys in PEM form are skipped with a warning; no keys, no pass.
    static bool VerifyVersionFile(const std::vector<std::string>& publicKeysPem,
                                  std::span<const std::uint8_t> versionFile, std::span<const std::uint8_t> signature);
    // The manifest, when the signature holds under one of the keys, the manifest
    // names `version` and the catalogue's SHA-256 matches; otherwise none.
    static std::optional<ZubCatalogueManifest> VerifyCatalogue(const std::vector<std::string>& publicKeysPem,
                                                               std::span<const std::uint8_t> catalogue,
                                                               std::span<const std::uint8_t> signatureFile,
                                                               std::string_view version);

    // The public key of a private key, in PEM form (for tools and tests).
    static std::string PublicKeyPem(std::string_view privateKeyPem);
};

}  // namespace qor
