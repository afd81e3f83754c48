#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform::wine {

// Writes a temporary file beside the target, flushes it and renames it over the target, so the
// target holds either its old or its new content whatever happens. A symbolic link is followed
// and its target replaced. FileCreateError when the target cannot be opened for writing or no
// temporary file can be made there; FileError when writing fails. `shownName` is used in messages.
// Temporaries of the same target left by a run that was killed (their process is gone) are removed first.
void replaceFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                 const std::string& shownName);

// Raises the FileCreateError that replaceFile would raise now, leaving the folder as it was (but for
// the killed runs' temporaries, removed as replaceFile removes them).
void checkReplaceable(const std::filesystem::path& target, const std::string& shownName);
// The same for several files, each with its shown name, looking at the other processes once.
void checkReplaceable(const std::vector<std::pair<std::filesystem::path, std::string>>& files);

// replaceFile in two parts: the temporary written, flushed with its folder and left beside the target
// (".<name>.quellix-staged-<pid>-<n>", which no removal of killed runs' temporaries takes), then renamed
// over the target. The folder is made when `makeFolder` says so.
std::filesystem::path stageReplacement(const std::filesystem::path& target,
                                       std::span<const std::uint8_t> bytes, const std::string& shownName,
                                       bool makeFolder);
void commitReplacement(const std::filesystem::path& temporary, const std::filesystem::path& target,
                       const std::string& shownName);

// FileError naming `shownName` when the file cannot be read whole.
std::vector<std::uint8_t> readWholeFile(const std::filesystem::path& file, const std::string& shownName);
// The same as text, for what is parsed as text: no second copy.
std::string readWholeText(const std::filesystem::path& file, const std::string& shownName);

} // namespace platform::wine
