/*
 * Reads and writes the signed statement about a release, and decides whether a key vouches for it.
 * verifiedStatement ties the parts together: the text is parsed strictly, the signature is decoded
 * from hexadecimal, and signatureHolds is then tried with one key after another. Parsing comes
 * first, so text of the wrong form never reaches the cryptography.
 */
#include "update/UpdateSignature.h"

#include "update/UpdateText.h"

#include <charconv>

namespace update {

namespace {

constexpr std::string_view kFields[] = {"program=", "version=", "installer=", "size=", "sha256="};

std::optional<std::vector<std::uint8_t>> fromHex(std::string_view hex, std::size_t bytes) {
    if (hex.size() != bytes * 2)
        return std::nullopt;
    std::vector<std::uint8_t> value(bytes);
    for (std::size_t i = 0; i < bytes; ++i) {
        // from_chars stops at the first character that is no digit, so `end` must be checked as
        // well: "4g" reads as 4 without an error but ends one character early. Digits of either
        // case pass.
        const auto [end, error] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, value[i], 16);
        if (error != std::errc() || end != hex.data() + 2 * i + 2)
            return std::nullopt;
    }
    return value;
}

bool isLowerHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

std::optional<UpdateStatement> parseUpdateStatement(std::string_view text) {
    std::string_view values[std::size(kFields)];
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const std::size_t end = text.find(';');
        const std::string_view field = text.substr(0, end);
        // The second test ties the ';' to the position: the first four fields must have one after
        // them and the last must not, so a trailing ';' or a sixth field is refused.
        if (!field.starts_with(kFields[i]) ||
            (end == std::string_view::npos) != (i + 1 == std::size(kFields)))
            return std::nullopt;
        values[i] = field.substr(kFields[i].size());
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    UpdateStatement statement{std::string(values[0]), std::string(values[1]), std::string(values[2]), 0,
                              std::string(values[4])};
    const std::string_view size = values[3];
    // A number too large for 64 bits is an error, and "5242880 " leaves `end` one short of the
    // blank; both are refused below.
    const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), statement.size);
    if (statement.program.empty() || !isVersionNumber(statement.version) ||
        !isPlainFileName(statement.installer) || error != std::errc() || end != size.data() + size.size() ||
        statement.size <= 0 || statement.sha256.size() != 64 || !isLowerHex(statement.sha256))
        return std::nullopt;
    return statement;
}

// Checks nothing itself: a ';' inside a value makes a sixth piece, which parseUpdateStatement
// refuses.
std::string formatUpdateStatement(const UpdateStatement& statement) {
    return std::string(kFields[0]) + statement.program + ";" + std::string(kFields[1]) + statement.version +
           ";" + std::string(kFields[2]) + statement.installer + ";" + std::string(kFields[3]) +
           std::to_string(statement.size) + ";" + std::string(kFields[4]) + statement.sha256;
}

std::optional<UpdatePublicKey> parsePublicKey(std::string_view hex) {
    const auto bytes = fromHex(hex, std::tuple_size_v<UpdatePublicKey>);
    // 65 bytes are 130 digits, the first two being "04". Whether the point lies on the curve is
    // not tested here.
    if (!bytes || (*bytes)[0] != 0x04)
        return std::nullopt;
    UpdatePublicKey key{};
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
}

std::optional<UpdateSignature> parseSignature(std::string_view hex) {
    const auto bytes = fromHex(hex, std::tuple_size_v<UpdateSignature>);
    if (!bytes)
        return std::nullopt;
    UpdateSignature signature{};
    std::copy(bytes->begin(), bytes->end(), signature.begin());
    return signature;
}

std::optional<UpdateStatement> verifiedStatement(std::span<const UpdatePublicKey> keys,
                                                 std::string_view statementText,
                                                 std::string_view signatureHex) {
    const auto statement = parseUpdateStatement(statementText);
    const auto signature = parseSignature(signatureHex);
    if (!statement || !signature)
        return std::nullopt;
    // The signature is checked over the text as received, not over a rebuilt one. With no keys
    // nothing is returned, and whether program and version fit is left to the caller.
    for (const UpdatePublicKey& key : keys)
        if (signatureHolds(key, statementText, *signature))
            return statement;
    return std::nullopt;
}

} // namespace update
