#include "workflows/Workflow.h"

#include "engine/MessengerLocator.h"
#include "engine/Vantrel.h"
#include "platform/Platform.h"

std::string ChangeRefusal(platform::Platform& system, const std::string& folder, bool anyTicked,
                          bool writesRegistry) {
    if (!system.fileExists(MessengerExecutable(folder)))
        return std::string(refusal::NotLocated);
    if (IsMessengerRunning(system))
        return std::string(refusal::Running);
    if (!anyTicked)
        return std::string(refusal::NothingTicked);
    return writesRegistry ? system.registryWriteRefusal() : std::string();
}
