// The SDL presenter, offscreen: what lands on which pixels, placeholders for missing sprites, resizing, PNG
// screenshots, and that drawing leaves the tree as it was.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "InterfaceFixture.h"
#include "PathsTestFolder.h"
#include "engine/Button.h"
#include "engine/InterfaceSample.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/RawImage.h"
#include "engine/RectMask2D.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/ScriptedInput.h"
#include "engine/SdlPresenter.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"

namespace engine {
namespace {

using testing::InterfaceFixture;

// A presented frame read back from its screenshot.
class Picture {
 public:
  // Saves the presented frame as a PNG, loads it again and keeps a converted copy. If saving or
  // loading fails, the surface stays null, so a test should check Saved() before it asks for a
  // size or a pixel. The file lies in the picture's own scratch folder and goes away with it.
  explicit Picture(PresenterBackend& presenter) {
    const std::filesystem::path file = folder_.Path() / "frame.png";
    saved_ = presenter.SaveScreenshot(file);
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded != nullptr) {
      // The loaded surface may have another pixel layout. Converting it makes each pixel one
      // 32-bit number, 0xAARRGGBB, which At() relies on. The copy is independent, so the loaded
      // surface can be freed.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  // SDL_FreeSurface accepts null, so a picture that failed to load needs no check here.
  ~Picture() { SDL_FreeSurface(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Saved() const { return saved_ && surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  // The pixel under a canvas-space point (0.5 pixels per unit on the default screen), as 0xRRGGBB.
  std::uint32_t At(Vector2 canvas) const {
    const int x = static_cast<int>(canvas.x * 0.5F);
    // Canvas y counts upwards and surface rows count downwards, so the row is flipped. On a
    // 960-pixel-high picture, canvas y 200 is 100 pixels up, which is row 960 - 1 - 100 = 859.
    const int y = surface_->h - 1 - static_cast<int>(canvas.y * 0.5F);
    // The pitch is the length of a row in bytes, padding included; divided by 4 it gives the step
    // in pixels. The point must lie on the canvas, as the index is used without a range check.
    const auto* row = static_cast<const std::uint32_t*>(surface_->pixels) + y * (surface_->pitch / 4);
    return row[x] & 0xFFFFFF;
  }

 private:
  testing::TestFolder folder_;
  bool saved_ = false;
  SDL_Surface* surface_ = nullptr;
};

// The size is half of the 1080 by 1920 canvas in each direction, which is where the factor 0.5 in
// Picture::At comes from. The presenter is also made the current one, so the steps that follow
// draw into it.
std::shared_ptr<SdlPresenter> Offscreen() {
  auto presenter = SdlPresenter::OpenOffscreen(540, 960);
  Presenter::Use(presenter);
  return presenter;
}

// A player of `clip` shown by a raw image of `size` at the canvas's centre.
RawImage& ShowOnScreen(InterfaceFixture& ui, const std::shared_ptr<const VideoClip>& clip, Vector2 size) {
  // The player stands outside the canvas and draws nothing there itself; the raw image on the
  // canvas refers to it and shows its frames.
  VideoPlayer& player = GameObject::Create("Player").AddComponent<VideoPlayer>();
  player.SetClip(clip);
  GameObject& screen = GameObject::Create("Screen", &ui.Root());
  RectTransform& rect = RectTransform::Of(screen);
  rect.SetAnchors({0, 0});
  rect.SetSizeDelta(size);
  rect.SetPosition({540, 960});
  RawImage& picture = screen.AddComponent<RawImage>();
  picture.SetPlayer(&player);
  return picture;
}

TEST(PresenterTest, DrawsColoursSpritesAndTextWhereTheElementsAre) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  Image& plain = ui.Box("Plain", {200, 200}, {200, 200});
  plain.SetColor({1, 0, 0, 1});
  Image& panel = Widgets::CreatePanel(ui.Root(), "Panel", {0, 1, 0, 1});
  panel.rectTransform().Place({0, 0}, {400, 400}, {400, 400});
  Text& text = Widgets::CreateText(ui.Root(), "Text", "ЖЖЖ", {.fontSize = 200});
  text.rectTransform().Place({0, 0}, {0, 1000}, {1080, 400});

  ui.scenario.Step();
  const Picture picture(*presenter);

  ASSERT_TRUE(picture.Saved());
  EXPECT_EQ(picture.At({200, 200}), 0xFF0000U);
  EXPECT_EQ(picture.At({600, 600}), 0x00FF00U);
  // The panel covers 400 to 800 both ways, so this point is only 2 units in from its lower left
  // corner. A square corner would be green here.
  EXPECT_EQ(picture.At({402, 402}), 0x000000U) << "the panel's rounded corner";
  // The row at 1200 runs through the middle of the text's box, which spans 1000 to 1400. It is
  // sampled at 125 points, and only pure white counts, so blended letter edges add nothing.
  int lit = 0;
  for (float x = 300; x < 800; x += 4) {
    lit += picture.At({x, 1200}) == 0xFFFFFFU ? 1 : 0;
  }
  EXPECT_GT(lit, 10) << "the strokes of the letters";
}

TEST(PresenterTest, ARawImageShowsItsPictureTheRightWayUp) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  // A red band over the clip's top half only.
  auto clip = VideoClip::FromJson(nlohmann::json::parse(
      R"({"length":1,"width":8,"height":8,"layers":[{"name":"band","shape":"roundedRect","size":[8,4],)"
      R"("radius":0,"keys":[{"time":0,"position":[4,2],"scale":[1,1],"rotation":0,"colour":"#FF0000",)"
      R"("alpha":1,"ease":"linear"}]}]})"));
  ASSERT_NE(clip, nullptr);
  // The picture spans 760 to 1160 in height, so the samples at 1060 and 860 fall in the middle of
  // its two halves.
  ShowOnScreen(ui, clip, {400, 400});
  ui.scenario.Step();
  const Picture shown(*presenter);
  ASSERT_TRUE(shown.Saved());
  // Canvas space counts upwards.
  EXPECT_EQ(shown.At({540, 1060}), 0xFF0000U) << "the top half is red";
  EXPECT_EQ(shown.At({540, 860}), 0x000000U) << "the bottom half is empty";
}

TEST(PresenterTest, ARawImageShowsTheFrameItsVideoPlayerIsAtWhenPresented) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  // A frame of two halves, one red and one green, whose other half turns from blue to white over a second.
  auto clip = VideoClip::FromJson(nlohmann::json::parse(
      R"({"length":1,"width":8,"height":8,"layers":[)"
      R"({"name":"back","shape":"roundedRect","size":[8,8],"radius":0,"keys":[)"
      R"({"time":0,"position":[4,4],"scale":[1,1],"rotation":0,"colour":"#0000FF","alpha":1,"ease":"linear"},)"
      R"({"time":1,"position":[4,4],"scale":[1,1],"rotation":0,"colour":"#FFFFFF","alpha":1,"ease":"linear"}]},)"
      R"({"name":"half","shape":"roundedRect","size":[8,4],"radius":0,"keys":[)"
      R"({"time":0,"position":[4,2],"scale":[1,1],"rotation":0,"colour":"#FF0000","alpha":1,"ease":"linear"}]}]})"));
  ASSERT_NE(clip, nullptr);
  // The clip is square and the image is not, so the picture must be fitted: it takes the 400 units
  // from 760 to 1160 of an image that reaches from 560 to 1360.
  RawImage& picture = ShowOnScreen(ui, clip, {400, 800});
  VideoPlayer& player = *picture.Player();
  // The expected colours are read from the player's own texture. Its rows count upwards, so row 7
  // is the top one and row 0 the bottom one.
  const std::shared_ptr<const Texture2D> frame = picture.CurrentPicture();
  ASSERT_NE(frame, nullptr);
  // Packs a colour as 0xRRGGBB, the form that Picture::At returns.
  const auto rgb = [](Color32 c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; };

  ui.scenario.Step();
  {
    const Picture shown(*presenter);
    ASSERT_TRUE(shown.Saved());
    EXPECT_EQ(shown.At({540, 1100}), rgb(frame->GetPixel(4, 7))) << "the frame's top row at the top";
    EXPECT_EQ(shown.At({540, 820}), rgb(frame->GetPixel(4, 0)));
    // Without this, a picture of one single colour could pass both comparisons above.
    EXPECT_NE(shown.At({540, 1100}), shown.At({540, 820}));
    EXPECT_EQ(shown.At({540, 700}), 0x000000U) << "kept square: 400 × 400 in the middle of its 400 × 800";
  }
  // At time 1 the back layer has reached its last key, which is white. Had the presenter kept the
  // first frame's texture, neither half would be white.
  player.SetTime(1);
  ui.scenario.Step();
  const Picture later(*presenter);
  EXPECT_TRUE(later.At({540, 1100}) == 0xFFFFFFU || later.At({540, 820}) == 0xFFFFFFU)
      << "the frame presented is the player's current one";
}

TEST(PresenterTest, ShapesAreSmoothAtTheSizeTheyAreDrawn) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  // A 96-unit circle drawn five times its size: enlarging a small picture would repeat its pixel rows.
  const Vector2 center{540, 960};
  // The diameter is 480 units, five times 96. A circle looks the same at any angle, so the turned
  // disc is held to the same check.
  const float radius = 240;
  Image& disc = ui.Box("Disc", center, {2 * radius, 2 * radius});
  disc.SetSprite("circle");
  Image& turned = ui.Box("Turned disc", {540, 400}, {2 * radius, 2 * radius});
  turned.SetSprite("circle");
  turned.rectTransform().SetRotation(30);

  ui.scenario.Step();
  const Picture picture(*presenter);
  ASSERT_TRUE(picture.Saved());
  for (float middle : {center.y, 400.0F}) {
    SCOPED_TRACE(middle);
    int repeated = 0;
    // Starts empty, so the first row never counts as a repeat.
    std::vector<std::uint32_t> previous;
    // Rows where the rim runs at about 45 degrees: every row's rim pixels differ from the last row's.
    for (float y = middle + radius * 0.55F; y < middle + radius * 0.8F; y += 2) {
      std::vector<std::uint32_t> row;
      // Two units are one pixel, so every pixel from the disc's left edge to its middle is read
      // once, 120 in a row. Stepping y by 2 above likewise visits each row of pixels once.
      for (float x = center.x - radius; x < center.x; x += 2) {
        row.push_back(picture.At({x, y}));
      }
      repeated += row == previous ? 1 : 0;
      previous = std::move(row);
    }
    EXPECT_EQ(repeated, 0);
  }
}

// Edges the rasteriser draws itself, a turned plain square's and a radial fill's cut, blend into the
// background: each row across them has a pixel between the two colours.
TEST(PresenterTest, TurnedPlainShapesAndAFillsCutHaveBlendedEdges) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  Image& square = ui.Box("Turned square", {300, 1400}, {400, 400});
  square.SetColor({1, 1, 1, 1});
  square.rectTransform().SetRotation(30);
  Image& dial = ui.Box("Dial", {700, 600}, {500, 500});
  dial.SetColor({1, 1, 1, 1});
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial360);
  dial.SetFillOrigin(2);
  // An eighth of a full turn is 45 degrees. Clockwise from the top, the cut then runs from the
  // centre at (700, 600) to the upper right corner at (950, 850).
  dial.SetFillAmount(0.125F);

  ui.scenario.Step();
  const Picture picture(*presenter);
  ASSERT_TRUE(picture.Saved());
  // Tells whether a row has a pixel between black and white in the given stretch. Red alone is
  // enough because both shapes are white on black. Values up to 8 or from 247 count as plain
  // background or plain shape, so 0x7F7F7F is blended and 0xFAFAFA is not.
  auto blended = [&picture](float y, float fromX, float toX) {
    for (float x = fromX; x < toX; x += 0.5F) {
      const std::uint32_t red = picture.At({x, y}) >> 16 & 0xFF;
      if (red > 8 && red < 247) {
        return true;
      }
    }
    return false;
  };
  // A stretch of the picture that holds one edge to look at. On the cut, x is 700 + (y - 600): 720
  // at the first row and 926 at the last, both between 710 and 950. Starting at 710 also leaves
  // out the fill's upright edge at x = 700, which could otherwise supply the blended pixel.
  struct Edge {
    const char* name;
    float fromY, toY, fromX, toX;
  };
  // The square's lower left edge, and the fill's cut from the dial's centre to its upper right corner.
  for (const Edge& edge : {Edge{"square", 1240, 1330, 100, 300}, Edge{"cut", 620, 830, 710, 950}}) {
    int hard = 0;
    for (float y = edge.fromY; y < edge.toY; y += 4) {
      hard += blended(y, edge.fromX, edge.toX) ? 0 : 1;
    }
    EXPECT_EQ(hard, 0) << edge.name;
  }
}

TEST(PresenterTest, LaterLayersAndChildrenAreDrawnOverAndMasksClip) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  Canvas& top = Widgets::CreateCanvas("Top", 1);
  // This box is made before the one it must cover, so only its canvas's higher order can put it on
  // top.
  ui.Box(top.gameObject(), "Over", {300, 300}, {100, 100}).SetColor({0, 0, 1, 1});
  ui.Box("Under", {300, 300}, {300, 300}).SetColor({1, 0, 0, 1});
  Image& viewport = ui.Box("Viewport", {700, 700}, {200, 200});
  viewport.SetColor({0, 1, 0, 1});
  viewport.gameObject().AddComponent<RectMask2D>();
  // The box reaches from 650 to 950 in height, but the mask ends at 800. Of the two samples in it,
  // 780 must show it and 900 must not.
  ui.Box(viewport.gameObject(), "Spilling", {700, 800}, {100, 300}).SetColor({1, 1, 0, 1});

  ui.scenario.Step();
  const Picture picture(*presenter);

  EXPECT_EQ(picture.At({300, 300}), 0x0000FFU);
  EXPECT_EQ(picture.At({200, 200}), 0xFF0000U);
  EXPECT_EQ(picture.At({700, 780}), 0xFFFF00U);
  EXPECT_EQ(picture.At({700, 900}), 0x000000U) << "outside the mask";
}

TEST(PresenterTest, SeeThroughBoxesBlendOverWhatIsUnderThemAndMasksClipThem) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  ui.Box("Under", {540, 960}, {1080, 1920}).SetColor({1, 0, 0, 1});
  Image& viewport = ui.Box("Viewport", {540, 960}, {400, 400});
  viewport.SetColor({0, 0, 1, 1});
  viewport.gameObject().AddComponent<RectMask2D>();
  // A long list: the first row spills over the mask's upper edge, the fifth over its lower edge, the rest lie
  // wholly below it.
  for (int row = 0; row < 30; ++row) {
    // The mask spans 760 to 1160. Row 0 covers 1110 to 1190 and row 4 covers 710 to 790, so each
    // crosses one edge; row 5 starts below the mask at 690. The gap from 990 to 1010 between rows
    // 1 and 2 shows the bare viewport.
    ui.Box(viewport.gameObject(), "Row", {540, 1150 - 100 * static_cast<float>(row)}, {300, 80})
        .SetColor({0, 1, 0, 0.5F});
  }
  Canvas& top = Widgets::CreateCanvas("Dimming", 1);
  // The dimming box covers the whole canvas from a higher one, so it halves every colour checked
  // below: pure blue 255 becomes 127, or 0x7F.
  ui.Box(top.gameObject(), "Dim", {540, 960}, {1080, 1920}).SetColor({0, 0, 0, 0.5F});

  ui.scenario.Step();
  const Picture picture(*presenter);

  // Half green over blue is (0, 128, 127); half black over that and over red halves each channel down.
  EXPECT_EQ(picture.At({540, 1050}), 0x003F3FU) << "a row inside the mask";
  EXPECT_EQ(picture.At({540, 1000}), 0x00007FU) << "the viewport between rows";
  EXPECT_EQ(picture.At({540, 780}), 0x003F3FU) << "a spilling row inside the mask";
  EXPECT_EQ(picture.At({540, 720}), 0x7F0000U) << "a spilling row outside the mask";
  EXPECT_EQ(picture.At({540, 1180}), 0x7F0000U) << "the first row outside the mask";
  EXPECT_EQ(picture.At({540, 350}), 0x7F0000U) << "rows wholly outside the mask";
}

TEST(PresenterTest, FilledImagesShowTheirShareFromTheirOrigin) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  Image& bar = ui.Box("Bar", {300, 300}, {400, 100});
  bar.SetColor({0, 1, 0, 1});
  bar.SetType(ImageType::Filled);
  bar.SetFillAmount(0.25F);
  // The bar spans 100 to 500, so a quarter filled from the right is 400 to 500. The sample at 480
  // is inside it and the one at 300 is not.
  bar.SetFillOrigin(1);
  Image& dial = ui.Box("Dial", {700, 1000}, {400, 400});
  dial.SetSprite("panel");
  dial.SetColor({0, 0, 1, 1});
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial360);
  dial.SetFillOrigin(2);
  // 0.3 of a turn is 108 degrees clockwise from the top, 18 past three o'clock. Seen from the
  // centre at (700, 1000), the point (800, 980) lies at about 101 degrees and is filled; (800,
  // 850) lies at about 146 and is not.
  dial.SetFillAmount(0.3F);

  ui.scenario.Step();
  const Picture picture(*presenter);

  EXPECT_EQ(picture.At({480, 300}), 0x00FF00U) << "the right quarter, filled from the right";
  EXPECT_EQ(picture.At({300, 300}), 0x000000U);
  // From the top, clockwise, 30 %: the upper right quarter and a little past three o'clock.
  EXPECT_EQ(picture.At({800, 1100}), 0x0000FFU);
  EXPECT_EQ(picture.At({800, 980}), 0x0000FFU);
  EXPECT_EQ(picture.At({800, 850}), 0x000000U);
  EXPECT_EQ(picture.At({600, 1100}), 0x000000U);
}

TEST(PresenterTest, AMissingSpriteIsAMagentaBoxAndOneLogLine) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  LogCapture log;
  Image& image = ui.Box("Broken", {300, 300}, {200, 200});
  image.SetSprite("no-such-sprite");

  // Three frames are drawn with the sprite missing, yet one log line is expected: the error is
  // reported once and not in each frame.
  ui.scenario.Step(3);
  const Picture picture(*presenter);

  EXPECT_TRUE(image.IsMissingSprite());
  EXPECT_EQ(picture.At({300, 300}), 0xFF00FFU);
  EXPECT_EQ(log.Lines().size(), 1U);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no-such-sprite"));
}

TEST(PresenterTest, AResizedWindowKeepsTheCanvasAndDrawsAtTheNewSize) {
  InterfaceFixture ui;
  auto presenter = Offscreen();
  ui.Box("Corner", {100, 100}, {200, 200}).SetColor({1, 0, 0, 1});
  InputEvent resize;
  resize.type = InputEventType::Resize;
  resize.width = 270;
  resize.height = 480;
  // The new size takes effect in the step that reads the queue. Picture::At assumes half a pixel
  // per unit, which is no longer true at 270 pixels across, so this test compares sizes and no
  // pixels.
  InputQueue::Push(resize);

  ui.scenario.Step();
  const Picture picture(*presenter);

  ASSERT_TRUE(picture.Saved());
  EXPECT_EQ(picture.Width(), 270);
  EXPECT_EQ(picture.Height(), 480);
  EXPECT_EQ(ui.Root().GetComponent<RectTransform>()->Size(), (Vector2{1080, 1920}));
}

// Every element's place, text and look, to compare two runs.
std::string DescribeTree() {
  // Writes one line for each element in the order in which they are found, so two runs compare
  // equal only if that order is equal too. The result is text because the objects of a run do not
  // outlast its scenario.
  std::ostringstream out;
  for (RectTransform* rect : FindObjectsOfType<RectTransform>()) {
    const auto corners = rect->GetWorldCorners();
    out << rect->Name() << ' ' << corners[0].x << ',' << corners[0].y << ' ' << corners[2].x << ','
        << corners[2].y;
    if (const auto* text = rect->GetComponent<Text>()) {
      out << " \"" << text->GetText() << '"';
    }
    if (const auto* graphic = rect->GetComponent<Graphic>()) {
      const Color tint = graphic->StateTint();
      out << " tint " << tint.r << ',' << tint.a;
    }
    out << '\n';
  }
  return out.str();
}

// Plays the same input with or without a presenter, so that any difference in the returned
// description comes from the drawing. The sample is registered in each call because each call has
// a new scenario.
std::string PlayTheSample(bool presented) {
  Scenario scenario;
  std::shared_ptr<SdlPresenter> presenter;
  if (presented) {
    presenter = Offscreen();
  }
  InterfaceSample::Register();
  scenario.Boot(InterfaceSample::kSceneName);
  scenario.Step();
  const Vector2 hint = GameObject::Find("Canvas/Hint 0")->GetComponent<RectTransform>()->Position();
  const Vector2 tile = GameObject::Find("Canvas/Board")->Child(7)->GetComponent<RectTransform>()->Position();
  for (int i = 0; i < 4; ++i) {
    ScriptedInput::Tap(hint);
    ScriptedInput::NextFrame();
  }
  // The press has no release, so the tree is described in the middle of a drag.
  ScriptedInput::Press(tile);
  scenario.Step(6);
  return DescribeTree();
}

TEST(PresenterTest, DrawingChangesNothingInTheTree) {
  const std::string drawn = PlayTheSample(true);
  const std::string headless = PlayTheSample(false);

  EXPECT_EQ(drawn, headless);
  // Two equal descriptions would prove little if the input had done nothing. These texts show that
  // the drag and the taps took effect.
  EXPECT_NE(drawn.find("\"МОР\""), std::string::npos) << "the sample's dragged word";
  EXPECT_NE(drawn.find("\"0\""), std::string::npos) << "the used-up hint's badge";
}

TEST(PresenterTest, TheSampleScreenShowsItsPanelsTilesAndButtons) {
  Scenario scenario;
  auto presenter = Offscreen();
  InterfaceSample::Register();
  scenario.Boot(InterfaceSample::kSceneName);
  scenario.Step(2);
  const Picture picture(*presenter);

  const Vector2 yellowTile =
      GameObject::Find("Canvas/Board")->Child(0)->GetComponent<RectTransform>()->Position();
  // The colours are compared exactly, so the point has to fall on the tile's plain colour, clear
  // of its letter and its blended edges.
  EXPECT_EQ(picture.At(yellowTile + Vector2{60, 60}), 0xF6C945U);
  const Vector2 freeTile =
      GameObject::Find("Canvas/Board")->Child(24)->GetComponent<RectTransform>()->Position();
  EXPECT_EQ(picture.At(freeTile + Vector2{60, 60}), 0xF4EFE6U);
  const Vector2 orange = GameObject::Find("Canvas/Hint 2")->GetComponent<RectTransform>()->Position();
  // With the pivot at the upper left, the inside of the button lies to the right of its position
  // and below it, hence the negative y.
  EXPECT_EQ(picture.At(orange + Vector2{30, -60}), 0xF5A65BU) << "the coin button, pivoted at its upper-left";
}

}  // namespace
}  // namespace engine
