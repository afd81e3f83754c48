#include "platform/ElevatedRequest.h"

#include <algorithm>

namespace platform {
namespace {

// Reads `size` bytes into `text` a block at a time, so that a length the other end announces but never
// sends costs no more than what it sent.
bool readBytes(const ElevatedRead& read, std::string& text, std::uint64_t size) {
    constexpr std::uint64_t kBlock = 1 << 20;
    text.clear();
    while (text.size() < size) {
        const std::size_t part = std::size_t(std::min<std::uint64_t>(size - text.size(), kBlock));
        const std::size_t at = text.size();
        text.resize(at + part);
        if (!read(text.data() + at, part))
            return false;
    }
    return true;
}

template <typename Number> void append(std::string& out, Number number) {
    out.append(reinterpret_cast<const char*>(&number), sizeof number);
}

} // namespace

std::optional<ElevatedRequest> readElevatedRequest(const ElevatedRead& read) {
    std::uint8_t kind = 0;
    std::uint32_t pathSize = 0;
    std::uint64_t dataSize = 0;
    ElevatedRequest request{};
    if (!read(&kind, 1) || kind < std::uint8_t(ElevatedRequestKind::Check) ||
        kind > std::uint8_t(ElevatedRequestKind::CommitStaged) || !read(&pathSize, sizeof pathSize) ||
        pathSize > kElevatedPathLimit || !readBytes(read, request.path, pathSize) ||
        !read(&dataSize, sizeof dataSize) || dataSize > kElevatedDataLimit ||
        !readBytes(read, request.data, dataSize))
        return std::nullopt;
    request.kind = ElevatedRequestKind(kind);
    return request;
}

std::string frameElevatedRequest(ElevatedRequestKind kind, std::string_view path, std::string_view data) {
    std::string out;
    append(out, std::uint8_t(kind));
    append(out, std::uint32_t(path.size()));
    out.append(path);
    append(out, std::uint64_t(data.size()));
    out.append(data);
    return out;
}

std::string elevatedPathRefusal(std::string_view path) {
    const std::string refusal =
        "Cannot create file \"" + std::string(path) +
        "\". It is neither in Yahoo Messenger's folder nor the HTML replacement file.";
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (path.size() < 4 || !letter(path[0]) || path[1] != ':' || path[2] != '\\')
        return refusal;
    // Part by part: none empty, "." or "..", none ending in a dot or blank (Windows drops those, so
    // the name would lead elsewhere than it reads), no character a name cannot hold.
    for (std::size_t begin = 3; begin <= path.size();) {
        const std::size_t end = std::min(path.find('\\', begin), path.size());
        const std::string_view part = path.substr(begin, end - begin);
        if (part.empty() || part.back() == '.' || part.back() == ' ')
            return refusal;
        for (const unsigned char c : part)
            if (c < 0x20 || std::string_view("<>:\"/|?*").find(char(c)) != std::string_view::npos)
                return refusal;
        begin = end + 1;
    }
    return {};
}

} // namespace platform
