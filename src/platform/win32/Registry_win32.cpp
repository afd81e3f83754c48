/*
 * Reads and writes Windows registry values behind the RegistryKey interface, converting UTF-8
 * names and text to and from UTF-16 at each call. openWin32RegistryKey picks the root and the 32-
 * or 64-bit view, and the object it returns owns the opened key until it is destroyed. No key is
 * created here: a path that is missing or refused gives null. Writing and deleting values need a
 * key opened with ReadWrite.
 */
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <iterator>

namespace platform::win32 {
namespace {

std::string message(std::string_view what, std::string_view name) {
    return std::string(what) + " '" + std::string(name) + "'";
}

class Win32RegistryKey final : public RegistryKey {
public:
    explicit Win32RegistryKey(HKEY key) : m_key(key) {}
    ~Win32RegistryKey() override { RegCloseKey(m_key); }
    Win32RegistryKey(const Win32RegistryKey&) = delete;
    Win32RegistryKey& operator=(const Win32RegistryKey&) = delete;

    bool valueExists(std::string_view name) override {
        return RegQueryValueExW(m_key, widen(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
    }

    // The value is queried twice, first for type and size, then for the text. A missing or empty
    // value reads as an empty string, and REG_EXPAND_SZ comes back with its variables unexpanded.
    std::string readString(std::string_view name) override {
        const std::wstring wideName = widen(name);
        DWORD type = 0, size = 0;
        if (RegQueryValueExW(m_key, wideName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
            size == 0)
            return {};
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            throw RegistryError(message("Invalid data type for", name));
        // Registry text need not end in a null, so there is room for one more: 6 bytes give 4
        // characters, and the text is then cut at the first null or after 3.
        std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(m_key, wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                             &size) != ERROR_SUCCESS)
            throw RegistryError(message("Failed to get data for", name));
        text.resize(wcsnlen(text.c_str(), size / sizeof(wchar_t)));
        return narrow(text);
    }

    std::int32_t readInteger(std::string_view name) override {
        DWORD type = 0, value = 0, size = sizeof value;
        const LSTATUS status = RegQueryValueExW(m_key, widen(name).c_str(), nullptr, &type,
                                                reinterpret_cast<BYTE*>(&value), &size);
        // A value longer than four bytes answers ERROR_MORE_DATA; letting it pass makes the next
        // check report a wrong type instead of a failed read. A missing value throws here, unlike
        // in readString.
        if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA)
            throw RegistryError(message("Failed to get data for", name));
        if (type != REG_DWORD || size != sizeof value)
            throw RegistryError(message("Invalid data type for", name));
        return static_cast<std::int32_t>(value);
    }

    void writeInteger(std::string_view name, std::int32_t number) override {
        const DWORD value = static_cast<DWORD>(number);
        if (RegSetValueExW(m_key, widen(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                           sizeof value) != ERROR_SUCCESS)
            throw RegistryError(message("Failed to set data for", name));
    }

    bool deleteValue(std::string_view name) override {
        return RegDeleteValueW(m_key, widen(name).c_str()) == ERROR_SUCCESS;
    }

    std::vector<std::string> subkeyNames() override {
        std::vector<std::string> names;
        wchar_t name[256]; // the longest key name Windows allows, and its terminator
        for (DWORD index = 0;; ++index) {
            // RegEnumKeyExW overwrites this with the length of the name found, so each turn must
            // set it back to the full buffer size.
            DWORD length = DWORD(std::size(name));
            const LSTATUS status =
                RegEnumKeyExW(m_key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (status == ERROR_MORE_DATA)
                continue;
            // The end of the list and a real failure both end here, with the names gathered so
            // far.
            if (status != ERROR_SUCCESS)
                return names;
            names.push_back(narrow(std::wstring(name, length)));
        }
    }

private:
    HKEY m_key;
};

} // namespace

std::unique_ptr<RegistryKey> openWin32RegistryKey(RegistryRoot root, std::string_view path,
                                                  RegistryAccess access) {
    REGSAM rights = access == RegistryAccess::ReadWrite ? KEY_READ | KEY_SET_VALUE : KEY_READ;
    HKEY parent = HKEY_CURRENT_USER;
    if (root == RegistryRoot::LocalMachine) {
        parent = HKEY_LOCAL_MACHINE;
        rights |= KEY_WOW64_32KEY; // the messenger is a 32-bit program and registers in that view
    } else if (root == RegistryRoot::LocalMachineNative) {
        parent = HKEY_LOCAL_MACHINE;
        rights |= KEY_WOW64_64KEY; // ignored by 32-bit Windows, which has one view
    }
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, widen(path).c_str(), 0, rights, &key) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<Win32RegistryKey>(key);
}

} // namespace platform::win32
