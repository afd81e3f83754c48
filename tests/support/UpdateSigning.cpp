#include "UpdateSigning.h"

#include "update/Digest.h"

using namespace update;

namespace standin {

namespace detail {

// Throwaway keys, made for the tests with openssl and kept beside this file as PEM for the signing
// tool; a release that trusts them is refused by scripts/build-windows.
RawTestKey rawTestKey(TestKey key) {
    switch (key) {
    case TestKey::Current:
        return {"27937e96ef797fc668819a47156645674f6a222c41f4c5b888c1e824aba320bf",
                "044039386ce983a9f3485e7d27ec724bd0e74cd0d0bf6e7c61438d2aa0aa80b81a529cc7464d42be322319e1dafa"
                "f2014e8f92436ee9417241b00f8db5883eb477"};
    case TestKey::Next:
        return {"a6b3516d46e97c393db53276b701df4c73ab333e74addf22388f3b923b486157",
                "0429bbebc7ed81e3f707bfdfb8059d7149d79d5ac545d1da878629c928e032ec16019c657a6b628b50acd2b630df"
                "e7a289d2096d66e5bfcaf1fb33e8ee666773bc"};
    // Leaves the switch for the return below, which any value without a case of its own would also
    // reach.
    case TestKey::Stranger:
        break;
    }
    return {"ba480505a8e0476d5ac96fa2b0759926305726a7bb6167e93b6ba1c46520d1de",
            "04ee1c32d3573c339cb611c8ae3bc09f5b66b4a595b666bfe7aec847d4f7524c989c59e1ac7226db0f8c8ff2e30507cd"
            "25de3b5d6e9cb167cd5966cbff7e7f4eb5"};
}

} // namespace detail

std::string signedLines(const UpdateStatement& statement, TestKey key) {
    // Formatted once and used twice, so the signature covers exactly what follows "Statement=",
    // without the line break.
    const std::string text = formatUpdateStatement(statement);
    return "Statement=" + text + "\r\nSignature=" + signWithTestKey(text, key) + "\r\n";
}

UpdateStatement statementFor(std::string_view program, std::string_view version, std::string_view installer,
                             std::string_view bytes) {
    const auto digest = bytesDigest({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                    DigestAlgorithm::SHA256);
    return {std::string(program), std::string(version), std::string(installer), std::int64_t(bytes.size()),
            digestHex(digest, false)};
}

} // namespace standin
