// Writes src/platform/CaseFoldTable.inc: the BMP's case folding as Wine folds names, in runs. Wine lowers
// a code point by Unicode's simple lowercase mapping only where that mapping goes both ways (upper of
// lower is the code point itself), so title-case digraphs, U+0130, U+1E9E and the compatibility signs
// (Ohm, Kelvin, Angstrom) stay as they are. Run by hand when Unicode's data changes:
//   quellix-casefold > src/platform/CaseFoldTable.inc
#include <clocale>
#include <cstdio>
#include <cwctype>
#include <vector>

namespace {

struct runCommandLine {
    unsigned first, last;
    int delta;
    unsigned stride; // 1: every code point of the run, 2: every other
};

unsigned folded(unsigned c) {
    if (c >= 0xD800 && c < 0xE000)
        return c;
    const unsigned lower = std::towlower(c);
    return lower != c && lower < 0x10000 && unsigned(std::towupper(lower)) == c ? lower : c;
}

} // namespace

int main() {
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        return 1;
    std::vector<runCommandLine> runs;
    for (unsigned c = 0x80; c < 0x10000; ++c) {
        const unsigned lower = folded(c);
        if (lower == c)
            continue;
        const int delta = int(lower) - int(c);
        runCommandLine* last = runs.empty() ? nullptr : &runs.back();
        if (last && last->delta == delta && c == last->last + last->stride &&
            (last->first != last->last || c - last->last <= 2)) {
            last->last = c;
            continue;
        }
        if (last && last->first == last->last && last->delta == delta && c - last->last == 2) {
            last->stride = 2;
            last->last = c;
            continue;
        }
        runs.push_back({c, c, delta, 1});
    }
    std::printf("// Made by tools/casefold; do not edit. {first, last, delta, stride} for every code point\n"
                "// above U+007F that Wine folds.\n");
    for (const runCommandLine& run : runs)
        std::printf("{0x%04X, 0x%04X, %d, %u},\n", run.first, run.last, run.delta, run.stride);
    return 0;
}
