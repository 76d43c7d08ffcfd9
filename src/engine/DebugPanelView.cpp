// The debug panel's window over the presented frame, with Dear ImGui and its SDL renderer backend.
#include "engine/DebugPanelView.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/DebugPanel.h"
#include "engine/FrameHooks.h"
#include "engine/Presenter.h"
#include "engine/Process.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/detail/Fonts.h"
#include "engine/detail/InterfaceState.h"
#include "engine/detail/SoftwareCanvas.h"
#include "lang/Utf.h"

namespace engine {
namespace {

// Canvas units; the bottom-left corner is the one the game's screens leave empty. The square sits above the
// strip an ad banner takes at the bottom (up to 90 points, 180 units in the default window), so a banner
// never covers it.
constexpr float kTriggerSide = 100;
constexpr float kTriggerLift = 200;
// Size of an edit buffer with its closing zero, so a field holds at most 255 bytes of text.
constexpr std::size_t kFieldBytes = 256;

// Ill-formed bytes of a log line or a typed text become U+FFFD before the panel draws them.
std::string ValidUtf8(const std::string& text) {
  // Decoding to UTF-16 and encoding again is what replaces the bad bytes; well-formed text comes
  // back unchanged.
  return lang::Utf::ToUtf8(lang::Utf::ToUtf16(text));
}

// One queued pointer event in pixels. `down` has a meaning only when `hasButton` is set; a plain
// move leaves the button as it was.
struct PointerStep {
  bool hasButton = false;
  bool down = false;
  ImVec2 position;
};

// Joins three moments of a frame. Take queues input as it arrives, Paint hands the queue to Dear
// ImGui and draws, and RunPending later carries out what the widgets asked for. Widgets therefore
// never change the game directly: they put a closure in `pending_`.
class PanelWindow final : public detail::CanvasOverlay {
 public:
  PanelWindow() {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null names stop Dear ImGui from keeping its settings and log files in the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // KeyMap tells Dear ImGui which slot of KeysDown stands for each of its keys; FeedInput sets
    // the same slots.
    io.KeyMap[ImGuiKey_Backspace] = kBackspace;
    io.KeyMap[ImGuiKey_Enter] = kEnter;
    io.KeyMap[ImGuiKey_Escape] = kEscape;
    ImGui::StyleColorsDark();
    // The game shows through only faintly: the panel's text must stay readable over a bright screen.
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 0.97F;
    hooks_.push_back(FrameHooks::Add(FrameStage::DispatchInput, [this] { RunPending(); }));
    detail::Interface().input.interceptor = [this](const InputEvent& event) { return Take(event); };
    detail::SetCanvasOverlay(this);
  }
  ~PanelWindow() override {
    // The overlay is detached first, so that no paint can reach a window that is being torn down.
    detail::SetCanvasOverlay(nullptr);
    ImGui::SetCurrentContext(context_);
    // The renderer backend keeps its data in the context, so it has to shut down while the context
    // still exists and is current.
    if (renderer_ != nullptr) {
      ImGui_ImplSDLRenderer_Shutdown();
    }
    ImGui::DestroyContext(context_);
  }
  PanelWindow(const PanelWindow&) = delete;
  PanelWindow& operator=(const PanelWindow&) = delete;

  // The order matters: the backend and font must be ready, and size, time and input filled in,
  // before NewFrame reads them. Render then closes the frame and yields the draw data.
  void Paint(SDL_Renderer* renderer, int width, int height) override {
    if (!DebugPanel::IsTriggerEnabled() && !DebugPanel::IsVisible()) {
      return;
    }
    ImGui::SetCurrentContext(context_);
    Prepare(renderer, height);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // Dear ImGui requires a positive time step after its first frame, so a step of zero is raised
    // to a millisecond.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1.0F / 1000.0F);
    FeedInput(io);
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    if (DebugPanel::IsVisible()) {
      DrawPanel(io);
    } else {
      DrawTrigger();
    }
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  }

  void RendererLost(SDL_Renderer* renderer) override {
    // The loss of some other renderer is ignored. Clearing the pointer makes the next Prepare set
    // the backend up again.
    if (renderer == renderer_) {
      ImGui::SetCurrentContext(context_);
      ImGui_ImplSDLRenderer_Shutdown();
      renderer_ = nullptr;
    }
  }

 private:
  static constexpr int kBackspace = 1;
  static constexpr int kEnter = 2;
  static constexpr int kEscape = 3;

  // The first frame on a renderer sets the backend up; the font follows the surface's height once.
  void Prepare(SDL_Renderer* renderer, int height) {
    // A change of renderer needs a new backend, since its textures belong to the renderer they
    // were made on.
    if (renderer_ != renderer) {
      if (renderer_ != nullptr) {
        ImGui_ImplSDLRenderer_Shutdown();
      }
      ImGui_ImplSDLRenderer_Init(renderer);
      renderer_ = renderer;
    }
    // A height of zero marks the font as not yet loaded. A surface 1080 pixels high gives 22.5;
    // one 480 high would give 10 and is raised to 14.
    if (fontHeight_ == 0) {
      ImGuiIO& io = ImGui::GetIO();
      fontHeight_ = std::max(14.0F, static_cast<float>(height) / 48.0F);
      if (io.Fonts->AddFontFromFileTTF(detail::Fonts::RegularFile(), fontHeight_, nullptr,
                                       io.Fonts->GetGlyphRangesCyrillic()) == nullptr) {
        io.Fonts->AddFontDefault();
      }
      // Dear ImGui's default sizes suit a 13-pixel font, so 22.5 scales them by about 1.73. The
      // call multiplies the current sizes in place, so running it twice would enlarge them twice.
      ImGui::GetStyle().ScaleAllSizes(fontHeight_ / 13.0F);
    }
  }

  // The canvas counts y upwards and Dear ImGui downwards, hence the subtraction. With a scale of 2
  // and an area 1000 high, canvas (50, 250) becomes (100, 500).
  static ImVec2 ToPixels(Vector2 canvas) {
    const float scale = Screen::ScaleFactor();
    return {canvas.x * scale, static_cast<float>(Screen::CanvasArea().height) - canvas.y * scale};
  }

  bool InTrigger(Vector2 canvas) const {
    const Rect area = DebugPanelView::TriggerArea();
    return canvas.x >= area.x && canvas.x <= area.x + area.width && canvas.y >= area.y &&
           canvas.y <= area.y + area.height;
  }

  // While open every pointer, key and text goes to the panel; while closed only a press on the trigger.
  bool Take(const InputEvent& event) {
    // Closed, a press on the trigger and the release that follows are both taken, so the game sees
    // neither half. The release opens the panel wherever it happens; other events pass through.
    if (!DebugPanel::IsVisible()) {
      if (event.type == InputEventType::PointerDown && DebugPanel::IsTriggerEnabled() &&
          InTrigger(event.position)) {
        triggerPressed_ = true;
        return true;
      }
      if (event.type == InputEventType::PointerUp && triggerPressed_) {
        triggerPressed_ = false;
        // Opening waits for RunPending, as do the effects of the panel's own widgets.
        pending_.emplace_back([] { DebugPanel::Show(); });
        return true;
      }
      return false;
    }
    switch (event.type) {
      case InputEventType::PointerDown:
      case InputEventType::PointerUp:
        pointer_.push_back({true, event.type == InputEventType::PointerDown, ToPixels(event.position)});
        break;
      case InputEventType::PointerMove:
        pointer_.push_back({false, false, ToPixels(event.position)});
        break;
      case InputEventType::Scroll:
        // Scroll events add up until the next painted frame uses the sum.
        wheel_ += event.scroll.y;
        break;
      case InputEventType::Text:
        typed_ += ValidUtf8(event.text);
        break;
      case InputEventType::KeyDown:
        keys_.push_back(event.key == KeyCode::Backspace ? kBackspace
                        : event.key == KeyCode::Return  ? kEnter
                                                        : kEscape);
        break;
      default:
        break;
    }
    // Queued input is consumed only by Paint, so a new frame has to be requested for it to take
    // effect.
    Presenter::Redraw();
    return true;
  }

  // A press and its release reach the panel in two frames, as a finger would.
  void FeedInput(ImGuiIO& io) {
    // Slots are released at the start of each frame, so a key counts as down for the one frame
    // that takes it from the queue.
    std::fill(std::begin(io.KeysDown), std::end(io.KeysDown), false);
    // Moves are skipped through to the latest position, but the loop stops after a button change.
    // A queue of move, down, up gives the move and the press in one frame and the release in the
    // next; taken together, the press would be lost.
    while (!pointer_.empty()) {
      const PointerStep step = pointer_.front();
      pointer_.pop_front();
      io.MousePos = step.position;
      if (step.hasButton) {
        io.MouseDown[0] = step.down;
        break;
      }
    }
    io.MouseWheel = wheel_;
    wheel_ = 0;
    if (!typed_.empty()) {
      io.AddInputCharactersUTF8(typed_.c_str());
      typed_.clear();
    }
    if (!keys_.empty()) {
      io.KeysDown[keys_.front()] = true;
      keys_.pop_front();
    }
  }

  void DrawTrigger() {
    const ImVec2 side(kTriggerSide * Screen::ScaleFactor(), kTriggerSide * Screen::ScaleFactor());
    // The window position is its top-left corner measured from the top. With a scale of 2 and a
    // display 1600 high, y is 1600 - 200 - 400 = 1000, which matches the square TriggerArea gives
    // from the bottom.
    ImGui::SetNextWindowPos(
        ImVec2(0, ImGui::GetIO().DisplaySize.y - side.y - kTriggerLift * Screen::ScaleFactor()));
    ImGui::SetNextWindowSize(side);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2, 2));
    // The window takes no input of its own, because Take does the hit test for the trigger.
    ImGui::Begin("##trigger", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoInputs);
    const int errors = DebugPanel::ErrorCount();
    ImGui::TextUnformatted("DBG");
    if (errors > 0) {
      ImGui::TextColored(ImVec4(1, 0.3F, 0.3F, 1), "%d", errors);
    }
    ImGui::End();
    ImGui::PopStyleVar();
  }

  void DrawPanel(const ImGuiIO& io) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Debug Panel", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
    if (ImGui::Button("Close") || ImGui::IsKeyPressed(kEscape)) {
      pending_.emplace_back([] { DebugPanel::Hide(); });
    }
    // Categories in order of first appearance, each with its members in declaration order.
    std::vector<std::string> categories;
    // The map gathers members of the same category from different containers under one header. It
    // sorts its keys, so the vector beside it keeps the order.
    std::map<std::string, std::vector<std::pair<DebugOptions*, std::size_t>>> members;
    for (DebugOptions* options : DebugPanel::Options()) {
      for (std::size_t i = 0; i < options->Members().size(); ++i) {
        const std::string& category = options->Members()[i].category;
        // This test must come before the indexing below, which creates the entry.
        if (!members.contains(category)) {
          categories.push_back(category);
        }
        members[category].emplace_back(options, i);
      }
    }
    for (const std::string& category : categories) {
      if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
        continue;
      }
      for (const auto& [options, index] : members[category]) {
        DrawMember(*options, index);
      }
    }
    ImGui::End();
  }

  void DrawMember(DebugOptions& options, std::size_t index) {
    const DebugMember& member = options.Members()[index];
    const std::string label = member.Label();
    // The member's address is the widget scope, so members with equal labels or names in different
    // containers stay separate widgets.
    ImGui::PushID(&member);
    if (member.kind == DebugMemberKind::Action) {
      if (ImGui::Button(label.c_str(), ImVec2(-1, 0))) {
        DebugOptions* target = &options;
        // The name is copied because the closure runs after this call has returned.
        const std::string name = member.name;
        pending_.emplace_back([target, name] { DebugPanel::Press(*target, name); });
      }
    } else if (member.kind == DebugMemberKind::ReadOnly) {
      const std::string value = ValidUtf8(DebugPanel::ShownValue(options, member.name));
      // Labels and values go through "%s" so that a percent sign in them is not read as a format.
      ImGui::TextDisabled("%s", label.c_str());
      ImGui::TextWrapped("%s", value.c_str());
    } else {
      Field& field = fields_[&member];
      std::array<char, kFieldBytes>& buffer = field.buffer;
      // The shown value is copied in anew each frame except while the user types, when it would
      // overwrite the typing.
      if (!field.editing) {
        const std::string shown = DebugPanel::ShownValue(options, member.name);
        // One byte is kept for the closing zero, so a shown value of 300 bytes is cut to 255.
        const std::size_t length = std::min(shown.size(), buffer.size() - 1);
        std::copy_n(shown.begin(), length, buffer.begin());
        buffer[length] = '\0';
      }
      ImGui::TextDisabled("%s", label.c_str());
      ImGui::SetNextItemWidth(-1);
      // The flags only filter which characters can be typed; whether the whole text is acceptable
      // is decided by Write.
      const ImGuiInputTextFlags flags =
          member.kind == DebugMemberKind::Integer ? ImGuiInputTextFlags_CharsDecimal
          : member.kind == DebugMemberKind::Real  ? ImGuiInputTextFlags_CharsScientific
                                                  : ImGuiInputTextFlags_None;
      ImGui::InputText(("##" + member.name).c_str(), buffer.data(), buffer.size(), flags);
      field.editing = ImGui::IsItemActive();
      // True in the one frame where the field loses focus after a change, so a value is written
      // once and not at each keystroke. The buffer still holds the typed text here; from the next
      // frame it is filled from the shown value again, so refused text disappears.
      if (ImGui::IsItemDeactivatedAfterEdit()) {
        DebugOptions* target = &options;
        const std::string name = member.name;
        const std::string text(buffer.data());
        pending_.emplace_back([target, name, text] { DebugPanel::Write(*target, name, text); });
      }
    }
    ImGui::PopID();
  }

  // The panel's effects run in the frame's input stage, not while the frame is drawn.
  void RunPending() {
    while (!pending_.empty()) {
      // The action leaves the queue before it runs, so it may queue further ones, which this same
      // loop then runs.
      const std::function<void()> action = std::move(pending_.front());
      pending_.pop_front();
      action();
    }
    // Open, the panel is drawn every frame (hover and scrolling); closed, only a change of what it showed.
    if (DebugPanel::IsVisible() || shownVisible_ || DebugPanel::ErrorCount() != shownErrors_ ||
        DebugPanel::IsTriggerEnabled() != shownTrigger_) {
      shownVisible_ = DebugPanel::IsVisible();
      shownErrors_ = DebugPanel::ErrorCount();
      shownTrigger_ = DebugPanel::IsTriggerEnabled();
      Presenter::Redraw();
    }
  }

  ImGuiContext* context_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  float fontHeight_ = 0;
  // The frame hook lasts as long as its token is held here.
  std::vector<Subscription> hooks_;
  std::deque<PointerStep> pointer_;
  float wheel_ = 0;
  std::string typed_;
  std::deque<int> keys_;
  bool triggerPressed_ = false;
  std::deque<std::function<void()>> pending_;
  // A field's text as typed; refreshed from the shown value while it is not being edited.
  struct Field {
    std::array<char, kFieldBytes> buffer{};
    bool editing = false;
  };
  std::map<const DebugMember*, Field> fields_;
  bool shownVisible_ = false;
  int shownErrors_ = 0;
  bool shownTrigger_ = false;
};

struct PanelWindowState {
  PanelWindow window;
};

}  // namespace

void DebugPanelView::Install() {
  // Asking for the state is enough: the window's constructor hooks itself into the frame, the
  // input and the canvas.
  Process::Current().State<PanelWindowState>();
}

Rect DebugPanelView::TriggerArea() {
  return {0, kTriggerLift, kTriggerSide, kTriggerSide};
}

}  // namespace engine
