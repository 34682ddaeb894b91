/*
 * Plays a small scene to check the shared bridge components: dragging and dropping, swiping over
 * tiles, the button effects and an object that survives a reload. What the events report is
 * gathered as text in `heard` and compared in order. The last test writes sound and spoiled
 * pictures to disk and checks which of them become sprites.
 */
#include <turbojpeg.h>

#include <fstream>

#include "engine/platform/image_codec.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace bridge;
using namespace engine;
using engine::Ref;

struct Shared : Playthrough, Tracked {
  // `Unlisted` covers the same spot as `Area`, so a drop there has to look past a name that is not
  // in the list.
  Shared() {
    LaunchSource(R"(
objects:
  - {name: Keeper, DontDestroy: {}}
  - {name: Store, Resources: {sprites: {Data/Images/cat: emoji/cat}}}
  - name: Canvas
    Canvas: {}
    Drop: {droppingAreaNameList: [Area, tray]}
    children:
      - {name: Area, at: [300, 0], size: 200, HitArea: {}}
      - {name: Unlisted, at: [300, 0], size: 200, HitArea: {}}
      - {name: Tray, size: 100, HitArea: {}, children: [{name: Token, DragMe: {}, AspectRatioFitter: {}}]}
      - name: Grid
        at: [0, 250]
        size: [400, 80]
        Layout: {cell: 80}
        children: [{each: 3, name: Tile$number, EventTriggerHandler: {}}]
      - {name: Push, at: [0, -250], size: 100, ButtonClick: {}, MoveContent: {}, Button: {onClick: .MoveContentPane(-200)}}
)");
  }

  void OnDropped(Ref<Object> object, Ref<Object> parent, Ref<Object> area) {
    heard.push_back(
        fmt::format("{} {} {}", object->name, parent->name, area ? area->name : "none"));
  }
  void OnEntered(Ref<Object> object, Ref<Object> parent) {
    heard.push_back(parent->name + "/" + object->name);
  }
  std::vector<std::string> heard;
};

TEST_F(Shared, ADropNamesTheFirstParentAndTheListedAreaUnderTheFinger) {
  DragMe::objectDropped.Subscribe(this, &Shared::OnDropped);
  const Seen tray = One("Tray");
  Drag(One("Token"), One("Area"));
  // The lift has moved the token from the tray to the canvas, yet the event goes on naming the
  // tray as its parent.
  EXPECT_EQ(One("Token").path, "Canvas/Token");
  EXPECT_EQ(One("Token").box.Center(), One("Area").box.Center());
  EXPECT_FALSE(One("Token").object->Find<AspectRatioFitter>());
  // The list says `tray` and the object is `Tray`. Names are compared exactly, so this drop finds
  // no area.
  Drag(One("Token"), tray);
  DragMe::objectDropped.Unsubscribe(this);
  Drag(One("Token"), One("Area"));
  EXPECT_THAT(heard, ElementsAre("Token Tray Area", "Token Tray none"));
  EXPECT_FALSE(DragMe::m_DraggingIcon);
}

TEST_F(Shared, ABriskSwipeEntersEveryTileAndAHoverNone) {
  EventTriggerHandler::pointerEnterEvent.Subscribe(this, &Shared::OnEntered);
  // A move before the press is a mere hover and must leave nothing in `heard`.
  driver->Move(One("Tile2").box.Center());
  driver->Down(One("Tile1").box.Center());
  // Jumps from the first tile straight to the third; the second must be reported all the same.
  driver->Move(One("Tile3").box.Center());
  driver->Up();
  EXPECT_THAT(heard, ElementsAre("Grid/Tile1", "Grid/Tile2", "Grid/Tile3"));
}

TEST_F(Shared, SmallComponentsShrinkShiftAndSurvive) {
  Tap("Push");
  // `MoveContentPane(-200)` takes the centre from 640 to 440, and the pressed button has shrunk
  // from 100 to 95.
  EXPECT_EQ(One("Push").box, Rect::Around({440, 610}, Vec2(95)));
  Wait(0.07f);
  EXPECT_EQ(One("Push").box.Size(), Vec2(100));

  const auto keeper = app().scene.Find("Keeper");
  app().ReloadScene();
  Wait(0.1f);
  EXPECT_EQ(DontDestroy::Instance()->object, keeper);
  // `Keeper`, `Store` and `Canvas`. A fourth child would mean that the reload's own `Keeper` had
  // stayed beside the survivor.
  EXPECT_EQ(app().scene.Root()->ChildCount(), 3);
}

TEST_F(Shared, OnlySoundPicturesInsideTheDataFolderGiveSprites) {
  const auto blank = [](int width, int height) {
    return Pixels{width, height, std::vector<uint32_t>(width * height)};
  };
  SavePng(blank(200, 100), dataFolder / "cat.png");
  // A sound picture outside the data folder, aimed at below through `..` and through a link.
  SavePng(blank(200, 100), folder / "files-beside.png");
  SavePng(blank(20'000, 1), dataFolder / "absurd.png");
  // A PNG's size stands in its first 33 bytes, so this one has a good header and breaks off later.
  std::ofstream(dataFolder / "cut.png")
      << ReadFile(dataFolder / "pictures/owl.png")->substr(0, 500);
  std::ofstream(dataFolder / "text.png") << "no picture";
  std::filesystem::create_symlink(folder / "files-beside.png", dataFolder / "link.png");

  // 200 by 100 pixels give 2 by 1 world units, or 100 pixels to the unit.
  EXPECT_EQ(Utility::LoadSpriteFromPersistent(app(), "/cat.png")->WorldSize(), Vec2(2, 1));
  for (const char* path : {"", "cat.png", "/gone.png", "/../files-beside.png", "-beside.png",
                           "/link.png", "/absurd.png", "/cut.png", "/text.png"}) {
    EXPECT_FALSE(Utility::LoadSpriteFromPersistent(app(), path)) << path;
  }
  // Each with its path, but for the empty one, which asks for no picture.
  EXPECT_EQ(Logged("is not shown"), 8);
  EXPECT_EQ(Logged("/gone.png is not shown: there is no such file"), 1);
  // Read together, in the order asked, each as it would be alone.
  const std::vector<std::optional<std::string>> together{"/cut.png",  "/cat.png", std::nullopt,
                                                         "/text.png", "/cat.png", "/gone.png"};
  // `/cat.png` is asked for twice and must come back at both places, 1 and 4, with null for the
  // others.
  const auto sprites = Utility::LoadSpritesFromPersistent(app(), together);
  ASSERT_EQ(sprites.size(), together.size());
  for (size_t i = 0; i < together.size(); ++i)
    EXPECT_EQ(sprites[i] != nullptr, i == 1 || i == 4) << together[i].value_or("none");
  EXPECT_EQ(sprites[4]->WorldSize(), Vec2(2, 1));
  // `tjBufSize` gives the most that such a picture can need. `TJFLAG_NOREALLOC` relies on that,
  // since the library must not reallocate the vector's memory.
  std::vector<unsigned char> jpeg(tjBufSize(30, 20, TJSAMP_420));
  unsigned char* into = jpeg.data();
  unsigned long length = 0;
  // Opaque red as 0xAARRGGBB, which lies in little-endian memory as blue, green, red, alpha, hence
  // `TJPF_BGRA`.
  const std::vector<uint32_t> red(30 * 20, 0xffff0000);
  const std::unique_ptr<void, decltype(&tjDestroy)> writer(tjInitCompress(), tjDestroy);
  tjCompress2(writer.get(), reinterpret_cast<const unsigned char*>(red.data()), 30, 0, 20,
              TJPF_BGRA, &into, &length, TJSAMP_420, 90, TJFLAG_NOREALLOC);
  std::ofstream(dataFolder / "red.jpg") << std::string(into, into + length);
  const Sprite photograph = Utility::LoadSpriteFromPersistent(app(), "/red.jpg");
  ASSERT_TRUE(photograph);
  // JPEG is lossy, so the low four bits of each colour are masked off: 0xfffe0000 would pass as
  // well. The alpha must be exact.
  EXPECT_EQ(photograph->picture->Render(1).data[0] & 0xfff0f0f0, 0xfff00000);

  // The store knows the picture as `Data/Images/cat`, so the ending has to come off; `.PNG` does
  // and `.Png` does not.
  EXPECT_TRUE(Utility::LoadSpriteFromResources(app(), "/Images/cat.PNG"));
  EXPECT_FALSE(Utility::LoadSpriteFromResources(app(), "/Images/cat.Png"));
}

}  // namespace
}  // namespace testing
