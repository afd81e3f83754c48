#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// The HTML replacement file; its path is also written into the executable in place of advert addresses.
inline constexpr std::string_view kHtmlReplacementPath = "C:\\BlankQLXP.html";

enum class PatchId {
    ChangeRoomBanner,
    ChatRoomAdvert,
    WebcamViewer,
    WebcamViewerMedium,
    WebcamViewerBig,
    WebcamUpload,
    VideoCall,
    AdvertUrls,
};

// One search-and-replace patch of the executable: the first occurrence of `pattern` becomes
// `replacement`, both exactly as long as the patch's window.
struct Patch {
    PatchId id;
    std::string_view name;
    std::vector<std::uint8_t> pattern;
    std::vector<std::uint8_t> replacement;
};

const std::array<Patch, 8>& patchTable();
const Patch& patchFor(PatchId id);

// The host names inside the advert addresses; their lengths are fixed by the windows.
inline constexpr std::string_view kChatCaptchaHost = "captcha.chat.yahoo.com"; // 22 characters
inline constexpr std::string_view kChatHost = "chat.yahoo.com";                // 14 characters
inline constexpr std::string_view kAdvertHost = "adserv.msgr.yahoo.com";       // 21 characters

// UTF-16LE bytes of ASCII text, as the executable stores its strings.
std::vector<std::uint8_t> utf16Bytes(std::string_view ascii);

} // namespace engine
