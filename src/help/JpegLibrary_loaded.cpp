#include "help/JpegLibrary.h"

#include "update/SharedLibrary.h"

namespace help {

using namespace update;

namespace {

class LoadedJpeg {
public:
    LoadedJpeg() {
        JpegLibrary& f = m_functions;
        // Each entry by its libjpeg name: jpeg_<member>.
#define FIND(member) m_library.find("jpeg_" #member, f.member)
        if (!(FIND(std_error) && FIND(CreateDecompress) && FIND(mem_src) && FIND(read_header) &&
              FIND(start_decompress) && FIND(read_scanlines) && FIND(finish_decompress) &&
              FIND(destroy_decompress)))
            m_error = "libjpeg cannot be used: " + m_library.error();
#undef FIND
    }

    const JpegLibrary* functions(std::string& error) const {
        error = m_error;
        return m_error.empty() ? &m_functions : nullptr;
    }

private:
    SharedLibrary m_library{"libjpeg.so.62"};
    JpegLibrary m_functions{};
    std::string m_error;
};

} // namespace

const JpegLibrary* jpegLibrary(std::string& error) {
    static const LoadedJpeg loaded;
    return loaded.functions(error);
}

} // namespace help
