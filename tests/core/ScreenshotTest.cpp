// Tests of the screen capture grid: block averages, repeated columns and the full capture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/CoreAnalytics.h"
#include "core/ImageDecompressor.h"
#include "core/QV/DataManager.h"
#include "core/RemoteConfigRun.h"
#include "core/ScreenshotManager.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Presenter.h"
#include "engine/RectTransform.h"
#include "engine/SdlPresenter.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"

namespace {

using engine::Color32;
using engine::Texture2D;

// Checks the path from pixels to an uploaded screenshot, first in pieces and then as a whole. This
// helper paints textures from a formula, so the grid averages, colour texts and scaled copies can
// be compared with values worked out by hand. The probe tests then start remote configuration,
// draw a two-coloured screen offscreen and ask ScreenshotManager for a capture. The reduced grid
// goes to the callback and to the recorded analytics, while the full-size PNG goes to the route
// table, where the form is taken apart again. Row 0 is the bottom row throughout.
Texture2D Filled(int width, int height, const std::function<Color32(int x, int y)>& color) {
  Texture2D texture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texture.SetPixel(x, y, color(x, y));
    }
  }
  return texture;
}

TEST(ScreenshotGridTest, BlocksAverageWithAlphaFromOneAndRoundToTheNearestValue) {
  // 7 × 5 into 3 × 2: columns {0,1} {2,3} {4,5,6}, rows {0,1} {2,3,4}; alpha 0 shows the extra 1.
  const Texture2D source = Filled(7, 5, [](int x, int y) {
    // Red depends only on the column and green only on the row, so a wrong block edge shows in its
    // own channel. Columns 4 to 6 hold 120, 150 and 180, which average 150; rows 2 to 4 hold 100,
    // 150 and 200, also 150.
    return Color32{static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 50), 0, 0};
  });
  const Texture2D grid = ScreenshotManager::DownSampleAverage(source, 3, 2);
  ASSERT_EQ(grid.Width(), 3);
  ASSERT_EQ(grid.Height(), 2);
  struct Case {
    int x, y;
    Color32 expected;
  };
  // The alpha sum starts at one whole unit, so a transparent block of n pixels ends at 255 / n: 4
  // pixels give 63.75, stored as 64; 6 give 42.5, stored as 43; 9 give 28.3, stored as 28.
  for (const Case& c :
       {Case{0, 0, {15, 25, 0, 64}}, Case{1, 0, {75, 25, 0, 64}}, Case{2, 0, {150, 25, 0, 43}},
        Case{0, 1, {15, 150, 0, 43}}, Case{2, 1, {150, 150, 0, 28}}}) {
    EXPECT_EQ(grid.GetPixel(c.x, c.y), c.expected) << c.x << "," << c.y;
  }

  // Thirds round to the nearest value, not down: 10,10,11 → 10 and 10,11,11 → 11; opaque stays opaque.
  const Texture2D thirds = Filled(3, 2, [](int x, int y) {
    return Color32{static_cast<std::uint8_t>(x == 0 || (y == 0 && x == 1) ? 10 : 11), 0, 0, 255};
  });
  const Texture2D rounded = ScreenshotManager::DownSampleAverage(thirds, 1, 2);
  // With the extra unit the alpha of three opaque pixels comes to 4 / 3, so it has to be capped to
  // stay at 255.
  EXPECT_EQ(rounded.GetPixel(0, 0), (Color32{10, 0, 0, 255}));
  EXPECT_EQ(rounded.GetPixel(0, 1), (Color32{11, 0, 0, 255}));
}

TEST(ScreenshotGridTest, AGridWiderThanItsSourceRepeatsColumns) {
  const Texture2D source = Filled(2, 1, [](int x, int) {
    return Color32{static_cast<std::uint8_t>(x ? 200 : 100), 0, 0, 255};
  });
  const Texture2D grid = ScreenshotManager::DownSampleAverage(source, 5, 1);
  std::vector<int> reds;
  for (int x = 0; x < 5; ++x) {
    reds.push_back(grid.GetPixel(x, 0).r);
  }
  // The expected values match source column x * 2 / 5 rounded down, which is 0, 0, 0, 1, 1. No
  // block may end up empty, as its average would divide by zero.
  EXPECT_EQ(reds, (std::vector<int>{100, 100, 100, 200, 200}));
}

TEST(ScreenshotGridTest, AFullCaptureGivesSixByEightBlocksOf180By240) {
  const Texture2D capture = Filled(1080, 1920, [](int x, int y) {
    // The integer division comes first, so columns 0 to 179 give 0 and column 180 gives 40. The
    // largest values, 5 * 40 = 200 and 7 * 30 = 210, still fit in a byte.
    return Color32{static_cast<std::uint8_t>(x / 180 * 40), static_cast<std::uint8_t>(y / 240 * 30), 7, 255};
  });
  const Texture2D grid = ScreenshotManager::DownSampleAverage(capture, 6, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(grid.GetPixel(x, y),
                (Color32{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 30), 7, 255}));
    }
  }
}

TEST(ScreenshotGridTest, PixelColorsGiveOneTextPerRowFromTheBottom) {
  const Texture2D grid = Filled(6, 8, [](int x, int y) {
    // The small values 0 to 5 and 0x0C show that each channel is padded to two digits, and 0xAB
    // that the letters are capitals.
    return y == 0 ? Color32{255, 0, 0, 255} : Color32{static_cast<std::uint8_t>(x), 0xAB, 0x0C, 0x80};
  });
  const std::vector<std::string> rows = ScreenshotManager::GetPixelColors(grid, false);
  ASSERT_EQ(rows.size(), 8u);
  for (const std::string& row : rows) {
    // Six texts of 7 characters and five spaces between them: 42 + 5 = 47.
    EXPECT_EQ(row.size(), 47u);
  }
  EXPECT_EQ(rows[0], "#FF0000 #FF0000 #FF0000 #FF0000 #FF0000 #FF0000");
  EXPECT_EQ(rows[1], "#00AB0C #01AB0C #02AB0C #03AB0C #04AB0C #05AB0C");
  // With alpha a text has 9 characters, so 18 covers the first text, the space and all but the
  // last digit of the second.
  EXPECT_EQ(ScreenshotManager::GetPixelColors(grid, true)[1].substr(0, 18), "#00AB0C80 #01AB0C8");
}

TEST(ImageDecompressorTest, AScaledRegionIsReadFromTheScaledWhole) {
  // Bottom-left quadrant red, the rest blue.
  const Texture2D source = Filled(4, 4, [](int x, int y) {
    return x < 2 && y < 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
  });
  // The arguments are the region's x, y, width and height, then the target size; here the scale is
  // 1, so even the pixel next to the blue area stays pure red.
  const Texture2D corner = ImageDecompressor::DecompressDownscaled(source, 0, 0, 2, 2, 2, 2);
  const Texture2D whole = ImageDecompressor::DecompressDownscaled(source, 0, 0, 4, 4, 2, 2);
  // The blue top-right quarter at twice its size; the far corner is checked because it lies away
  // from the red quarter.
  const Texture2D doubled = ImageDecompressor::DecompressDownscaled(source, 2, 2, 2, 2, 4, 4);
  for (const auto& [texture, x, y, expected] :
       {std::tuple{&corner, 1, 1, Color32{255, 0, 0, 255}}, std::tuple{&whole, 0, 0, Color32{255, 0, 0, 255}},
        std::tuple{&whole, 1, 1, Color32{0, 0, 255, 255}},
        std::tuple{&doubled, 3, 3, Color32{0, 0, 255, 255}}}) {
    EXPECT_EQ(texture->GetPixel(x, y), expected) << x << "," << y;
  }
  // A region without width gives an empty texture instead of an error.
  EXPECT_EQ(ImageDecompressor::DecompressDownscaled(source, 0, 0, 0, 4, 2, 2).Width(), 0);
}

TEST(ImageDecompressorTest, AReadableCopyKeepsEveryPixelAndTheWholeScaledSourceMatchesItsFullRegion) {
  const Texture2D source = Filled(7, 5, [](int x, int y) {
    // All four channels vary, alpha included, so a swapped or dropped channel would fail the
    // comparison.
    return Color32{static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 50),
                   static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x)};
  });
  const Texture2D copy = ImageDecompressor::Decompress(source);
  ASSERT_EQ(copy.Width(), 7);
  ASSERT_EQ(copy.Height(), 5);
  EXPECT_EQ(copy.GetPixels32(), source.GetPixels32());

  const Texture2D halves = Filled(8, 8, [](int x, int) {
    return x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255};
  });
  const Texture2D scaled = ImageDecompressor::DecompressDownscaled(halves, 2, 2);
  ASSERT_EQ(scaled.Width(), 2);
  EXPECT_EQ(scaled.GetPixel(0, 1), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(scaled.GetPixel(1, 0), (Color32{0, 0, 255, 255}));
  // The short form must equal the long form given the whole 8 × 8 source as its region.
  EXPECT_EQ(ImageDecompressor::DecompressDownscaled(halves, 4, 4).GetPixels32(),
            ImageDecompressor::DecompressDownscaled(halves, 0, 0, 8, 8, 4, 4).GetPixels32());
  const Texture2D wider = ImageDecompressor::DecompressDownscaled(halves, 16, 2);
  EXPECT_EQ(wider.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(wider.GetPixel(15, 1), (Color32{0, 0, 255, 255}));
  // The centre of column 8 lies at 8.5 / 2 = 4.25 in the source, between the centres of red column
  // 3 (3.5) and blue column 4 (4.5), so both colours must show.
  const Color32 seam = wider.GetPixel(8, 0);
  EXPECT_GT(seam.r, 0) << "the seam is filtered between its neighbours";
  EXPECT_GT(seam.b, 0);

  // An empty source and a target size of zero or less each give an empty texture.
  EXPECT_EQ(ImageDecompressor::Decompress(Texture2D(0, 0)).Width(), 0);
  EXPECT_EQ(ImageDecompressor::DecompressDownscaled(halves, 0, 2).Width(), 0);
  EXPECT_EQ(ImageDecompressor::DecompressDownscaled(halves, 2, -1).Width(), 0);
}

// What the probe reported to analytics.
class RecordedAnalytics : public CoreAnalytics {
 public:
  // Placements pile up over the calls, while rows keeps only the latest grid.
  void SendScreenshotPixelColorsAnalytics(std::string_view placement,
                                          const std::vector<std::string>& pixelColors) override {
    placements.emplace_back(placement);
    rows = pixelColors;
  }
  std::vector<std::string> placements;
  std::vector<std::string> rows;
};

// One multipart part as the upload sent it.
struct SentPart {
  std::string headers;
  std::string body;
};

// Splits a multipart body at its boundary and returns the parts in order, without the line breaks
// that belong to the framing. The body is searched as a std::string with known lengths, so zero
// bytes inside a PNG do no harm.
std::vector<SentPart> Parts(const engine::HttpRequest& request) {
  const std::string type = request.Header("Content-Type");
  // In the body each boundary is preceded by two dashes; 9 is the length of "boundary=".
  const std::string boundary = "--" + type.substr(type.find("boundary=") + 9);
  std::vector<SentPart> parts;
  std::size_t at = request.body.find(boundary);
  while (at != std::string::npos) {
    const std::size_t start = at + boundary.size();
    // Two dashes straight after the boundary mark the end of the form.
    if (request.body.compare(start, 2, "--") == 0) {
      break;
    }
    const std::size_t headersEnd = request.body.find("\r\n\r\n", start);
    // The line break before the boundary is part of the search, so it does not end up in the
    // part's content.
    const std::size_t next = request.body.find("\r\n" + boundary, headersEnd);
    // The 4 skips the blank line after the headers. If no further boundary follows, the count
    // becomes huge and substr stops at the end of the body.
    parts.push_back({request.body.substr(start, headersEnd - start),
                     request.body.substr(headersEnd + 4, next - headersEnd - 4)});
    // Skips the line break, so that the position is on the boundary itself, as the top of the loop
    // expects.
    at = next == std::string::npos ? next : next + 2;
  }
  return parts;
}

class ScreenshotProbeTest : public ::testing::Test {
 protected:
  // A run with the remote values given, a drawn screen (red top half over blue) unless `drawn` is false.
  void Start(std::map<std::string, std::string> remote, bool drawn = true) {
    // Destroys the old run first. Assigning over it would build the new run before the old one was
    // torn down, and both use the same global hooks.
    run_.reset();
    store_ = engine::Settings::InMemory();
    engine::Settings::Use(store_);
    run_ = std::make_unique<rc_testing::ConfigRun>(
        std::vector{rc_testing::Step(rc_testing::Outcome::Success, std::move(remote))});
    // A failed fatal assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(run_->StartUntilFetched());
    CoreAnalytics::Use(analytics_);
    QV::DataManager::SetUserID("user-42");
    if (drawn) {
      engine::Presenter::Use(engine::SdlPresenter::OpenOffscreen(540, 960));
      engine::Canvas& canvas = engine::Widgets::CreateCanvas("Screen");
      engine::Image& blue = engine::Widgets::CreateImage(canvas.gameObject(), "Blue", "", {0, 0, 1, 1});
      blue.rectTransform().Stretch();
      // Created after the blue image, so that it is drawn on top of it.
      engine::Image& red = engine::Widgets::CreateImage(canvas.gameObject(), "Red", "", {1, 0, 0, 1});
      red.rectTransform().Stretch(0, 960, 0, 0);
    }
    manager_ = &engine::GameObject::Create("ScreenshotManager").AddComponent<ScreenshotManager>();
    // Routes belong to the run, so the address has to be added again after each Start.
    run_->routes->Add(kUrl, rc_testing::Answer(200, "stored"));
  }
  void TearDown() override {
    // The run goes first, so its objects are torn down while the presenter is still installed.
    run_.reset();
    engine::Presenter::Use(nullptr);
  }
  // Counts requests to any address in the current run, so zero means that nothing was sent
  // anywhere.
  std::size_t Uploads() const { return run_->routes->Requests().size(); }

  static constexpr const char* kUrl = "https://upload.test/screens";
  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  std::shared_ptr<RecordedAnalytics> analytics_ = std::make_shared<RecordedAnalytics>();
  std::unique_ptr<rc_testing::ConfigRun> run_;
  // Not owned: it points to a component of the current run, and the next Start replaces it.
  ScreenshotManager* manager_ = nullptr;
};

TEST_F(ScreenshotProbeTest, RefusesWhenOffOrForASizeOutOfRange) {
  Start({});
  engine::LogCapture log;
  // Without the remote switch the call is refused silently, unlike a bad size, which logs an
  // error.
  EXPECT_FALSE(manager_->TryCreateScreenshot(6, 8, "cheats", true, 0, nullptr));
  EXPECT_TRUE(log.Lines().empty());

  Start({{"screenshot_can_create", "true"}});
  struct Case {
    int width, height;
    const char* error;
  };
  for (const Case& c : {Case{0, 8, "zero or negative"}, Case{6, -1, "zero or negative"},
                        Case{4097, 8, "above 4096"}, Case{6, 5000, "above 4096"}}) {
    // A capture of its own for each case, so an earlier "zero or negative" line cannot satisfy a
    // later one.
    engine::LogCapture sized;
    EXPECT_FALSE(manager_->TryCreateScreenshot(c.width, c.height, "cheats", true, 0, nullptr));
    EXPECT_TRUE(sized.Contains(engine::LogLevel::Error, c.error)) << c.width << "x" << c.height;
  }
  // The limit itself is allowed: 4096 passes where 4097 was refused.
  EXPECT_TRUE(manager_->TryCreateScreenshot(4096, 1, "cheats", false, 0, nullptr));
}

TEST_F(ScreenshotProbeTest, WithoutAPresenterTheCallbackGetsNothingAndAnErrorIsLogged) {
  Start({{"screenshot_can_create", "true"}}, false);
  engine::LogCapture log;
  int calls = 0;
  bool empty = false;
  // The request is accepted even though no picture can be taken; the failure shows only after the
  // delay, as a null grid.
  ASSERT_TRUE(manager_->TryCreateScreenshot(6, 8, "plant_view", true, 1.0F,
                                            [&](std::shared_ptr<const Texture2D> grid) {
                                              ++calls;
                                              empty = grid == nullptr;
                                            }));
  run_->scenario.RunFor(1.2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(empty);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Create screenshot is not successful"));
  EXPECT_TRUE(analytics_->placements.empty());
}

TEST_F(ScreenshotProbeTest, ACaptureIsGriddedReportedAndUploadedAsAPngForm) {
  Start({{"screenshot_can_create", "true"}, {"screenshot_upload_url", kUrl}});
  // Consent is given before the capture, because the upload depends on it.
  QV::DataManager::SetHasGDPRConsent(true);
  engine::LogCapture log;
  std::shared_ptr<const Texture2D> grid;
  ASSERT_TRUE(manager_->TryCreateScreenshot(6, 8, "plant_view", true, 1.0F,
                                            [&](std::shared_ptr<const Texture2D> made) { grid = made; }));
  // Just short of the 1.0 second delay; the next 0.5 seconds carry the run past it.
  run_->scenario.RunFor(0.9);
  EXPECT_EQ(grid, nullptr) << "not before the delay";
  run_->scenario.RunFor(0.5);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetPixel(0, 0), (Color32{0, 0, 255, 255})) << "row 0 is the bottom row";
  EXPECT_EQ(grid->GetPixel(0, 7), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(analytics_->placements, std::vector<std::string>{"plant_view"});
  ASSERT_EQ(analytics_->rows.size(), 8u);
  EXPECT_EQ(analytics_->rows[0], "#0000FF #0000FF #0000FF #0000FF #0000FF #0000FF");

  ASSERT_EQ(Uploads(), 1u);
  const engine::HttpRequest& upload = run_->routes->Requests().front();
  EXPECT_EQ(upload.url, kUrl);
  const std::vector<SentPart> parts = Parts(upload);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_NE(parts[0].headers.find("name=\"file\""), std::string::npos) << parts[0].headers;
  EXPECT_NE(parts[0].headers.find("filename=\"screenshot_uid_user-42\""), std::string::npos);
  EXPECT_NE(parts[0].headers.find("image/png"), std::string::npos);
  const std::optional<Texture2D> png = Texture2D::LoadImage(parts[0].body);
  ASSERT_TRUE(png.has_value());
  // The upload holds the whole 540 × 960 screen, not the 6 × 8 grid.
  EXPECT_EQ(png->Width(), 540);
  EXPECT_EQ(png->Height(), 960);
  EXPECT_EQ(png->GetPixel(10, 10), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(png->GetPixel(10, 950), (Color32{255, 0, 0, 255}));
  // The request has already gone out; these frames let its answer arrive and be logged.
  run_->scenario.Step(3);
  EXPECT_TRUE(log.Contains("Created screenshot successful uploaded"));
}

TEST_F(ScreenshotProbeTest, UploadsOnlyToHttpsAndWithConsentTheRestRuns) {
  struct Case {
    const char* name;
    std::string url;
    std::optional<bool> consent;
    const char* line;
  };
  // The first two cases have consent but no usable address, the last two a good address but no
  // consent.
  for (const Case& c : {Case{"no address", "", true, nullptr},
                        Case{"plain http", "http://upload.test/screens", true, "not https://"},
                        Case{"no answer", kUrl, std::nullopt, "not consented"},
                        Case{"declined", kUrl, false, "not consented"}}) {
    SCOPED_TRACE(c.name);
    Start({{"screenshot_can_create", "true"}, {"screenshot_upload_url", c.url}});
    // An unset optional leaves the question unanswered, which must block the upload just as a
    // refusal does. It relies on Start having dropped the answers of earlier cases.
    if (c.consent) {
      QV::DataManager::SetHasGDPRConsent(*c.consent);
    }
    engine::LogCapture log;
    int grids = 0;
    ASSERT_TRUE(
        manager_->TryCreateScreenshot(6, 8, "plant_bag_popup", true, 0,
                                      [&](std::shared_ptr<const Texture2D> made) { grids += made ? 1 : 0; }));
    run_->scenario.Step(5);
    EXPECT_EQ(grids, 1);
    // The recorder is shared by all cases and keeps growing, so only the last entry belongs to
    // this one.
    EXPECT_EQ(analytics_->placements.back(), "plant_bag_popup");
    EXPECT_EQ(Uploads(), 0u);
    if (c.line != nullptr) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.line));
    }
    // Whatever the reason for not uploading, the user's id must not appear in any log line.
    for (const engine::LogLine& line : log.Lines()) {
      EXPECT_EQ(line.text.find("user-42"), std::string::npos) << line.text;
    }
  }
}

}  // namespace
