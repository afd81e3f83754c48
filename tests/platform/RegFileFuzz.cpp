// Randomized robustness run of the registry reader and editor: mutates valid registry files, then
// parses, decodes every value and edits one, which must never crash and must keep the file loadable.
// Arguments: [--iterations N] [folder of stored cases, each run first].
#include "platform/wine/RegFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::wine::RegFile;

// The first seed has plain newlines, a continued hex value and a default value. The second has
// CRLF line ends, escaped brackets, a bad dword and two sections whose names differ only in case,
// so the merging of keys is exercised from the start.
const std::vector<std::string> kSeeds = {
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n"
    "[Software\\\\Wow6432Node\\\\yahoo\\\\pager] 1797379643\n#time=1dd8cf16d42adae\n"
    "\"ProductVersion\"=\"10.0.0.1270\"\n\"Bin\"=hex:01,02,\\\n  03\n@=dword:00000001\n",
    "WINE REGISTRY Version 2\r\n\r\n#arch=win32\r\n\r\n[K\\\\Br\\[a\\]ck \"q\" caf\\xe9] 1\r\n"
    "\"S\"=str(2):\"a\\x00e9F\\0017\"\r\n\"M\"=str(7):\"one\\0two\\0\"\r\n\"H\"=hex(4):01,00,00,00\r\n"
    "[k\\\\br\\[A\\]CK \"Q\" CAF\\xc9] 2\r\n\"s\"=dword:zz\r\n\"T\"=hex(1):\r\n"};

// Pieces that mean something to the format. Inserted at random places, they reach more of the
// parser's branches than random bytes would.
const std::vector<std::string> kFragments = {
    "[",    "]",      "\\", "\"",     "=",   "\n",  "\r\n", "\\\n  ", "hex:", "hex(",
    "str(", "dword:", "@",  "#arch=", "\\x", "\\0", ",",    "):",     "\xC3", "\0"};

// Applies one to eight random edits to its own copy of the text.
std::string mutate(std::string text, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        // The position may equal the length, which allows an insertion at the very end and is
        // still valid for erase and resize.
        const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (random() % 5) {
        case 0:
            // At the end position there is no byte to overwrite.
            if (at < text.size())
                text[at] = static_cast<char>(random());
            break;
        case 1:
            text.insert(at, kFragments[random() % kFragments.size()]);
            break;
        case 2:
            // Removes up to 15 bytes, fewer if the text ends sooner.
            text.erase(at, random() % 16);
            break;
        case 3:
            text.resize(at);
            break;
        default:
            // Copies up to 63 bytes from one place to another, which can repeat sections and
            // values.
            text.insert(at, text.substr(random() % (text.size() + 1), random() % 64));
        }
    }
    return text;
}

// Exercises everything a caller can do with a file; aborts on an inconsistency.
void exercise(const std::string& text) {
    const RegFile file = RegFile::parse(text);
    for (const auto& [path, key] : file.keys()) {
        for (const auto& value : key.values)
            (void)file.decode(value);
        if (!key.values.empty()) {
            // The folded name stands in for the spelling in the file, so the edit also depends on
            // names being matched without regard to case.
            const std::string name = key.values.front().foldedName;
            const RegFile edited = RegFile::parse(file.withDword(path, name, 0x12345678));
            const auto* k = edited.findKey(path);
            const auto* v = k ? RegFile::findValue(*k, name) : nullptr;
            // The order of these checks matters, as decode may only be reached once both the key
            // and the value were found.
            if (!edited.valid() || !k || !v || edited.decode(*v).dword != 0x12345678) {
                // Saves the text as it was before the edit, so it can be put in the folder of
                // stored cases and run again.
                std::ofstream("regfile-failure.reg", std::ios::binary) << text;
                std::fprintf(stderr, "an edit did not read back; the input is in regfile-failure.reg\n");
                std::abort();
            }
            (void)RegFile::parse(file.withoutValue(path, name));
        }
        (void)RegFile::parse(file.withDword(path, "New\"Value\\", 1));
    }
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Read as binary so that CRLF line ends and odd bytes reach the parser unchanged.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char** argv) {
    long iterations = 20000;
    std::vector<std::string> corpus = kSeeds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--iterations" && i + 1 < argc) {
            iterations = std::atol(argv[++i]);
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                corpus.push_back(readFile(entry.path()));
        }
    }
    for (const std::string& text : corpus)
        exercise(text);
    // The fixed seed makes a run repeat the same inputs for the same build, arguments and corpus.
    std::mt19937 random(20261216);
    for (long i = 0; i < iterations; ++i) {
        // Takes the corpus texts in turn, including those added below.
        const std::string input = mutate(corpus[static_cast<size_t>(i) % corpus.size()], random);
        exercise(input);
        // With the default 20000 iterations this adds 207 texts, the first at i = 0.
        if (i % 97 == 0)
            corpus.push_back(input); // mutations of mutations reach further
    }
    std::printf("%zu stored and seed cases, %ld mutations: no failure\n", corpus.size(), iterations);
    return 0;
}
