// The elevated step's requests as another program of the user may send them over its pipe: their
// framing, and the check of the path each names by its spelling, which run with administrator rights.
#include "FuzzSupport.h"
#include "platform/ElevatedRequest.h"
#include "platform/Platform.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    const platform::ElevatedRead read = [&](void* buffer, std::size_t wanted) {
        if (size - at < wanted)
            return false;
        std::memcpy(buffer, data + at, wanted);
        at += wanted;
        return true;
    };
    while (const auto request = platform::readElevatedRequest(read)) {
        FUZZ_CHECK(request->path.size() <= platform::kElevatedPathLimit);
        FUZZ_CHECK(request->data.size() <= platform::kElevatedDataLimit);
        // What the client frames, the step reads back the same.
        const std::string framed =
            platform::frameElevatedRequest(request->kind, request->path, request->data);
        std::size_t again = 0;
        const auto reread = platform::readElevatedRequest([&](void* buffer, std::size_t wanted) {
            if (framed.size() - again < wanted)
                return false;
            std::memcpy(buffer, framed.data() + again, wanted);
            again += wanted;
            return true;
        });
        FUZZ_CHECK(reread && again == framed.size() && reread->kind == request->kind &&
                   reread->path == request->path && reread->data == request->data);
        // A path let through is a plain drive path: no stream, device, share or way up.
        const std::string& path = request->path;
        if (platform::elevatedPathRefusal(path).empty()) {
            FUZZ_CHECK(path.size() >= 4 && path[1] == ':' && path[2] == '\\');
            FUZZ_CHECK(path.find(':', 2) == std::string::npos && path.find('/') == std::string::npos);
            FUZZ_CHECK(path.find("\\\\") == std::string::npos && path.find("\\..\\") == std::string::npos &&
                       !path.ends_with("\\..") && !path.ends_with("\\."));
        } else {
            FUZZ_CHECK(platform::elevatedPathRefusal(path).starts_with("Cannot create file \""));
        }
        // A staged temporary's name always stands for a file in the same folder.
        const std::string target = platform::stagedTargetName(path.substr(path.rfind('\\') + 1));
        FUZZ_CHECK(target.find('\\') == std::string::npos);
    }
    return 0;
}
