#pragma once

#include <dlfcn.h>

#include <string>

namespace update {

// A shared library opened when first needed and kept for the rest of the run. For libraries only some
// paths use: linked in, the loader maps them and all they depend on before the first window shows.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname) : m_handle(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
        if (!m_handle)
            m_error = ::dlerror();
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Sets `function` to the library's `symbol`; false, with `error()` saying why, when it has none.
    template <typename Function> bool find(const char* symbol, Function& function) {
        if (!m_handle)
            return false;
        function = reinterpret_cast<Function>(::dlsym(m_handle, symbol));
        if (!function && m_error.empty())
            m_error = std::string(symbol) + " is missing from the library";
        return function != nullptr;
    }

    const std::string& error() const { return m_error; }

private:
    void* m_handle;
    std::string m_error;
};

} // namespace update
