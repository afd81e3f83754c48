#include "help/JpegLibrary.h"

namespace help {

const JpegLibrary* jpegLibrary(std::string& error) {
    static const JpegLibrary functions{jpeg_std_error,         jpeg_CreateDecompress,  jpeg_mem_src,
                                       jpeg_read_header,       jpeg_start_decompress,  jpeg_read_scanlines,
                                       jpeg_finish_decompress, jpeg_destroy_decompress};
    error.clear();
    return &functions;
}

} // namespace help
