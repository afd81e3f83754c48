#include "engine/PatchTable.h"

#include <string>

namespace engine {

std::vector<std::uint8_t> utf16Bytes(std::string_view ascii) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(ascii.size() * 2);
    for (char c : ascii) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

namespace {

static_assert(kChatCaptchaHost.size() == 22 && kChatHost.size() == 14 && kAdvertHost.size() == 21);

// The local blank page's path, zero-filled to the window's length.
std::vector<std::uint8_t> blankPage(std::size_t window) {
    auto bytes = utf16Bytes(kHtmlReplacementPath);
    bytes.resize(window, 0);
    return bytes;
}

Patch camPatch(PatchId id, std::string_view name, std::string_view query) {
    return {id, name,
            utf16Bytes("http://" + std::string(kAdvertHost) + "/client_ad.php?p=" + std::string(query)),
            blankPage(102)};
}

Patch chatAdvert() {
    auto pattern = utf16Bytes("http://" + std::string(kChatHost) + "/c/admsg.html");
    pattern.insert(pattern.end(), 4, 0);
    const auto label = utf16Bytes("Chat Adurl");
    pattern.insert(pattern.end(), label.begin(), label.end());
    // An empty address, and a label that no longer reads "Chat Adurl".
    auto replacement = pattern;
    replacement[0] = replacement[1] = 0;
    replacement[72] = replacement[73] = 0;
    return {PatchId::ChatRoomAdvert, "ChatAdvert", pattern, replacement};
}

} // namespace

const std::array<Patch, 8>& patchTable() {
    static const std::array<Patch, 8> patches{{
        {PatchId::ChangeRoomBanner, "ChangeBanner",
         utf16Bytes("http://" + std::string(kChatCaptchaHost) + "/go/captchat/leftpane"), blankPage(100)},
        chatAdvert(),
        camPatch(PatchId::WebcamViewer, "RegCam", "247048"),
        camPatch(PatchId::WebcamViewerMedium, "MedCam", "113214"),
        camPatch(PatchId::WebcamViewerBig, "BigCam", "362951"),
        camPatch(PatchId::WebcamUpload, "UpCam", "573892"),
        camPatch(PatchId::VideoCall, "VidAd", "740130"),
        {PatchId::AdvertUrls, "Urls", utf16Bytes("urls"), std::vector<std::uint8_t>(8, 0)},
    }};
    return patches;
}

const Patch& patchFor(PatchId id) {
    return patchTable()[static_cast<std::size_t>(id)];
}

} // namespace engine
