#pragma once

#include "update/UpdateSignature.h"

#include <string>
#include <string_view>

using namespace update;

namespace standin {

// The tests' own key pairs (tests/support/update-keys): test builds trust Current and Next; no build
// trusts Stranger.
enum class TestKey { Current, Next, Stranger };

// The signature of `message` with a test key, as the update file's Signature gives it.
std::string signWithTestKey(std::string_view message, TestKey key = TestKey::Current);

// "Statement=…" and "Signature=…" lines (CR LF) for the update file's section.
std::string signedLines(const UpdateStatement& statement, TestKey key = TestKey::Current);

// A statement for these installer bytes.
UpdateStatement statementFor(std::string_view program, std::string_view version, std::string_view installer,
                             std::string_view bytes);

namespace detail {
struct RawTestKey {
    const char* privateHex; // the scalar d
    const char* publicHex;  // 04, X, Y
};
RawTestKey rawTestKey(TestKey key);
} // namespace detail

} // namespace standin
