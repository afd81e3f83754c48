/*
 * Follows an update's signature from the raw check to the decision made with it. Published vectors
 * test the P-256 check itself, then come OpenSSL's DER form, the strict reading of a statement,
 * and its acceptance under a list of trusted keys. The verdict tests put these together with the
 * running version, the program name and the download address. They sign their statements while
 * they run, so a refusal there can be aimed at the content and not only at a bad signature. The
 * last test stands apart and covers which addresses count as the update file's own site.
 */
#include "update/UpdateSignature.h"
#include "update/UpdateOffer.h"

#include "UpdateSigning.h"
#ifndef _WIN32
#include "update/SignatureEncoding_openssl.h"
#endif

#include <gtest/gtest.h>

using namespace update;

namespace {

using standin::TestKey;

// RFC 6979, A.2.5: the P-256 key and its deterministic SHA-256 signatures of "sample" and "test". Checked
// first, so that a system's own ECDSA (Wine's bcrypt under the Windows tests) is known to be right
// before any other test here trusts it.
constexpr const char* kRfcKey = "0460fed4ba255a9d31c961eb74c6356d68c049b8923b61fa6ce669622e60f29fb6"
                                "7903fe1008b8bc99a41ae9e95628bc64f2f1b20c2d7e9f5177a3c294d4462299";
// A signature is 128 hex digits: 64 for r, then 64 for s, with leading zeros kept. kRfcTest's s,
// for one, begins with 01.
constexpr const char* kRfcSample = "efd48b2aacb6a8fd1140dd9cd45e81d69d2c877b56aaf991c34d0ea84eaf3716"
                                   "f7cb1c942d657c41d436c7a1b6e29f65f3e900dbb9aff4064dc4ab2f843acda8";
constexpr const char* kRfcTest = "f1abb023518351cd71d881567b1ea663ed3efcf6c5132b354f28d3b0b7d38367"
                                 "019f4113742a2b14bd25926b49c649155f267e60d3814b4c0cc84250e46f0083";

TEST(UpdateSignature, HoldsExactlyForThePublishedVectors) {
    const auto key = parsePublicKey(kRfcKey);
    ASSERT_TRUE(key);
    std::string flipped = kRfcSample;
    // Index 10 lies in r, where the digit is b, so it becomes 0. The length stays at 128 digits
    // and the text still parses, which leaves the refusal to the signature check.
    flipped[10] = flipped[10] == '0' ? '1' : '0';
    // A point off the curve: Y changed.
    std::string offCurve = kRfcKey;
    // The key ends in 9, which becomes 8. X is untouched, and for a given X only two values of Y
    // lie on the curve.
    offCurve.back() = offCurve.back() == '9' ? '8' : '9';
    // ECDSA requires r and s to be at least 1, so a pair of zeros must fail for whatever key and
    // message.
    const std::string zero(128, '0');
    struct Case {
        const char* name;
        std::string key, message, signature;
        bool holds;
    } cases[] = {
        {"sample", kRfcKey, "sample", kRfcSample, true},
        {"test", kRfcKey, "test", kRfcTest, true},
        {"another message's signature", kRfcKey, "sample", kRfcTest, false},
        {"a changed message", kRfcKey, "Sample", kRfcSample, false},
        {"one bit of r changed", kRfcKey, "sample", flipped, false},
        {"r and s zero", kRfcKey, "sample", zero, false},
        {"a key off the curve", offCurve, "sample", kRfcSample, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto key = parsePublicKey(c.key);
        const auto signature = parseSignature(c.signature);
        // Every row has to parse, even the zero signature and the point off the curve. The parsers
        // let these through, so signatureHolds is what must turn them down.
        ASSERT_TRUE(key && signature);
        EXPECT_EQ(signatureHolds(*key, c.message, *signature), c.holds);
    }
}

#ifndef _WIN32
TEST(UpdateSignature, OpenSslsEncodingRoundTrips) {
    const auto raw = parseSignature(kRfcTest); // s begins with a zero byte: the DER integer is shorter
    // DER integers are signed. This r begins with f1, whose top bit is set, so the encoding puts a
    // zero byte before it; s begins with 01 and needs none. Reading back must drop that byte and
    // return two numbers of 32 bytes each.
    const std::vector<std::uint8_t> der = derSignature(*raw);
    ASSERT_FALSE(der.empty());
    EXPECT_EQ(rawSignature(der), raw);
    // The DER header states the length of what follows, so a byte left over after a complete
    // signature makes the whole input invalid.
    std::vector<std::uint8_t> trailing = der;
    trailing.push_back(0);
    EXPECT_FALSE(rawSignature(trailing));
}
#endif

TEST(UpdateStatement, OnlyTheExactFormIsRead) {
    const std::string sha = std::string(64, 'a');
    const std::string good = "program=Quellix;version=1.0.5.0;installer=Setup.exe;size=42;sha256=" + sha;
    const auto statement = parseUpdateStatement(good);
    ASSERT_TRUE(statement);
    EXPECT_EQ(*statement, (UpdateStatement{"Quellix", "1.0.5.0", "Setup.exe", 42, sha}));
    // Formatting must give back the same bytes that were read, because a signature covers the text
    // and not the parsed fields.
    EXPECT_EQ(formatUpdateStatement(*statement), good);
    // Each entry breaks one rule: field order, a missing or extra field, an empty program, a
    // version that is not all numbers, an installer with a path or a device name, a size that is
    // not a positive whole number, and a hash that is not 64 lower-case digits. The capital A's
    // could stand for a valid digest, yet are refused, so a statement has one spelling.
    for (const std::string& bad : std::initializer_list<std::string>{
             "version=1.0.5.0;program=Quellix;installer=Setup.exe;size=42;sha256=" + sha,
             std::string("program=Quellix;version=1.0.5.0;installer=Setup.exe;size=42"),
             good + ";extra=1",
             "program=;version=1.0.5.0;installer=Setup.exe;size=42;sha256=" + sha,
             "program=Quellix;version=1.0.5.x;installer=Setup.exe;size=42;sha256=" + sha,
             "program=Quellix;version=1.0.5.0;installer=..\\Setup.exe;size=42;sha256=" + sha,
             "program=Quellix;version=1.0.5.0;installer=con;size=42;sha256=" + sha,
             "program=Quellix;version=1.0.5.0;installer=Setup.exe;size=0;sha256=" + sha,
             "program=Quellix;version=1.0.5.0;installer=Setup.exe;size=-1;sha256=" + sha,
             "program=Quellix;version=1.0.5.0;installer=Setup.exe;size=4x;sha256=" + sha,
             "program=Quellix;version=1.0.5.0;installer=Setup.exe;size=42;sha256=" + std::string(64, 'A'),
             "program=Quellix;version=1.0.5.0;installer=Setup.exe;size=42;sha256=" + sha.substr(1),
         }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseUpdateStatement(bad));
    }
}

TEST(UpdateStatement, IsBelievedOnlyWhenATrustedKeySignedExactlyIt) {
    const std::vector<UpdatePublicKey> trusted = builtInUpdateKeys();
    ASSERT_EQ(trusted.size(), 2u) << "test builds trust the tests' current and next keys";
    const UpdateStatement statement{"Quellix", "1.0.5.0", "Setup.exe", 42, std::string(64, 'b')};
    const std::string text = formatUpdateStatement(statement);
    EXPECT_EQ(verifiedStatement(trusted, text, standin::signWithTestKey(text, TestKey::Current)), statement);
    EXPECT_EQ(verifiedStatement(trusted, text, standin::signWithTestKey(text, TestKey::Next)), statement);
    // The signature is genuine, but its key is not in the list, so being well signed is not
    // enough.
    EXPECT_FALSE(verifiedStatement(trusted, text, standin::signWithTestKey(text, TestKey::Stranger)));
    // An empty list trusts nobody; it does not switch the check off.
    EXPECT_FALSE(verifiedStatement({}, text, standin::signWithTestKey(text, TestKey::Current)));
    std::string larger = text;
    // The altered text is still a well-formed statement, so only the signature, made over size=42,
    // can give it away.
    larger.replace(larger.find("size=42"), 7, "size=43");
    EXPECT_FALSE(verifiedStatement(trusted, larger, standin::signWithTestKey(text)));
    EXPECT_FALSE(verifiedStatement(trusted, text, ""));
    EXPECT_FALSE(verifiedStatement(trusted, text, standin::signWithTestKey(text).substr(2)));
}

TEST(UpdateVerdict, OnlyASignedNewerReleaseOfThisProgramIsOffered) {
    const std::vector<UpdatePublicKey> keys = builtInUpdateKeys();
    const std::string url = "https://quellix.example/files/Setup-1.0.5.0.exe";
    // Signs whatever statement it is given, so the altered releases below carry valid signatures
    // and are judged on their content. The plain version is set apart from the signed one, so that
    // a row can make the two disagree.
    const auto values = [&](UpdateStatement statement, TestKey key = TestKey::Current,
                            std::string plain = "1.0.5.0") {
        const std::string text = formatUpdateStatement(statement);
        UpdateValues v;
        v.downloadFileUrl = url;
        v.version = plain;
        v.statement = text;
        v.signature = standin::signWithTestKey(text, key);
        return v;
    };
    const UpdateStatement release{"Quellix", "1.0.5.0", "Setup-1.0.5.0.exe", 1000, std::string(64, 'c')};
    UpdateStatement older = release, other = release, renamed = release, huge = release;
    older.version = "1.0.4.7";
    other.program = "Vantrel";
    renamed.installer = "Other.exe";
    // One byte above the limit, the smallest size that must be refused.
    huge.size = kInstallerMaxBytes + 1;
    UpdateValues unsigned_;
    unsigned_.downloadFileUrl = url;
    unsigned_.version = "1.0.5.0";
    UpdateValues upToDate;
    // Equal to the running version and without a signature: nothing would be offered, so there is
    // nothing to refuse either.
    upToDate.version = "1.0.4.8";
    struct Case {
        const char* name;
        UpdateValues values;
        bool withKeys, newer, refused;
        std::string version;
    } cases[] = {
        {"signed and newer", values(release), true, true, false, "1.0.5.0"},
        {"signed with the next key", values(release, TestKey::Next), true, true, false, "1.0.5.0"},
        {"the signed version counts, not the plain one", values(release, TestKey::Current, "9.9"), true, true,
         false, "1.0.5.0"},
        {"an older release replayed", values(older, TestKey::Current, "1.0.5.0"), true, false, false,
         "1.0.4.7"},
        {"signed by a stranger", values(release, TestKey::Stranger), true, false, true, ""},
        {"not signed", unsigned_, true, false, true, ""},
        {"not signed and not newer", upToDate, true, false, false, ""},
        {"another program's release", values(other), true, false, true, "1.0.5.0"},
        {"another installer at the address", values(renamed), true, false, true, "1.0.5.0"},
        {"larger than any installer", values(huge), true, false, true, "1.0.5.0"},
        {"no keys: the plain version, nothing to download", unsigned_, false, true, false, "1.0.5.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The program is passed as "quellix" while the statements say "Quellix", so the two must
        // match whatever their case.
        const UpdateVerdict verdict = judgeUpdate(
            c.values, "quellix", "1.0.4.8", c.withKeys ? std::span(keys) : std::span<UpdatePublicKey>());
        EXPECT_EQ(verdict.newer, c.newer);
        EXPECT_EQ(!verdict.refusal.empty(), c.refused) << verdict.refusal;
        // With keys, the version reported is the signed one, even when the offer is refused for
        // its content. Where no signature holds it stays empty, and the plain version is not shown
        // in its place.
        EXPECT_EQ(verdict.version, c.version);
        // A statement is handed on only with an offer that passed. Without keys a newer version
        // can be announced, but no statement comes with it.
        EXPECT_EQ(verdict.statement.has_value(), c.newer && c.withKeys);
    }
}

TEST(UpdateSite, OnlyPagesOnTheUpdateFilesOwnSiteAreTaken) {
    const std::string site = "https://quellix.example/VantrelUpdate.txt";
    struct Case {
        const char* address;
        bool taken;
    } cases[] = {
        {"https://quellix.example/", true},
        {"https://QUELLIX.example/news/readme.txt", true},
        {"https://quellix.example", true},
        {"http://quellix.example/", false},
        {"https://quellix.example:8443/", false},
        {"https://quellix.example.evil/", false},
        {"https://quellix.example@evil.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    // Scheme, host and port must all agree, with the host's case ignored. In the address with an
    // @, the part before it is only a user name and the host is what follows, so a comparison of
    // leading text would be fooled.
    for (const Case& c : cases)
        EXPECT_EQ(isOnUpdateSite(c.address, site), c.taken) << c.address;
    // With no update address known, no page can be on its site.
    EXPECT_FALSE(isOnUpdateSite("https://quellix.example/", ""));
}

} // namespace
