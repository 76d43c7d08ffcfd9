// The debug options panel: the categorised actions and fields of registered option containers, opened by a
// corner trigger over the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DebugMemberKind { Action, Integer, Real, Text, ReadOnly };

struct DebugMember {
  std::string category;
  std::string name;
  std::string displayName;  // empty: the name split into words
  DebugMemberKind kind = DebugMemberKind::Action;
  std::function<void()> press;                  // actions
  std::function<std::string()> read;            // fields
  std::function<bool(std::string_view)> write;  // editable fields: false when the text is refused
  std::string Label() const;
};

// The name split into words: before a capital that follows a small letter or a digit, and before the last
// capital of a run when a small letter follows it ("RCStatus" → "RC Status").
std::string SplitMemberName(std::string_view name);

// An options container: its members in declaration order, each shown under its category.
class DebugOptions {
 public:
  DebugOptions();
  virtual ~DebugOptions() = default;
  DebugOptions(const DebugOptions&) = delete;
  DebugOptions& operator=(const DebugOptions&) = delete;

  const std::vector<DebugMember>& Members() const { return members_; }
  // Set while the container exists, for the panel, which may outlive it.
  std::weak_ptr<const bool> Alive() const { return alive_; }

 protected:
  void AddAction(std::string category, std::string name, std::function<void()> press,
                 std::string displayName = {});
  void AddInteger(std::string category, std::string name, std::function<int()> get,
                  std::function<void(int)> set);
  void AddReal(std::string category, std::string name, std::function<float()> get,
               std::function<void(float)> set);
  void AddText(std::string category, std::string name, std::function<std::string()> get,
               std::function<void(std::string)> set);
  void AddReadOnly(std::string category, std::string name, std::function<std::string()> get);
  // The panel reads the member's shown value again.
  void PropertyChanged(std::string_view name);

 private:
  std::vector<DebugMember> members_;
  std::shared_ptr<const bool> alive_;
};

class DebugPanel {
 public:
  // Adds a container after those added before; adding one twice keeps the first place.
  static void AddOptions(DebugOptions& options);
  // The live containers in order of adding.
  static std::vector<DebugOptions*> Options();

  // The corner trigger and the error notifications, switched together.
  static void SetTriggerEnabled(bool enabled);
  static bool IsTriggerEnabled();
  // Error, assert and exception lines since the panel was last opened, counted while notifications are on.
  static int ErrorCount();

  static void Show();
  static void Hide();
  static bool IsVisible();

  // The value the panel shows for a field (read when the panel opens, when the field is written, and on
  // PropertyChanged); empty for an unknown member.
  static std::string ShownValue(const DebugOptions& options, std::string_view name);

  // The members' effects, as the panel's front end and the test driver cause them.
  static void Press(DebugOptions& options, std::string_view name);
  static bool Write(DebugOptions& options, std::string_view name, std::string_view text);

 private:
  friend class DebugOptions;
  static void Refresh(const DebugOptions& options, std::string_view name);
};

}  // namespace engine

namespace engine {

// Drives the panel as a tester would, by member name across every container (tests and scripted runs).
class DebugPanelDriver {
 public:
  // False when no container has the member or it is no action.
  static bool Press(std::string_view name);
  // False when there is no such editable field or the text is refused (the value stays).
  static bool Set(std::string_view name, std::string_view text);
  // The shown value of the field; empty when there is none.
  static std::string Read(std::string_view name);
};

}  // namespace engine
