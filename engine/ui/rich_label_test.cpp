/*
 * Checks how markup becomes text, links and colour runs, and which link lies under a point of a
 * label. The Markup tests call ParseMarkup directly, while RichLabels launches a small scene and
 * sweeps a row of pixels through LinkAt.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace engine;

TEST(Markup, RecordsColoursAndLinksThatOverlap) {
  const std::string markup = "<link = né>né</link> <color=red><link = cat>cat</color></link> <b>";
  const RichText rich = ParseMarkup(markup);
  EXPECT_EQ(rich.text, "né cat <b>");
  ASSERT_EQ(rich.links.size(), 2u);
  // Counts characters, not bytes: é takes two bytes in UTF-8.
  EXPECT_EQ(rich.links[0].Length(), 2);
  EXPECT_EQ(rich.links[1].text, "cat");
  EXPECT_EQ(rich.links[1].tagPosition, markup.find("link = cat"));
  ASSERT_EQ(rich.colors.size(), 1u);
  EXPECT_EQ(rich.colors[0].range, rich.links[1].range);
}

TEST(Markup, EscapedTextShowsLiterally) {
  for (const std::string text : {"5 < 7", "<color=red>", "</link>", "&lt;", "a>b&", "بلی"}) {
    const RichText rich = ParseMarkup(fmt::format("<link = {0}>{0}</link>", EscapeMarkup(text)));
    EXPECT_EQ(rich.text, text);
    ASSERT_EQ(rich.links.size(), 1u) << text;
    EXPECT_EQ(rich.links[0].text, text);
  }
}

struct RichLabels : Playthrough {
  /// The links met along a row of the screen from left to right, with -1 for each gap.
  std::vector<int> LinksAlong(const std::string& markup, float y) {
    LaunchSource(R"(
objects:
  - name: Hud
    Canvas: {}
    children: [{name: Words, size: [420, 200], RichLabel: {fontSize: 50, minFontSize: 50}}])");
    const auto label = app().scene.Find<RichLabel>();
    label->text = markup;
    std::vector<int> met;
    for (float x = 0; x < kScreenWidth; ++x) met.push_back(label->LinkAt({x, y}));
    // Neighbouring repeats collapse, so 0 0 -1 -1 1 becomes 0 -1 1.
    met.erase(std::unique(met.begin(), met.end()), met.end());
    return met;
  }
};

TEST_F(RichLabels, FindLinksOnWrappedAndRightToLeftLines) {
  const std::string wrapped =
      "<link=a>Elephants</link> <link=b>never forget</link> <link=c>us</link>";
  // The second link wraps, so index 1 turns up both on the upper line at 390 and on the lower one
  // at 330, while 450 lies above the text.
  EXPECT_THAT(LinksAlong(wrapped, 390), ElementsAre(-1, 0, -1, 1, -1));
  EXPECT_THAT(LinksAlong(wrapped, 330), ElementsAre(-1, 1, -1, 2, -1));
  EXPECT_THAT(LinksAlong(wrapped, 450), ElementsAre(-1));
  // The sentence runs from the right, so its first link is met last.
  EXPECT_THAT(LinksAlong("<link=a>یہ</link> <link=b>cat</link> <link=c>ہے</link>", 360),
              ElementsAre(-1, 2, -1, 1, -1, 0, -1));
}

}  // namespace
}  // namespace testing
