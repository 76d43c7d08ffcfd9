// The screenshot probe: capture, grid, preview, report and the guarded upload.
#include "core/ScreenshotManager.h"

#include <cstdio>
#include <utility>

#include "core/Console.h"
#include "core/CoreAnalytics.h"
#include "core/QV/DataManager.h"
#include "core/RCManager.h"
#include "core/ScreenshotView.h"
#include "engine/Handle.h"
#include "engine/Http.h"
#include "engine/Process.h"
#include "engine/ScreenCapture.h"
#include "engine/Waits.h"

namespace {

// Captures the screen, averages it down to a small grid and hands the results on.
// TryCreateScreenshot checks the switch and the size, then starts the Capture routine; that
// routine feeds the caller's callback, the preview, analytics and finally the upload, in this
// order. The grid goes to the first three, while the full capture goes to the preview and the
// upload. The textures are shared and constant, so a callback or a running upload may hold them
// after the capture routine has ended.
constexpr double kUploadTimeoutSeconds = 30;
constexpr std::string_view kUploadScheme = "https://";

struct ScreenshotStatics {
  ScreenshotManager* instance = nullptr;
};

ScreenshotStatics& Statics() {
  return engine::Process::Current().State<ScreenshotStatics>();
}

// The block [first, end) of source lines of output line `index` of `count`; never empty.
std::pair<int, int> Block(int index, int count, int sourceSize) {
  // Neighbouring blocks meet because the end uses the same formula with index + 1: 3 lines over 10
  // source lines give [0, 3), [3, 6) and [6, 10).
  const int first = static_cast<int>(static_cast<float>(index) / static_cast<float>(count) *
                                     static_cast<float>(sourceSize));
  int end = static_cast<int>(static_cast<float>(index + 1) / static_cast<float>(count) *
                             static_cast<float>(sourceSize));
  // When the grid is finer than the source, the truncated end can equal the start, so the block is
  // widened to one line: 4 lines over 2 give [0, 1), [0, 1), [1, 2) and [1, 2). The source size
  // must be positive.
  end = std::min(std::max(end, first + 1), sourceSize);
  return {std::min(first, sourceSize - 1), end};
}

std::uint8_t Channel(double sum, double count) {
  // The sum is in units of full intensity, so the average lies between 0 and 1; the cap matters
  // for alpha, whose sum starts at 1 and can exceed the count.
  const double value = std::min(sum / count, 1.0);
  return static_cast<std::uint8_t>(std::lround(value * 255.0));
}

}  // namespace

ScreenshotManager* ScreenshotManager::Instance() {
  return Statics().instance;
}

void ScreenshotManager::Awake() {
  // The first component keeps the place; a later one still works but is not reachable through
  // Instance.
  if (Statics().instance == nullptr) {
    Statics().instance = this;
  }
}

void ScreenshotManager::OnDestroy() {
  // Destroying a later component must not unregister the first one.
  if (Statics().instance == this) {
    Statics().instance = nullptr;
  }
}

bool ScreenshotManager::TryCreateScreenshot(int width, int height, std::string placement, bool sendAnalytics,
                                            float delay, TextureAction onComplete) {
  if (!RCManager::GetBool(RCManager::SCREENSHOT_CAN_CREATE)) {
    return false;
  }
  if (width <= 0 || height <= 0) {
    Debugging::Console::LogError("Can not create screenshot because width or height is zero or negative");
    return false;
  }
  if (width > kMaxSide || height > kMaxSide) {
    Debugging::Console::LogError("Can not create screenshot because width or height is above " +
                                 std::to_string(kMaxSide));
    return false;
  }
  // From here on a failure is reported through onComplete(nullptr), not through the return value;
  // after a false return the callback is never called.
  StartCoroutine(Capture(width, height, std::move(placement), sendAnalytics, delay, std::move(onComplete)));
  return true;
}

engine::Routine ScreenshotManager::Capture(int width, int height, std::string placement, bool sendAnalytics,
                                           float delay, TextureAction onComplete) {
  co_await engine::WaitForSeconds(delay);
  // The second wait lets the frame finish drawing after the delay, so that the capture does not
  // show a half-drawn picture.
  co_await engine::WaitForEndOfFrame();
  std::optional<engine::Texture2D> captured = engine::ScreenCapture::CaptureScreenshotAsTexture();
  if (!captured) {
    if (onComplete) {
      onComplete(nullptr);
    }
    Debugging::Console::LogError("Create screenshot is not successful");
    co_return;
  }
  // Shared ownership, because the upload started at the end continues after this routine has
  // returned.
  auto capture = std::make_shared<const engine::Texture2D>(std::move(*captured));
  auto pixel = std::make_shared<const engine::Texture2D>(DownSampleAverage(*capture, width, height));
  if (onComplete) {
    onComplete(pixel);
  }
  // The preview is optional: without a view the capture still goes on to analytics and the upload.
  if (ScreenshotView* view = ScreenshotView::Instance()) {
    view->SetTextures(*pixel, *capture);
  }
  if (sendAnalytics) {
    CoreAnalytics::Current().SendScreenshotPixelColorsAnalytics(placement, GetPixelColors(*pixel, false));
  }
  UploadIfAllowed(capture);
}

void ScreenshotManager::UploadIfAllowed(std::shared_ptr<const engine::Texture2D> capture) {
  const std::string url = RCManager::GetString(RCManager::SCREENSHOT_UPLOAD_URL);
  // An empty address means that no upload is wanted, so unlike the refusals below it leaves no log
  // line.
  if (url.empty()) {
    return;
  }
  // The file is named after the user id: it leaves the device only to a verified peer and with consent.
  if (!url.starts_with(kUploadScheme)) {
    Debugging::Console::LogWarning("The screenshot is not uploaded: the upload address is not https://");
    return;
  }
  if (QV::DataManager::HasGDPRConsent() != true) {
    Debugging::Console::LogWarning("The screenshot is not uploaded: the player has not consented");
    return;
  }
  // The callback keeps its own copy of the address, since it runs after this method has returned.
  StartCoroutine(UploadTextureAsPng(std::move(capture), url, [url](bool success, const std::string& text) {
    if (success) {
      Debugging::Console::Log("Created screenshot successful uploaded");
    } else {
      Debugging::Console::LogError("Can not upload created screenshot to url '" + url +
                                   "' with error: " + text);
    }
  }));
}

std::vector<std::string> ScreenshotManager::GetPixelColors(const engine::Texture2D& texture,
                                                           bool includeAlpha) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<std::size_t>(texture.Height()));
  // Exactly the longest text: '#', eight hex digits, one blank and the terminating zero make 11.
  char hex[11];
  for (int y = 0; y < texture.Height(); ++y) {
    std::string row;
    for (int x = 0; x < texture.Width(); ++x) {
      const engine::Color32 c = texture.GetPixel(x, y);
      if (includeAlpha) {
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X ", c.r, c.g, c.b, c.a);
      } else {
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X ", c.r, c.g, c.b);
      }
      row += hex;
    }
    // Drops the blank after the last pixel, so a red and a green pixel give "#FF0000 #00FF00"; a
    // row without pixels stays empty.
    if (!row.empty()) {
      row.pop_back();
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

engine::Texture2D ScreenshotManager::DownSampleAverage(const engine::Texture2D& source, int width,
                                                       int height) {
  engine::Texture2D result(width, height);
  // Block needs at least one source line: for size 0 it would return a start of -1, and the loops
  // would read before the pixels.
  if (source.Width() == 0 || source.Height() == 0) {
    return result;
  }
  const std::vector<engine::Color32>& pixels = source.GetPixels32();
  for (int i = 0; i < result.Height(); ++i) {
    // The vertical range is the same for the whole output row, so it is computed once outside the
    // inner loop.
    const auto [k0, k1] = Block(i, height, source.Height());
    for (int j = 0; j < result.Width(); ++j) {
      const auto [g0, g1] = Block(j, width, source.Width());
      // Whole sums stay exact over any block; the reals of the average are taken once at the end.
      std::uint64_t r = 0;
      std::uint64_t g = 0;
      std::uint64_t b = 0;
      std::uint64_t a = 0;
      for (int k = k0; k < k1; ++k) {
        const engine::Color32* row = &pixels[static_cast<std::size_t>(k) * source.Width()];
        for (int x = g0; x < g1; ++x) {
          r += row[x].r;
          g += row[x].g;
          b += row[x].b;
          a += row[x].a;
        }
      }
      // At least 1, because Block never returns an empty range, so Channel cannot divide by zero.
      const double count = static_cast<double>(k1 - k0) * static_cast<double>(g1 - g0);
      // Alpha starts at 1: an opaque block of 4 pixels gives 5 / 4, capped to 255, while a fully
      // transparent one gives 1 / 4, which rounds to 64.
      result.SetPixel(j, i,
                      {Channel(r / 255.0, count), Channel(g / 255.0, count), Channel(b / 255.0, count),
                       Channel(1.0 + a / 255.0, count)});
    }
  }
  return result;
}

engine::Routine ScreenshotManager::UploadTextureAsPng(std::shared_ptr<const engine::Texture2D> texture,
                                                      std::string url, UploadAction onComplete) {
  // The texture must not be null. It and the address are taken by value because the routine
  // outlives the caller's variables.
  const std::vector<engine::HttpFormPart> parts = {
      {"file", texture->EncodeToPNG(), "screenshot_uid_" + QV::DataManager::UserID(), "image/png"}};
  const engine::Task<engine::HttpResponse> request =
      engine::Http::PostMultipart(url, parts, kUploadTimeoutSeconds);
  const engine::HttpResponse response = co_await request;
  // The answer is awaited even without a callback; only the report is left out.
  if (!onComplete) {
    co_return;
  }
  if (response.IsSuccess()) {
    onComplete(true, response.body);
  } else {
    onComplete(false, response.error);
  }
}
