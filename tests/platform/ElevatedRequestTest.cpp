/*
 * Checks how a request for elevated work becomes bytes and is read back, and which path spellings
 * pass. The first test frames a request, reads it back through readFrom, which serves a string
 * piece by piece, then damages copies of the frame and expects no request from them. The second
 * test runs a table of paths through the spelling check.
 */
#include "platform/ElevatedRequest.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::ElevatedRequestKind;

std::optional<platform::ElevatedRequest> readFrom(const std::string& bytes) {
    std::size_t at = 0;
    return platform::readElevatedRequest([&](void* buffer, std::size_t size) {
        // at never passes the end of bytes, so this subtraction cannot wrap, while at + size could
        // for a huge size.
        if (bytes.size() - at < size)
            return false;
        std::memcpy(buffer, bytes.data() + at, size);
        at += size;
        return true;
    });
}

TEST(ElevatedRequest, OnlyWholeRequestsOfAKnownKindWithinTheLimitsAreRead) {
    const std::string skin = "C:\\Program Files\\Yahoo!\\Messenger\\skins\\Default\\Message\\Message.xml";
    const std::string framed = platform::frameElevatedRequest(ElevatedRequestKind::Write, skin, "<skin/>");
    const auto request = readFrom(framed);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, ElevatedRequestKind::Write);
    EXPECT_EQ(request->path, skin);
    EXPECT_EQ(request->data, "<skin/>");

    // The kind sits in the first byte of the frame.
    std::string unknown = framed, none = framed;
    unknown[0] = 7;
    none[0] = 0;
    std::string longPath = platform::frameElevatedRequest(
        ElevatedRequestKind::Check, std::string(platform::kElevatedPathLimit + 1, 'x'), "");
    // Announces a gigabyte and sends ten bytes: refused once the bytes end, never held in memory whole.
    std::string promised = platform::frameElevatedRequest(ElevatedRequestKind::Write, skin, "");
    // Exactly the limit, so the length itself is allowed and the refusal must come from the
    // missing data.
    const std::uint64_t huge = platform::kElevatedDataLimit;
    std::memcpy(&promised[promised.size() - 8], &huge, 8);
    promised += std::string(10, 'x');
    std::string tooMuch = promised;
    const std::uint64_t over = platform::kElevatedDataLimit + 1;
    // Ten bytes of data follow the 8-byte length, so the length starts 18 bytes from the end.
    std::memcpy(&tooMuch[tooMuch.size() - 18], &over, 8);
    for (const auto& [what, bytes] : std::initializer_list<std::pair<const char*, std::string>>{
             {"an unknown kind", unknown},
             {"kind 0", none},
             {"a path past the limit", longPath},
             {"cut short", framed.substr(0, framed.size() - 1)},
             {"data announced and not sent", promised},
             {"data past the limit", tooMuch},
             {"nothing", ""}})
        EXPECT_FALSE(readFrom(bytes)) << what;
}

TEST(ElevatedRequest, OnlyPlainDrivePathsPassTheSpellingCheck) {
    // A name may begin with a dot, but a part that is just . or .. is refused. Windows drops a dot
    // or space that ends a name, and a second colon names a stream of the file, so those spellings
    // are refused too.
    const struct {
        const char* path;
        bool plain;
    } cases[] = {
        {"C:\\BlankQLXP.html", true},
        {"C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe", true},
        {"d:\\Yahoo!\\Messenger\\skins\\Default\\.Message.xml.quellix-staged-12-3", true},
        {"BlankQLXP.html", false},
        {"C:BlankQLXP.html", false},
        {"C:/BlankQLXP.html", false},
        {"\\\\server\\share\\BlankQLXP.html", false},
        {"\\\\?\\C:\\BlankQLXP.html", false},
        {"C:\\Yahoo!\\Messenger\\..\\..\\Windows\\x.dll", false},
        {"C:\\Yahoo!\\.\\Messenger\\YahooMessenger.exe", false},
        {"C:\\Yahoo!\\Messenger\\\\YahooMessenger.exe", false},
        {"C:\\Yahoo!\\Messenger\\skins\\Default:evil.dll", false},
        {"C:\\Yahoo!\\Messenger\\YahooMessenger.exe::$DATA", false},
        {"C:\\Yahoo!\\Messenger\\YahooMessenger.exe.", false},
        {"C:\\Yahoo!\\Messenger\\YahooMessenger.exe ", false},
        {"C:\\Yahoo!\\Messenger\\Yahoo\x01Messenger.exe", false},
        {"C:\\Yahoo!\\Messenger\\skins\\", false},
    };
    // An empty refusal text means that the path is accepted.
    for (const auto& c : cases)
        EXPECT_EQ(platform::elevatedPathRefusal(c.path).empty(), c.plain) << c.path;
}

} // namespace
