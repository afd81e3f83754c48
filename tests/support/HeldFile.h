#pragma once

#include <filesystem>

namespace standin {

// Another holder of a file, as a running messenger holds its executable, for as long as this lives.
// On Linux it may instead hold a write lock on the file, made when missing, as Wine's server holds its
// lock file.
class HeldFile {
public:
    enum class Hold { Open, WriteLock };
    explicit HeldFile(const std::filesystem::path& file, Hold how = Hold::Open);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    long long m_holder = 0; // a process id, or a file handle on Windows
};

// A file that the system says exists but that cannot be read, for as long as this lives.
class UnreadableFile {
public:
    explicit UnreadableFile(const std::filesystem::path& file);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    long long m_handle = 0; // a file handle on Windows
};

} // namespace standin
