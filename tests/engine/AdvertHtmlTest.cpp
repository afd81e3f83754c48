#include "engine/AdvertHtml.h"
#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"

#include "StandIn.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AdvertHtmlTest, ColoursAreWrittenRedGreenBlueInUpperCase) {
    const std::pair<ColorRef, const char*> cases[] = {
        {0x0000FF, "#FF0000"},   {0xFF8000, "#0080FF"},   {0xC0B00A, "#0AB0C0"},
        {0xFFFFFFFF, "#FFFFFF"}, {0x12FFFFFF, "#FFFFFF"}, {0, "#000000"},
    };
    for (const auto& [color, html] : cases)
        EXPECT_EQ(colorToHtml(color), html) << std::hex << color;
}

TEST(AdvertHtmlTest, TheFileIsTheOneLinePageAndALineBreak) {
    standin::Installation messenger;
    writeReplacementFile(messenger.system(), 0x0000FF);
    const auto bytes = messenger.system().readFile(kHtmlReplacementPath);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "<html><body bgcolor=\"#FF0000\" style=\"overflow: hidden;\"></body></html>\r\n");
    writeReplacementFile(messenger.system(), 0xC0B00A); // truncated, not appended
    const auto again = messenger.system().readFile(kHtmlReplacementPath);
    EXPECT_EQ(std::string(again.begin(), again.end()), advertPageHtml(0xC0B00A) + "\r\n");
}

} // namespace
