#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <vector>

namespace update {

// Feeds the file to `consume` in blocks. FileError when it cannot be read.
template <typename Consume> void readFileBlocks(const std::filesystem::path& file, Consume consume) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw platform::FileError("Cannot open file \"" + file.string() + "\".");
    std::vector<char> block(1 << 16);
    while (in) {
        in.read(block.data(), std::streamsize(block.size()));
        if (in.gcount() > 0)
            consume(reinterpret_cast<const unsigned char*>(block.data()), std::size_t(in.gcount()));
    }
    if (in.bad())
        throw platform::FileError("Cannot read file \"" + file.string() + "\".");
}

} // namespace update
