#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The pure pieces of the self-update: version order, section name, the update file, sizes, names.

namespace update {

enum class SizeUnit { Auto, Bytes, KiloBytes, MegaBytes, GigaBytes };

// Dotted decimal numbers compared field by field, a missing field counting 0 ("2.0.17" equals "2.0.17.0");
// equal is not newer. When either text is no such version nothing is newer, so garbage is never offered;
// an empty running version counts as 0.
bool isNewerVersion(std::string_view announced, std::string_view running);

// Dotted decimal numbers ("2.0.17.3"): digits only, no field empty.
bool isVersionNumber(std::string_view text);

// The update file's section for a program: its file name up to the first "."; for the system's DLL runner
// ("rundll32.exe", exactly) the DLL named before the first comma of the second argument.
std::string sectionNameFor(std::string_view executable, std::string_view secondArgument);

// A Windows profile (INI) text read as the system reads it: sections and keys matched without case,
// blanks around values dropped, a missing section or key empty.
class ProfileText {
public:
    explicit ProfileText(std::string text) : m_text(std::move(text)) {}
    std::string value(std::string_view section, std::string_view key) const;
    bool hasSection(std::string_view section) const;

private:
    std::string m_text;
};

// A byte count as the update dialogs show it: whole numbers grouped in thousands, a blank, the unit.
std::string formatFileSize(std::int64_t size, SizeUnit unit, std::string_view thousandsSeparator = ",");

// The text after the last "/"; the whole address without one; empty when it ends in "/".
std::string urlFileName(std::string_view url);

// A name that can only ever be a file in the folder it is put in: no separators, not "." or "..", no
// characters or device names a Windows file name cannot hold.
bool isPlainFileName(std::string_view name);

// The size from the first header line beginning, in lower case, "content-length: " (one blank); 0 when
// there is none or its text is not a 32-bit signed decimal number.
std::int32_t contentLength(const std::vector<std::string>& headerLines);

} // namespace update
