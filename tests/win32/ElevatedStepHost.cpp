// The elevated step alone, as Quellix.exe runs it when started with its internal command, with a judge
// the tests can steer: it refuses writes whose bytes begin "<planted" and every installer.
#include "platform/win32/ElevatedStep.h"

namespace {

class TestJudge final : public platform::ElevatedJudge {
public:
    std::string writeRefusal(std::string_view path, std::span<const std::uint8_t> bytes,
                             platform::Platform&) override {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return text.starts_with("<planted")
                   ? "Cannot create file \"" + std::string(path) + "\". Judged planted."
                   : std::string();
    }
    Installer installer(std::string_view, std::string_view) override {
        Installer refused;
        refused.refusal = "No installer is vouched for here.";
        return refused;
    }
};

} // namespace

int main() {
    TestJudge judge;
    return platform::win32::serveElevatedStep(judge).value_or(3);
}
