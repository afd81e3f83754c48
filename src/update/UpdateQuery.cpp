#include "update/UpdateQuery.h"

#include "update/UpdateText.h"

UpdateAnswer QueryUpdate(std::string_view updateFileUrl, std::string_view section, std::string_view running,
                         long deadlineMilliseconds, const HttpClient::Pump& pump) {
    HttpClient client(pump);
    client.settings.maxBytes = UpdateFileMaxBytes;
    client.settings.deadlineMilliseconds = deadlineMilliseconds;
    std::string body;
    const HttpResponse response =
        client.get(updateFileUrl, [&body](const char* data, std::size_t size) { body.append(data, size); });
    UpdateAnswer answer;
    if (response.failed()) {
        answer.failure = "Failed: " + std::to_string(response.status) + " " + response.reason;
        return answer;
    }
    answer.version = ProfileText(std::move(body)).value(section, "Version");
    answer.newer = IsNewerVersion(answer.version, running);
    return answer;
}
