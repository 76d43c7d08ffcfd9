// The debug panel's containers, labels, shown values, trigger and error count.
#include "engine/DebugPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/LogMessages.h"
#include "engine/Process.h"
#include "engine/Subscription.h"

namespace engine {
namespace {

// Debug containers are registered with a token that tells whether they still live, and their
// members are pressed, written and read by name. A container's entry has one text slot per member,
// filled on first request and renewed by a write or PropertyChanged; Show empties the slots again.
// Setting the trigger on counts errors from the log until it is set off, and Show zeroes the
// count. The driver takes a bare name, finds the first live container with it and goes through the
// same panel calls.
struct Registered {
  DebugOptions* options = nullptr;
  // Entries of destroyed containers stay in the list, so this is checked before `options` is
  // followed.
  std::weak_ptr<const bool> alive;
  std::vector<std::optional<std::string>> shown;  // per member; none until first shown
};

struct DebugPanelState {
  std::vector<Registered> registered;
  bool trigger = false;
  bool visible = false;
  int errors = 0;
  Subscription logLines;
};

// The state belongs to the current process object, so another process starts with no containers
// and no errors.
DebugPanelState& State() {
  return Process::Current().State<DebugPanelState>();
}

// The cast matters for bytes above 127: where char is signed they are negative, which std::isupper
// does not accept.
bool IsUpper(char c) {
  return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsLowerOrDigit(char c) {
  return std::islower(static_cast<unsigned char>(c)) != 0 || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The address alone is not enough, since a new container may be built where a dead one stood. The
// pointer leads into the vector and is lost when a container is added.
Registered* Find(const DebugOptions& options) {
  for (Registered& entry : State().registered) {
    if (entry.options == &options && !entry.alive.expired()) {
      return &entry;
    }
  }
  return nullptr;
}

// With two members of one name the first is found, so the later one can't be reached by name.
std::optional<std::size_t> IndexOf(const DebugOptions& options, std::string_view name) {
  const std::vector<DebugMember>& members = options.Members();
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == name) {
      return i;
    }
  }
  return std::nullopt;
}

// The values are read when first shown: a container is registered at start-up, before what its fields read
// is ready.
void Forget(Registered& entry) {
  // Slots are counted here. With 3 members at registration, a fourth added later has index 3 and
  // no slot, so it shows as empty until Show counts again.
  entry.shown.assign(entry.options->Members().size(), std::nullopt);
}

// The container holding a member of that name, first in order of adding.
std::pair<DebugOptions*, const DebugMember*> FindMember(std::string_view name) {
  for (DebugOptions* options : DebugPanel::Options()) {
    if (std::optional<std::size_t> index = IndexOf(*options, name)) {
      return {options, &options->Members()[*index]};
    }
  }
  return {nullptr, nullptr};
}

// The whole text must be one number: " +12 " gives 12, while "12a", an empty text or a value too
// large for the type gives none.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  // std::from_chars reads a minus sign but not a plus.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// std::to_chars without a precision writes the shortest text that reads back as the same float, so
// 0.1F becomes "0.1".
std::string RealText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// A space goes before a capital that follows a small letter or digit, and before the last capital
// of a run when a small letter comes next: "MaxHPValue2" becomes "Max HP Value2", and "Level2Boss"
// becomes "Level2 Boss".
std::string SplitMemberName(std::string_view name) {
  std::string label;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (i > 0 && IsUpper(c)) {
      const bool afterSmall = IsLowerOrDigit(name[i - 1]);
      const bool endsRun = IsUpper(name[i - 1]) && i + 1 < name.size() &&
                           std::islower(static_cast<unsigned char>(name[i + 1])) != 0;
      if (afterSmall || endsRun) {
        label += ' ';
      }
    }
    label += c;
  }
  return label;
}

std::string DebugMember::Label() const {
  return displayName.empty() ? SplitMemberName(name) : displayName;
}

DebugOptions::DebugOptions() : alive_(std::make_shared<const bool>(true)) {}

void DebugOptions::AddAction(std::string category, std::string name, std::function<void()> press,
                             std::string displayName) {
  // With neither `read` nor `write` set, an action shows an empty value and refuses a written
  // text.
  DebugMember member;
  member.category = std::move(category);
  member.name = std::move(name);
  member.displayName = std::move(displayName);
  member.press = std::move(press);
  members_.push_back(std::move(member));
}

void DebugOptions::AddInteger(std::string category, std::string name, std::function<int()> get,
                              std::function<void(int)> set) {
  DebugMember member{std::move(category), std::move(name), {}, DebugMemberKind::Integer, {}, {}, {}};
  member.read = [get] { return std::to_string(get()); };
  // A text that is no integer returns false without calling the setter, so the value stays as it
  // was.
  member.write = [set = std::move(set)](std::string_view text) {
    const std::optional<int> value = ParseNumber<int>(text);
    if (value) {
      set(*value);
    }
    return value.has_value();
  };
  members_.push_back(std::move(member));
}

void DebugOptions::AddReal(std::string category, std::string name, std::function<float()> get,
                           std::function<void(float)> set) {
  DebugMember member{std::move(category), std::move(name), {}, DebugMemberKind::Real, {}, {}, {}};
  member.read = [get] { return RealText(get()); };
  member.write = [set = std::move(set)](std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    if (value) {
      set(*value);
    }
    return value.has_value();
  };
  members_.push_back(std::move(member));
}

void DebugOptions::AddText(std::string category, std::string name, std::function<std::string()> get,
                           std::function<void(std::string)> set) {
  DebugMember member{std::move(category), std::move(name), {}, DebugMemberKind::Text, {}, std::move(get), {}};
  // Any text is accepted, the empty one included.
  member.write = [set = std::move(set)](std::string_view text) {
    set(std::string(text));
    return true;
  };
  members_.push_back(std::move(member));
}

void DebugOptions::AddReadOnly(std::string category, std::string name, std::function<std::string()> get) {
  // The last field, `write`, is left empty, which is what makes DebugPanel::Write refuse the
  // member.
  members_.push_back(
      {std::move(category), std::move(name), {}, DebugMemberKind::ReadOnly, {}, std::move(get), {}});
}

void DebugOptions::PropertyChanged(std::string_view name) {
  DebugPanel::Refresh(*this, name);
}

void DebugPanel::AddOptions(DebugOptions& options) {
  // Adding a live container again changes nothing; a second entry would list it twice in Options.
  if (Find(options) != nullptr) {
    return;
  }
  Registered entry{&options, options.Alive(), {}};
  Forget(entry);
  State().registered.push_back(std::move(entry));
}

std::vector<DebugOptions*> DebugPanel::Options() {
  // A fresh list, so a container added while a caller loops over it does not disturb that loop.
  std::vector<DebugOptions*> live;
  for (const Registered& entry : State().registered) {
    if (!entry.alive.expired()) {
      live.push_back(entry.options);
    }
  }
  return live;
}

void DebugPanel::SetTriggerEnabled(bool enabled) {
  DebugPanelState& state = State();
  state.trigger = enabled;
  if (!enabled) {
    state.logLines.Unsubscribe();
    return;
  }
  // Enabling twice must not subscribe twice, or each error would count double. Switching off keeps
  // the count reached so far.
  if (!state.logLines.Active()) {
    state.logLines = LogMessages::Received().Subscribe(
        [](const std::string&, const std::optional<std::string>&, LogType type) {
          if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
            ++State().errors;
          }
        });
  }
}

bool DebugPanel::IsTriggerEnabled() {
  return State().trigger;
}

int DebugPanel::ErrorCount() {
  return State().errors;
}

void DebugPanel::Show() {
  DebugPanelState& state = State();
  state.visible = true;
  // Opening the panel marks the errors as seen, and the emptied slots below make each value be
  // read afresh when next asked for.
  state.errors = 0;
  for (Registered& entry : state.registered) {
    if (!entry.alive.expired()) {
      Forget(entry);
    }
  }
}

void DebugPanel::Hide() {
  State().visible = false;
}

bool DebugPanel::IsVisible() {
  return State().visible;
}

std::string DebugPanel::ShownValue(const DebugOptions& options, std::string_view name) {
  Registered* entry = Find(options);
  const std::optional<std::size_t> index = IndexOf(options, name);
  if (entry == nullptr || !index || *index >= entry->shown.size()) {
    return {};
  }
  // Only the first request reads the member; later ones return the kept text even if the value has
  // changed since. A member without `read` keeps its slot empty and gives an empty text.
  if (!entry->shown[*index]) {
    Refresh(options, name);
  }
  return entry->shown[*index].value_or(std::string());
}

void DebugPanel::Press(DebugOptions& options, std::string_view name) {
  const std::optional<std::size_t> index = IndexOf(options, name);
  if (index && options.Members()[*index].press) {
    // A copy: the action may change the container's members.
    const std::function<void()> press = options.Members()[*index].press;
    press();
  }
}

bool DebugPanel::Write(DebugOptions& options, std::string_view name, std::string_view text) {
  const std::optional<std::size_t> index = IndexOf(options, name);
  if (!index || !options.Members()[*index].write) {
    return false;
  }
  const bool written = options.Members()[*index].write(text);
  // Read back even after a refused text, so the panel shows what the member holds: if a setter
  // limits 150 to 100, "100" is shown.
  Refresh(options, name);
  return written;
}

void DebugPanel::Refresh(const DebugOptions& options, std::string_view name) {
  Registered* entry = Find(options);
  const std::optional<std::size_t> index = IndexOf(options, name);
  if (entry == nullptr || !index || *index >= entry->shown.size()) {
    return;
  }
  const DebugMember& member = options.Members()[*index];
  if (member.read) {
    entry->shown[*index] = member.read();
  }
}

bool DebugPanelDriver::Press(std::string_view name) {
  // Only the first container with the name counts: if its member can't be pressed the answer is
  // false, even when a later container has one that can.
  auto [options, member] = FindMember(name);
  if (member == nullptr || !member->press) {
    return false;
  }
  DebugPanel::Press(*options, name);
  return true;
}

bool DebugPanelDriver::Set(std::string_view name, std::string_view text) {
  auto [options, member] = FindMember(name);
  // False covers an unknown name, a member that can't be written and a text that was refused.
  return member != nullptr && member->write && DebugPanel::Write(*options, name, text);
}

std::string DebugPanelDriver::Read(std::string_view name) {
  auto [options, member] = FindMember(name);
  // An unknown name and a member without a value both give an empty text, so the result can't tell
  // them apart.
  return options == nullptr ? std::string() : DebugPanel::ShownValue(*options, name);
}

}  // namespace engine
