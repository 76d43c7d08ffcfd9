// The debug window's interface.
#include "debug/DebugWindows/DebugWindow.h"

#include <string>

#include "debug/CopyToClipboard.h"
#include "debug/DebugPanelAccessController.h"
#include "debug/DebugWindows/DebugWindowController.h"
#include "debug/DebugWindows/DebugWindowSwitchButton.h"
#include "debug/DebugWindows/LogMessageHolder.h"
#include "debug/DebugWindows/SDKDebugMenuPagesManager.h"
#include "debug/DebugWindows/UILoggerManger.h"
#include "debug/FirebaseNotificationsTest.h"
#include "engine/Palette.h"
#include "engine/Widgets.h"

namespace DebugWindows {
namespace {

using engine::Widgets;

// Almost opaque, so log text stays readable over the game screen behind it.
constexpr engine::Color kBackdrop{0.06F, 0.07F, 0.12F, 0.96F};
constexpr engine::Color kRow{0.14F, 0.16F, 0.24F, 1};

// The common text style of the window; callers change only the alignment.
engine::TextStyle Small(engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
  engine::TextStyle style;
  style.fontSize = 30;
  style.bold = false;
  style.alignment = alignment;
  return style;
}

engine::Button& SmallButton(engine::GameObject& parent, const char* name, std::string label) {
  engine::ButtonStyle style;
  style.label = Small(engine::TextAnchor::MiddleCenter);
  return Widgets::CreateButton(parent, name, std::move(label), style);
}

// Builds one log row and serves as the viewer's logPrefab: a function takes the place of a prefab.
// The label starts empty, and the row component gets a handle to it.
LogMessageHolder& MakeRow(engine::GameObject& parent) {
  engine::ButtonStyle style;
  style.sprite = "tile";
  style.color = kRow;
  style.label = Small();
  engine::Button& button = Widgets::CreateButton(parent, "Log Row", "", style);
  engine::RectTransform::Of(button.gameObject()).SetSize({1000, 64});
  LogMessageHolder& row = button.gameObject().AddComponent<LogMessageHolder>();
  row._logTextField =
      engine::Handle<engine::Text>(button.gameObject().GetComponentInChildren<engine::Text>(true));
  // The row component sits on the button's own object, so the reference captured here belongs to
  // the same object as the button that calls it.
  button.OnClick().Subscribe(row, [&row] { row.OnClickMessage(); });
  return row;
}

// The page manager's button factory, handed over as debugWindowButton. The label is left blank,
// and the component's currentButton handle gives access to the button.
engine::GameObject& MakeSwitchButton(engine::GameObject& parent) {
  engine::Button& button = SmallButton(parent, "Page Button", "");
  engine::RectTransform::Of(button.gameObject()).SetSize({200, 70});
  button.gameObject().AddComponent<DebugWindowSwitchButton>().currentButton =
      engine::Handle<engine::Button>(button);
  return button.gameObject();
}

// Builds the row for a test push: three inputs and a send button, each stored in a handle of the
// FirebaseNotificationsTest component. That component is added first because the loop writes
// through pointers to its fields.
void AddPushTestFields(engine::GameObject& menu) {
  engine::RectTransform& panel = Widgets::CreateElement(menu, "Push Test");
  panel.Place({0.5F, 0}, {0, 130}, {1000, 130});
  FirebaseNotificationsTest& fields = panel.gameObject().AddComponent<FirebaseNotificationsTest>();
  fields._testUIPanel = engine::Handle<engine::GameObject>(panel.gameObject());
  // The two arrays run in parallel and the loop's 3 is their length, so a new field needs all of
  // them changed. Each placeholder also serves as the input's object name.
  const char* placeholders[] = {"title", "body", "data"};
  engine::Handle<engine::InputField>* inputs[] = {&fields._notificationTitle, &fields._notificationBody,
                                                  &fields._notificationData};
  for (int i = 0; i < 3; ++i) {
    engine::InputField& input =
        Widgets::CreateInputField(panel.gameObject(), placeholders[i], placeholders[i]);
    // A step of 240 for a width of 220 leaves gaps of 20: the inputs start at 20, 260 and 500.
    engine::RectTransform::Of(input.gameObject()).Place({0, 0.5F}, {20 + 240.0F * i, 0}, {220, 100});
    *inputs[i] = engine::Handle<engine::InputField>(input);
  }
  engine::Button& send = SmallButton(panel.gameObject(), "Send Push", "Send push");
  engine::RectTransform::Of(send.gameObject()).Place({1, 0.5F}, {-20, 0}, {220, 100});
  fields._sendPushMessage = engine::Handle<engine::Button>(send);
}

}  // namespace

// Builds the whole window in code and wires it by handles. The controller, page manager and log
// viewer go on the root and not on the menu, so hiding the menu does not deactivate them. Parents
// must exist before their children, and the controller before the buttons whose callbacks capture
// it.
engine::Canvas& DebugWindow::Build() {
  engine::Canvas& canvas = Widgets::CreateCanvas("Debug Window", SortingOrder);
  engine::GameObject& root = canvas.gameObject();
  DebugWindowController& controller = root.AddComponent<DebugWindowController>();

  engine::Button& opener = SmallButton(root, "Open Debug Window", "LOG");
  // The right edge above the bottom banner's strip, which the game's screens leave empty (the panel's trigger
  // has the left one).
  engine::RectTransform::Of(opener.gameObject()).Place({1, 0}, {-20, 200}, {140, 90});
  opener.OnClick().Subscribe(controller, [&controller] { controller.OpenDebugWindow(); });
  controller.openMenuObject = engine::Handle<engine::GameObject>(opener.gameObject());

  engine::Image& menu = Widgets::CreatePanel(root, "Debug Menu", kBackdrop, "tile");
  engine::RectTransform::Of(menu.gameObject()).Stretch();
  controller.mainMenu = engine::Handle<engine::GameObject>(menu.gameObject());
  engine::Button& close = SmallButton(menu.gameObject(), "Close", "Close");
  engine::RectTransform::Of(close.gameObject()).Place({1, 1}, {-20, -20}, {200, 90});
  close.OnClick().Subscribe(controller, [&controller] { controller.CloseDebugWindow(); });

  SDKDebugMenuPagesManager& pages = root.AddComponent<SDKDebugMenuPagesManager>();
  engine::RectTransform& switcher = Widgets::CreateElement(menu.gameObject(), "Window Switcher");
  switcher.Place({0, 1}, {20, -20}, {800, 90});
  pages.windowSwitcher = engine::Handle<engine::GameObject>(switcher.gameObject());
  engine::RectTransform& pageParent = Widgets::CreateElement(menu.gameObject(), "SDK Menu");
  pageParent.Place({0.5F, 1}, {0, -130}, {1000, 10});
  pages.sdkMenuParent = engine::Handle<engine::GameObject>(pageParent.gameObject());
  // Page buttons are made on demand by this function, so none exist when Build returns.
  pages.debugWindowButton = MakeSwitchButton;

  UILoggerManger& viewer = root.AddComponent<UILoggerManger>();
  engine::ScrollRect& list = Widgets::CreateScrollView(menu.gameObject(), "Log List", 6);
  engine::RectTransform::Of(list.gameObject()).Place({0.5F, 1}, {0, -130}, {1040, 1100});
  // Rows go under the scroll view's content and not the view itself; otherwise they would not move
  // with the scrolling.
  viewer.logMessageParent = engine::Handle<engine::GameObject>(list.Content()->gameObject());
  viewer.logPrefab = MakeRow;
  // A trace is longer than its box: it scrolls, clipped, instead of running over the buttons below.
  engine::ScrollRect& traceView = Widgets::CreateScrollView(menu.gameObject(), "Log Place View", 0);
  engine::RectTransform::Of(traceView.gameObject()).Place({0.5F, 0}, {0, 450}, {1000, 220});
  engine::Text& trace = Widgets::CreateText(traceView.Content()->gameObject(), "Log Place", "",
                                            Small(engine::TextAnchor::UpperLeft));
  viewer.logPlace = engine::Handle<engine::Text>(trace);

  engine::Button& share = SmallButton(menu.gameObject(), "Share Log", "Share log");
  // Heights from the bottom edge: push fields 130 to 260, copy status 280 to 330, this button and
  // the copy button 340 to 430, trace box from 450. A taller element needs those above it moved
  // up.
  engine::RectTransform::Of(share.gameObject()).Place({0, 0}, {20, 340}, {260, 90});
  share.OnClick().Subscribe(viewer, [&viewer] { viewer.ShareLog(); });

  // The access controller is asked once, here, so it must exist before Build for the button to
  // show its id. Without one the label stays "unknown".
  const DebugPanelAccessController* gate = DebugPanelAccessController::Instance();
  engine::Button& copy = SmallButton(menu.gameObject(), "Copy Device Id",
                                     gate != nullptr ? gate->GetLogAdvertisingId() : std::string("unknown"));
  engine::RectTransform::Of(copy.gameObject()).Place({1, 0}, {-20, 340}, {720, 90});
  engine::Text& status =
      Widgets::CreateText(menu.gameObject(), "Copy Status", "", Small(engine::TextAnchor::MiddleRight));
  engine::RectTransform::Of(status.gameObject()).Place({1, 0}, {-20, 280}, {720, 50});
  // The copier sits on the button and gets three handles: the button, its label and the separate
  // status text, which starts empty.
  CopyToClipboard& copier = copy.gameObject().AddComponent<CopyToClipboard>();
  copier._button = engine::Handle<engine::Button>(copy);
  copier._buttonText =
      engine::Handle<engine::Text>(copy.gameObject().GetComponentInChildren<engine::Text>(true));
  copier._infoText = engine::Handle<engine::Text>(status);

  AddPushTestFields(menu.gameObject());
  // Both the menu and its opener start hidden. The controller holds handles to both, so they can
  // be shown later without searching for them.
  menu.gameObject().SetActive(false);
  opener.gameObject().SetActive(false);
  return canvas;
}

}  // namespace DebugWindows
