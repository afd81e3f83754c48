// Writes the seeds that are made rather than written by hand: the stand-in messenger's registry files
// and executables, the skins the program derives from the hand-written ones in corpus/skin_xml, and the
// command lines. Argument: the corpus folder (fuzz/corpus).
#include "StandIn.h"
#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"
#include "skins/FriendListEditor.h"
#include "skins/SkinDerivation.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace engine;
using namespace skins;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void write(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void registryFiles(const fs::path& corpus) {
    std::string folder = (fs::temp_directory_path() / "quellix-seeds.XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary folder");
    standin::Options options = standin::startsWithWindows();
    options.executable = false;
    options.skins = false;
    options.registersFolder = true;
    standin::layOutPrefix(folder, options);
    fs::copy_file(fs::path(folder) / "system.reg", corpus / "standin-system.reg",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(fs::path(folder) / "user.reg", corpus / "standin-user.reg",
                  fs::copy_options::overwrite_existing);
    fs::remove_all(folder);
    // Continued hex data, a default value; CR LF lines, escapes of every kind, a key given twice in
    // another case, values that do not decode.
    write(corpus / "continued-hex.reg",
          "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n"
          "[Software\\\\Wow6432Node\\\\yahoo\\\\pager] 1797379643\n#time=1dd8cf16d42adae\n"
          "\"ProductVersion\"=\"10.0.0.1270\"\n\"Bin\"=hex:01,02,\\\n  03\n@=dword:00000001\n");
    write(corpus / "crlf-escapes.reg",
          "WINE REGISTRY Version 2\r\n\r\n#arch=win32\r\n\r\n[K\\\\Br\\[a\\]ck \"q\" caf\\xe9] 1\r\n"
          "\"S\"=str(2):\"a\\x00e9F\\0017\"\r\n\"M\"=str(7):\"one\\0two\\0\"\r\n\"H\"=hex(4):01,00,00,00\r\n"
          "[k\\\\br\\[A\\]CK \"Q\" CAF\\xc9] 2\r\n\"s\"=dword:zz\r\n\"T\"=hex(1):\r\n");
}

constexpr std::size_t kTrimmed = 0x3F00; // the stand-in's filler before its version resource
constexpr std::size_t kMainAdvert = 0x80;

// A stand-in executable cut down to a few kilobytes: filler, the version resource at 0x100, the first
// `adverts` advert addresses from 0x140 on, the main advert's byte unpatched at 0x80.
Bytes executable(const std::string& version, std::size_t size, std::size_t adverts) {
    standin::Options options;
    options.version = version;
    options.exeSize = kTrimmed + size;
    options.adverts.clear();
    for (std::size_t i = 0; i < adverts; ++i)
        options.adverts.push_back({patchTable()[i].id, std::int64_t(kTrimmed + 0x140 + 0x70 * i)});
    const Bytes whole = standin::executableImage(options);
    Bytes image(whole.begin() + kTrimmed, whole.end());
    image[0] = 'M', image[1] = 'Z';
    image[kMainAdvert] = mainAdvertBytes(10).first;
    return image;
}

Bytes patched(Bytes image) {
    image[kMainAdvert] = mainAdvertBytes(10).second;
    for (const Patch& patch : patchTable())
        if (const auto at = findFirst(image, patch.pattern, {}))
            std::copy(patch.replacement.begin(), patch.replacement.end(), image.begin() + long(*at));
    return image;
}

// The target's input: major version, main advert's offset, where the pair is cut, the images.
void writeExecutable(const fs::path& file, std::uint8_t major, std::uint8_t cut, const Bytes& first,
                     const Bytes& second = {}) {
    std::string bytes = {char(major), char(kMainAdvert & 0xFF), char(kMainAdvert >> 8), char(cut)};
    bytes.append(first.begin(), first.end());
    bytes.append(second.begin(), second.end());
    write(file, bytes);
}

void executables(const fs::path& corpus) {
    const Bytes original = executable("10.0.0.1270", 0x500, patchTable().size());
    writeExecutable(corpus / "original-and-patched.bin", 10, 0, original, patched(original));
    writeExecutable(corpus / "patched-backup.bin", 10, 0, patched(original), patched(original));
    // 1280 bytes, then 768 of another release: cut at 160/256.
    writeExecutable(corpus / "other-release.bin", 9, 160, original, executable("9.0.0.2018", 0x300, 4));
    Bytes changed = original;
    changed[0x40] ^= 0xFF;
    writeExecutable(corpus / "changed-elsewhere.bin", 10, 0, original, changed);
    // The chat advert's label followed by "s": "Adurls" holds the Urls pattern inside it.
    Bytes overlap = original;
    const std::size_t chat = 0x140 + 0x70 + patchFor(PatchId::ChatRoomAdvert).pattern.size();
    overlap[chat] = 's', overlap[chat + 1] = 0;
    writeExecutable(corpus / "chat-label-urls.bin", 11, 0, overlap, patched(overlap));
}

void skinSeeds(const fs::path& corpus) {
    // The options byte first, then the skin, as the target takes them.
    const std::string friendList = read(corpus / "friend-list.xml").substr(1);
    const std::string imWindow = read(corpus / "im-window.xml").substr(1);
    const auto marked = friendListTemplateOf(friendList);
    const auto without = imWindowWithoutAdvertOf(imWindow);
    if (!marked || !without)
        throw std::runtime_error("the hand-written skins are no longer recognised");
    write(corpus / "friend-list-template.xml", "A" + *marked);
    write(corpus / "im-window-without-advert.xml", "A" + *without);
    for (const auto& [name, options] : {std::pair{"friend-list-all-ticked.xml", 0xFF},
                                        {"friend-list-tabs.xml", 0x60},
                                        {"friend-list-updates-tab.xml", 0x40}}) {
        std::array<bool, 9> ticked{};
        const int order[] = {0, 1, 2, 3, 5, 6, 7, 8};
        for (int bit = 0; bit < 8; ++bit)
            ticked[std::size_t(order[bit])] = options >> bit & 1;
        std::string edited = *marked;
        applyUiOptionsTo(
            edited, ticked, [] {}, [](const platform::Sentence&) {});
        write(corpus / name, char(options) + edited);
    }
}

void commandLines(const fs::path& corpus) {
    const std::pair<const char*, std::vector<std::string>> lines[] = {
        {"status", {"status"}},
        {"status-json", {"status", "--json"}},
        {"status-folder-report",
         {"status", "--folder", "C:\\Program Files\\Yahoo!\\Messenger", "--json", "--report", "report.txt"}},
        {"list-json", {"list", "--json", "--prefix", "/elsewhere"}},
        {"help", {"apply", "--help"}},
        {"version", {"--version"}},
        {"apply-adverts", {"apply", "--adverts=all", "--color=#1A2B3C"}},
        {"apply-ui",
         {"apply", "--ui=insider,contact-card,contacts-tab", "--folder=c:/Program Files/Yahoo!/Messenger"}},
        {"apply-settings",
         {"apply", "--multiple-instances=on", "--auto-start=off", "--smiley-search", "off"}},
        {"clean", {"clean", "--restore-backup", "--remove-html", "--restore-ui"}},
        {"update", {"update", "--check"}},
        {"unknown", {"remove", "--all"}},
    };
    for (const auto& [name, arguments] : lines) {
        std::string bytes;
        for (const std::string& argument : arguments)
            bytes += argument + '\0';
        write(corpus / (std::string(name) + ".args"), bytes);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS-FOLDER\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    registryFiles(corpus / "registry_file");
    executables(corpus / "executable");
    skinSeeds(corpus / "skin_xml");
    commandLines(corpus / "command_line");
    return 0;
}
