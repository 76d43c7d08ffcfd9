// The registered attribution event names of this run.
#include "Analytics/AppsFlyerEvents.h"

#include "Analytics/InvariantText.h"
#include "engine/Process.h"

namespace {

struct AppsFlyerEventsStatics {
  AppsFlyerEvents::NameSet names;
};

AppsFlyerEvents::NameSet& Names() {
  return engine::Process::Current().State<AppsFlyerEventsStatics>().names;
}

}  // namespace

void AppsFlyerEvents::Register(std::string_view eventName) {
  if (InvariantText::IsBlank(eventName)) {
    return;
  }
  // The set ignores case, so a name that differs only in case from a registered one is dropped and
  // the first spelling stays.
  Names().emplace(eventName);
}

void AppsFlyerEvents::RegisterRange(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Going through Register applies the blank check to each name, so one blank entry does not
    // stop the rest.
    Register(name);
  }
}

const AppsFlyerEvents::NameSet& AppsFlyerEvents::All() {
  return Names();
}
