// The SDL input backend over SDL's dummy video driver: window events become input, pixels become canvas
// space.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL.h>

#include "InterfaceFixture.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Screen.h"
#include "engine/SdlInput.h"
#include "engine/SdlPresenter.h"

namespace engine {
namespace {

using testing::InterfaceFixture;

// Puts synthetic events into SDL's own queue and checks what the engine reports after a step. The
// fixture opens a window on the dummy driver and installs the SDL presenter and input backend, so
// events take the same path as real ones: queue, backend, then Input, Application, Screen or a
// button. A step has to follow the pushes, since pushing alone only queues them.
void PushButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

// The two data values matter for a size change, where they carry the width and height; other
// events leave them at 0.
void PushWindow(Uint8 what, int data1 = 0, int data2 = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.data1 = data1;
  event.window.data2 = data2;
  SDL_PushEvent(&event);
}

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the window is opened, because SDL reads the variable when its video part
    // starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    presenter_ = SdlPresenter::OpenWindow("test", 540, 960);
    ASSERT_NE(presenter_, nullptr);
    Presenter::Use(presenter_);
    Input::UseBackend(std::make_shared<SdlInput>());
    // Opening the window can queue events of its own; dropping them leaves a test with only what
    // it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  InterfaceFixture ui;
  std::shared_ptr<SdlPresenter> presenter_;
};

TEST_F(SdlInputTest, AMouseClickInWindowPixelsClicksTheButtonThere) {
  Button& button = Widgets::CreateButton(ui.Root(), "Play", "Play");
  button.rectTransform().Place({0, 0}, {200, 1600}, {200, 100});
  int clicks = 0;
  button.OnClick().Subscribe(button, [&clicks] { ++clicks; });

  // Canvas (300, 1650) is pixel (150, 960 − 825) on the half-size window.
  PushButton(SDL_MOUSEBUTTONDOWN, 150, 135);
  PushButton(SDL_MOUSEBUTTONUP, 150, 135);
  // Press and release are both taken in this one step and still make exactly one click.
  ui.scenario.Step();

  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Input::PointerPosition(), (Vector2{300, 1650}));
  EXPECT_TRUE(Input::MousePresent());
}

TEST_F(SdlInputTest, WindowEventsPauseFocusResizeAndQuit) {
  PushWindow(SDL_WINDOWEVENT_MINIMIZED);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 1200);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  ui.scenario.Step();
  // These three answers are copied before the next step, which may change them; the key press in
  // particular belongs to a single frame.
  const bool paused = Application::IsPaused();
  const bool focused = Application::IsFocused();
  const bool back = Input::GetKeyDown(KeyCode::Escape);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  ui.scenario.Step();

  EXPECT_TRUE(paused);
  EXPECT_FALSE(focused);
  EXPECT_TRUE(back);
  EXPECT_EQ(Screen::Width(), 600);
  // The window was opened 540 wide, so 600 shows that the presenter followed the event too.
  EXPECT_EQ(presenter_->Width(), 600);
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace engine
