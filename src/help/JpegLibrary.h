#pragma once

// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <string>

namespace help {

// The libjpeg functions the previews call. On Linux libjpeg is loaded when the first preview is decoded:
// the start, which shows none, need not map it. On Windows it is linked in.
struct JpegLibrary {
    decltype(&jpeg_std_error) std_error;
    decltype(&jpeg_CreateDecompress) CreateDecompress;
    decltype(&jpeg_mem_src) mem_src;
    decltype(&jpeg_read_header) read_header;
    decltype(&jpeg_start_decompress) start_decompress;
    decltype(&jpeg_read_scanlines) read_scanlines;
    decltype(&jpeg_finish_decompress) finish_decompress;
    decltype(&jpeg_destroy_decompress) destroy_decompress;
};

// libjpeg, opened on the first call; nullptr, with `error` saying why, when it cannot be loaded.
const JpegLibrary* jpegLibrary(std::string& error);

} // namespace help
