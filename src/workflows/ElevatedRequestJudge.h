#pragma once

#include "platform/Platform.h"

namespace workflows {

// Judges what the elevated step is asked to do by content, with the program's own code: an executable
// only as this program's patches or restore make it from the installed one, a skin only as its
// recognisers know it, the HTML file only as the fixed page in some colour, and an installer only as a
// statement signed with a built-in update key describes it.
class ElevatedRequestJudge final : public platform::ElevatedJudge {
public:
    std::string writeRefusal(std::string_view path, std::span<const std::uint8_t> bytes,
                             platform::Platform& files) override;
    Installer installer(std::string_view statement, std::string_view signature) override;
};

} // namespace workflows
