#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace update {

// What the publisher vouches for, with the offline update key, about one release: the update file's
// "Statement" line, "program=Quellix;version=1.0.5.0;installer=QuellixSetup.exe;size=5242880;
// sha256=<64 lower-case hex digits>", and its "Signature", ECDSA P-256 over SHA-256 of that line's
// bytes as 128 hexadecimal digits of r and s.
struct UpdateStatement {
    std::string program; // the update file's section
    std::string version;
    std::string installer; // a plain file name
    std::int64_t size = 0;
    std::string sha256; // lower-case hexadecimal

    bool operator==(const UpdateStatement&) const = default;
};

// Nothing unless the text has exactly the five fields, in that order, each well-formed.
std::optional<UpdateStatement> parseUpdateStatement(std::string_view text);
std::string formatUpdateStatement(const UpdateStatement& statement);

// An uncompressed P-256 point (0x04, X, Y): the form both CNG and OpenSSL import.
using UpdatePublicKey = std::array<std::uint8_t, 65>;
// r and s, 32 bytes each, big-endian: CNG's own form; OpenSSL's DER is made from it in one place.
using UpdateSignature = std::array<std::uint8_t, 64>;

std::optional<UpdatePublicKey> parsePublicKey(std::string_view hex);
std::optional<UpdateSignature> parseSignature(std::string_view hex);

// Whether `signature` by `key` holds for `message` (ECDSA P-256, SHA-256). False for a key that is no
// point of the curve.
bool signatureHolds(const UpdatePublicKey& key, std::string_view message, const UpdateSignature& signature);

// The keys this program was built to trust: the current one and the next, when set. None in a build
// made without them, which then never downloads or starts an update.
std::vector<UpdatePublicKey> builtInUpdateKeys();

// The statement, when one of `keys` signed exactly `statementText`.
std::optional<UpdateStatement> verifiedStatement(std::span<const UpdatePublicKey> keys,
                                                 std::string_view statementText,
                                                 std::string_view signatureHex);

} // namespace update
