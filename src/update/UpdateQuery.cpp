/*
 * Fetches an update file and turns it into an answer for a caller without dialogs. The body is
 * gathered in memory, read as a profile text and checked for a usable Version before judgeUpdate
 * weighs it against the running one. A step that fails fills `failure` and returns, so the order
 * of the checks decides which sentence the caller gets.
 */
#include "update/UpdateQuery.h"

#include "update/UpdateOffer.h"
#include "update/UpdateText.h"

namespace update {

UpdateAnswer queryUpdate(std::string_view updateFileUrl, std::string_view section, std::string_view running,
                         long deadlineMilliseconds, std::span<const UpdatePublicKey> keys,
                         const HttpClient::Pump& pump) {
    HttpClient client(pump);
    HttpSettings settings;
    settings.maxBytes = kUpdateFileMaxBytes;
    settings.deadlineMilliseconds = deadlineMilliseconds;
    client.setSettings(settings);
    std::string body;
    const HttpResponse response =
        client.get(updateFileUrl, [&body](const char* data, std::size_t size) { body.append(data, size); });
    UpdateAnswer answer;
    if (response.failed()) {
        answer.failure = failureText(response);
        return answer;
    }
    // A file that names no version (an error page served as a success, say) says nothing about one.
    const ProfileText file(std::move(body));
    answer.version = file.value(section, "Version");
    // value() is empty for a missing section and for a missing key alike; hasSection() tells the
    // two apart.
    if (!file.hasSection(section))
        answer.failure = "The update file has no section [" + std::string(section) + "].";
    else if (answer.version.empty())
        answer.failure = "The update file has no version for " + std::string(section) + ".";
    else if (!isVersionNumber(answer.version))
        answer.failure =
            "The update file's version for " + std::string(section) + " is not a version number.";
    // A file with a signed Statement but no plain Version ends here too.
    if (!answer.failure.empty())
        return answer;
    const UpdateVerdict verdict = judgeUpdate(readUpdateValues(file, section), section, running, keys);
    answer.failure = verdict.refusal;
    answer.newer = verdict.newer;
    // An empty verdict version must not wipe out the announced one.
    if (!verdict.version.empty())
        answer.version = verdict.version;
    return answer;
}

} // namespace update
