// The dynamic-links stand-in: injected deliveries, recorded.
#include "services/FirebaseDynamicLinks.h"

#include "engine/Process.h"
#include "services/ServiceCallLog.h"

namespace services {
namespace {

// Delivers links by hand: the event lives in the current process's state, where subscribers and
// InjectLink reach the same object, and an injection invokes it directly with the given address.
struct LinksState {
  engine::Event<const std::string&> received;
};

}  // namespace

engine::Event<const std::string&>& FirebaseDynamicLinks::DynamicLinkReceived() {
  return engine::Process::Current().State<LinksState>().received;
}

void FirebaseDynamicLinks::InjectLink(const std::string& url) {
  // Recorded before the handlers run, so the delivery precedes in the log whatever they record.
  ServiceCallLog::Instance().Record("firebase_dynamic_links", "DynamicLinkReceived");
  DynamicLinkReceived().InvokeLoggingErrors(url);
}

}  // namespace services
