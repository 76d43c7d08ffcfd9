// The no-connection notice, its template and its report.
#include "shell/Dialogs/NoConnectionPopup.h"

#include "Analytics/AnalyticsEvents.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "shell/Dialogs/PopupLayout.h"

namespace {

// Shows a fixed notice that there is no connection and reports it to analytics. Show registers the
// template when needed, creates the popup, remembers it in the process state and then sends the
// caller's context; OK hides the notice.
struct NoConnectionStatics {
  engine::Handle<NoConnectionPopup> instance;
};

}  // namespace

void NoConnectionPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    PopupLayout::Panel panel =
        PopupLayout::CreatePanel(root, 760, "no_connection_popup_title", "no_connection_popup_message");
    auto& popup = root.AddComponent<NoConnectionPopup>();
    PopupLayout::AddButton(panel.panel, "Ok", "OK", 0).OnClick().Subscribe(popup, [&popup] {
      popup.OnCloseClick();
    });
  });
}

void NoConnectionPopup::Show(std::string_view analyticsMessage) {
  Register();
  NoConnectionPopup* popup = ShowInternal<NoConnectionPopup>(kName);
  if (popup == nullptr) {
    return;
  }
  engine::Process::Current().State<NoConnectionStatics>().instance = popup;
  // Comes after the null check, so a notice that could not be made is not reported. Each
  // successful Show sends one event, even if an earlier notice is still open.
  AnalyticsEvents::SendNoInternetConnectionAnalytics(analyticsMessage);
}

NoConnectionPopup* NoConnectionPopup::Instance() {
  return engine::Process::Current().State<NoConnectionStatics>().instance.Get();
}
