// The header of a reply as the self-update takes it from libcurl: the status line and header lines of
// each response of a redirection chain, one line at a time, then the size the download announces.
// Input: the reply's header bytes, cut into lines after each line feed as libcurl hands them over.
#include "FuzzSupport.h"
#include "update/HttpClient.h"
#include "update/UpdateText.h"

#include <optional>

using namespace update;

namespace {

constexpr std::pair<SizeUnit, std::string_view> kUnits[] = {{SizeUnit::Auto, ""},
                                                            {SizeUnit::Bytes, " B"},
                                                            {SizeUnit::KiloBytes, " KB"},
                                                            {SizeUnit::MegaBytes, " MB"},
                                                            {SizeUnit::GigaBytes, " GB"}};

// The status a line sets as a status line; nothing for a header line.
std::optional<int> statusOf(std::string_view line) {
    HttpResponse probe{-1, {}, {}};
    addHeaderLine(probe, line);
    return probe.status == -1 ? std::nullopt : std::optional(probe.status);
}

void checkResponse(const HttpResponse& response, bool statusSeen) {
    FUZZ_CHECK(response.status >= 0 && response.status <= 999);
    FUZZ_CHECK(response.failed() ==
               (response.status >= 400 && response.status != 401 && response.status != 407));
    // Only the last response's lines, its status line first.
    for (std::size_t i = 0; i < response.headerLines.size(); ++i) {
        const std::string& line = response.headerLines[i];
        FUZZ_CHECK(!line.empty() && line.back() != '\r' && line.back() != '\n');
        FUZZ_CHECK(statusOf(line).has_value() == (i == 0 && statusSeen));
    }
    if (statusSeen)
        FUZZ_CHECK(statusOf(response.headerLines.front()) == response.status);
}

void checkSize(const std::vector<std::string>& lines) {
    const std::int32_t size = contentLength(lines);
    for (const auto& [unit, name] : kUnits) {
        const std::string shown = formatFileSize(size, unit);
        FUZZ_CHECK(!shown.empty() && shown.ends_with(name));
    }
    // The first such line counts, whatever the case of its name.
    std::vector<std::string> announced = {"CONTENT-LENGTH: 1234\r\n"};
    announced.insert(announced.end(), lines.begin(), lines.end());
    FUZZ_CHECK(contentLength(announced) == 1234);
    if (size == 0)
        return;
    std::vector<std::string> withoutLength;
    for (const std::string& line : lines)
        if (!platform::equalsIgnoringCase(line.substr(0, 16), "content-length: "))
            withoutLength.push_back(line);
    FUZZ_CHECK(contentLength(withoutLength) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = fuzz::text(data, size);
    HttpResponse response;
    bool statusSeen = false;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end);
        statusSeen = statusSeen || statusOf(line);
        addHeaderLine(response, line);
    }
    checkResponse(response, statusSeen);
    checkSize(response.headerLines);
    return 0;
}
