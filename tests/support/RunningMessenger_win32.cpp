#include "RunningMessenger.h"

#include <stdexcept>
#include <windows.h>

using namespace engine;

namespace standin {

// The messenger's buddy list is a top-level window of this class; a hidden one is found the same way.
RunningMessenger::RunningMessenger(Installation&) {
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"YahooBuddyMain";
        return RegisterClassW(&windowClass);
    }();
    const HWND window = CreateWindowExW(0, L"YahooBuddyMain", L"Yahoo! Messenger", WS_OVERLAPPEDWINDOW, 0, 0,
                                        200, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!registered || !window)
        throw std::runtime_error("cannot make the stand-in messenger's window");
    m_handle = reinterpret_cast<long long>(window);
}

void RunningMessenger::stop() {
    if (!m_handle)
        return;
    DestroyWindow(reinterpret_cast<HWND>(m_handle));
    m_handle = 0;
}

} // namespace standin
