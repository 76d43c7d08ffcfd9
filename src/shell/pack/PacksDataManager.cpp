// The packs of the interface language.
#include "shell/pack/PacksDataManager.h"

#include <algorithm>

#include "Analytics/AndroidIosFirebaseAnalyticsManager.h"
#include "core/Console.h"
#include "core/UnreadableText.h"
#include "engine/Localization.h"
#include "engine/Process.h"
#include "engine/Settings.h"
#include "lang/Format.h"

namespace {

// Keeps a generated list of packs in memory, while solved counts and unlocks live in the settings
// as delimited strings under keys that end in the language code. InitPacks builds the list from
// those strings and then lets InitUnlockedPacks derive the locks, so it has to run before lookups
// in the list find anything. The keys follow the language at each call but the list does not, so a
// language change needs InitPacks again. Writers read the stored string, change one entry and
// write the whole string back; the overloads that take an id also update the listed pack.
struct PacksState {
  PacksDataManager instance;
  engine::Event<> onPackProgressChanged;
};

PacksState& State() {
  return engine::Process::Current().State<PacksState>();
}

std::string ProgressKey() {
  return "CURRENT_PACK_" + engine::Localization::CurrentLanguageCode();
}

std::string UnlockedKey() {
  return "UNLOCKED_PACKS_" + engine::Localization::CurrentLanguageCode();
}

// The pieces between separators, empty ones dropped.
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // The min turns "not found" into the end of the text, so the last piece is taken too and the
  // next start lies past the end, which stops the loop. "a$$b" gives "a" and "b". The separator
  // must not be empty, or start would never advance.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) {
      pieces.emplace_back(text.substr(start, end - start));
    }
    start = end + separator.size();
  }
  return pieces;
}

template <class T, class Text>
std::string Join(const std::vector<T>& items, std::string_view separator, Text text) {
  std::string joined;
  for (const T& item : items) {
    joined += joined.empty() ? "" : std::string(separator);
    joined += text(item);
  }
  return joined;
}

// The stored records with one record per id, the first of each, in stored order.
std::vector<PackProgress> DistinctProgress() {
  std::vector<PackProgress> records;
  for (PackProgress& record : PacksDataManager::GetPacksProgress()) {
    // One record per id rests on the equality of PackProgress, which SetPackProgress also uses to
    // find the record it changes.
    if (std::find(records.begin(), records.end(), record) == records.end()) {
      records.push_back(std::move(record));
    }
  }
  return records;
}

// The pack's stored record with its level number replaced, or a new record for it.
PackProgress WithLevelNumber(std::string_view id, int levelNumber) {
  for (PackProgress& record : DistinctProgress()) {
    if (record.Id() == id) {
      record.SetLevelNumber(levelNumber);
      return record;
    }
  }
  // The index comes from the list, so a pack that is not listed gets a record with index 0.
  return PackProgress(std::string(id), PacksDataManager::GetPackIndex(id), levelNumber);
}

// The pack numbered n (from 1) of the current language with its stored progress.
PackData ListedPack(int n, const std::vector<PackProgress>& progress) {
  // The id is the language code and the number padded to six digits: code "en" and n = 3 give
  // "en_000003". Stored records are matched by this text, so a change of the format would orphan
  // saved progress.
  PackData pack(lang::Format("{0}_{1:D6}", engine::Localization::CurrentLanguageCode(), n), PackType::Regular,
                PacksDataManager::LevelsAmountOfPack(n));
  auto stored = std::find_if(progress.begin(), progress.end(),
                             [&](const PackProgress& record) { return record.Id() == pack.Id(); });
  pack.SetCurrentLevel(stored == progress.end() ? 0 : stored->LevelNumber());
  return pack;
}

}  // namespace

PacksDataManager& PacksDataManager::Instance() {
  return State().instance;
}

engine::Event<>& PacksDataManager::OnPackProgressChanged() {
  return State().onPackProgressChanged;
}

int PacksDataManager::LevelsAmountOfPack(int packNumber) {
  // Packs 1 to 3 have 4 levels, pack 4 has 8, pack 5 has 12, and from pack 6 on each has 16.
  return std::clamp(4 * (packNumber - 2), 4, 16);
}

void PacksDataManager::InitPacks() {
  std::vector<PackData>& packs = Instance().packs_;
  packs.clear();
  const std::vector<PackProgress> progress = GetPacksProgress();
  // Counts stored ids, not the position of the furthest one: no unlocks list 80 packs, three list
  // 83.
  const int count = static_cast<int>(GetUnlockedPacks().size()) + kPacksAheadOfUnlocked;
  for (int n = 1; n <= count; ++n) {
    packs.push_back(ListedPack(n, progress));
  }
  // Runs last because each lock depends on whether the pack before it is completed, which needs
  // the whole list with its levels set.
  InitUnlockedPacks();
}

void PacksDataManager::InitUnlockedPacks() {
  std::vector<PackData>& packs = Instance().packs_;
  if (packs.empty()) {
    return;
  }
  // A completed last pack would leave the player nowhere to go until a restart lists more.
  if (packs.back().IsCompleted()) {
    // The list may move in memory here, so pointers from GetPack taken earlier must not be used
    // afterwards.
    packs.push_back(ListedPack(static_cast<int>(packs.size()) + 1, GetPacksProgress()));
  }
  engine::Settings::Batch unlocks(engine::Settings::Current());
  // A local copy of the stored ids; each SetPackUnlocked below is paired with a push here, so
  // holds() stays right without reading the store again.
  std::vector<std::string> unlocked = GetUnlockedPacks();
  const auto holds = [&](const std::string& id) {
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
  };
  if (!packs.front().IsUnlocked()) {
    // With the id added here, holds() is true for index 0 and the loop does not store the first
    // pack a second time.
    unlocked.push_back(packs.front().Id());
    SetPackUnlocked(packs.front().Id(), false);
  }
  for (std::size_t i = 0; i < packs.size(); ++i) {
    const bool previousCompleted = i == 0 || packs[i - 1].IsCompleted();
    const bool stored = holds(packs[i].Id());
    // A stored unlock counts even when the pack before is not completed, so putting an earlier
    // pack's progress back does not lock later ones.
    packs[i].SetIsUnlocked(previousCompleted || stored);
    if (previousCompleted && !stored) {
      unlocked.push_back(packs[i].Id());
      SetPackUnlocked(packs[i].Id(), false);
    }
  }
}

std::vector<PackProgress> PacksDataManager::GetPacksProgress() {
  const std::string key = ProgressKey();
  const std::string text = PacksProgressSerialized();
  std::vector<PackProgress> records;
  for (const std::string& piece : SplitNonEmpty(text, PACK_SEPARATOR)) {
    if (std::optional<PackProgress> record = PackProgress::TryParse(piece)) {
      records.push_back(std::move(*record));
      continue;
    }
    // Keep receives the whole stored text, not just the bad piece, because the next write of
    // progress rebuilds the string from the parsed records and would lose the original.
    UnreadableText::Keep(key, text, "Pack progress", "the record \"" + piece + "\" is not id|number|number");
    records.push_back(PackProgress::Parse(piece));
  }
  return records;
}

std::vector<std::string> PacksDataManager::GetUnlockedPacks() {
  return SplitNonEmpty(UnlockedPacksSerialized(), SEPARATOR);
}

std::string PacksDataManager::PacksProgressSerialized() {
  return engine::Settings::Current().GetString(ProgressKey());
}

std::string PacksDataManager::UnlockedPacksSerialized() {
  return engine::Settings::Current().GetString(UnlockedKey());
}

// Rewrites the string without duplicates, first positions kept: "a|b|a" with "c" added becomes
// "a|b|c". The listed pack's own lock flag is not touched; InitUnlockedPacks sets that. The event
// is sent even if the id was stored before.
void PacksDataManager::SetPackUnlocked(std::string_view id, bool silent) {
  std::vector<std::string> ids;
  for (std::string& stored : GetUnlockedPacks()) {
    if (std::find(ids.begin(), ids.end(), stored) == ids.end()) {
      ids.push_back(std::move(stored));
    }
  }
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
    ids.emplace_back(id);
  }
  engine::Settings::Current().SetString(
      UnlockedKey(), Join(ids, SEPARATOR, [](const std::string& stored) { return stored; }));
  const std::vector<PackData>& packs = Instance().Packs();
  // While the list is empty no id counts as the first pack's, so a call that is not silent then
  // reports any id.
  const bool first = !packs.empty() && packs.front().Id() == id;
  if (!silent && !first) {
    AndroidIosFirebaseAnalyticsManager::LogPackUnlocked(std::string(id));
  }
}

void PacksDataManager::SetPackProgress(const PackProgress& data, bool silent) {
  std::vector<PackProgress> records = DistinctProgress();
  auto stored = std::find(records.begin(), records.end(), data);
  if (stored != records.end()) {
    // Only the level number is taken from the argument; the stored record keeps its index and its
    // place.
    stored->SetLevelNumber(data.LevelNumber());
  } else {
    records.push_back(data);
  }
  engine::Settings::Current().SetString(
      ProgressKey(),
      Join(records, PACK_SEPARATOR, [](const PackProgress& record) { return record.ToString(); }));
  Debugging::Console::Log(std::string("SetPackProgress: ") + (silent ? "True" : "False"));
  if (!silent) {
    // Raised after the write, so a subscriber that reads the store gets the new count.
    OnPackProgressChanged().Invoke();
  }
}

void PacksDataManager::SetPackProgress(std::string_view id, int levelsCount, bool silent) {
  const PackProgress record = WithLevelNumber(id, levelsCount);
  if (PackData* pack = FindListedPack(id)) {
    // The list changes before the store, so when the event is raised inside the call below both
    // already agree.
    pack->SetCurrentLevel(record.LevelNumber());
  }
  SetPackProgress(record, silent);
}

void PacksDataManager::IncrementPackProgress(std::string_view id) {
  // Counts on from the stored number, not the listed one; a pack without a record goes from 0 to
  // 1.
  const PackProgress record = WithLevelNumber(id, GetPackProgress(id) + 1);
  if (PackData* pack = FindListedPack(id)) {
    pack->SetCurrentLevel(record.LevelNumber());
  }
  SetPackProgress(record, false);
}

int PacksDataManager::GetPackProgress(std::string_view id) {
  for (const PackProgress& record : GetPacksProgress()) {
    if (record.Id() == id) {
      return record.LevelNumber();
    }
  }
  return 0;
}

PackData* PacksDataManager::FindListedPack(std::string_view id) {
  for (PackData& pack : Instance().packs_) {
    if (pack.Id() == id) {
      return &pack;
    }
  }
  return nullptr;
}

const PackData* PacksDataManager::GetPack(std::string_view id) {
  return FindListedPack(id);
}

int PacksDataManager::GetPackLevelsAmount(std::string_view id) {
  const PackData* pack = GetPack(id);
  return pack ? pack->LevelsAmount() : 0;
}

bool PacksDataManager::IsCompletedPack(std::string_view id) {
  const PackData* pack = GetPack(id);
  return pack && pack->IsCompleted();
}

// The 0 for an unlisted id is also the first pack's index; GetPack tells the two apart.
int PacksDataManager::GetPackIndex(std::string_view id) {
  const std::vector<PackData>& packs = Instance().Packs();
  for (std::size_t i = 0; i < packs.size(); ++i) {
    if (packs[i].Id() == id) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

std::optional<std::string> PacksDataManager::GetPackId(int index) {
  const std::vector<PackData>& packs = Instance().Packs();
  if (index < 0 || index >= static_cast<int>(packs.size())) {
    return std::nullopt;
  }
  return packs[static_cast<std::size_t>(index)].Id();
}

int PacksDataManager::PacksNumber() {
  return static_cast<int>(Instance().Packs().size());
}

int PacksDataManager::LastUnlockedPackIndex() {
  const std::vector<PackData>& packs = Instance().Packs();
  int last = 0;
  // Scans to the end instead of stopping at the first locked pack, because a stored unlock can
  // follow a locked pack.
  for (std::size_t i = 0; i < packs.size(); ++i) {
    if (packs[i].IsUnlocked()) {
      last = static_cast<int>(i);
    }
  }
  return last;
}

std::string PacksDataManager::LastUnlockedPackId() {
  return GetPackId(LastUnlockedPackIndex()).value_or(std::string());
}

int PacksDataManager::GetLastAvailableGlobalLevelNumberOfPack(std::string_view packId) {
  int before = 0;
  for (const PackData& pack : Instance().Packs()) {
    if (pack.Id() == packId) {
      // With packs 1 to 3 at 4 levels each and 3 levels solved in pack 4, this gives 12 + 3 = 15.
      return before + GetPackProgress(packId);
    }
    before += pack.LevelsAmount();
  }
  return 0;
}

int PacksDataManager::LastAvailableGlobalLevelNumber() {
  return GetLastAvailableGlobalLevelNumberOfPack(LastUnlockedPackId());
}

std::optional<std::string> PacksDataManager::GetLocalLevelId(int globalLevelIndex) {
  if (globalLevelIndex < 0) {
    return std::nullopt;
  }
  int start = 0;
  for (const PackData& pack : Instance().Packs()) {
    // The first pack whose end lies beyond the index holds it. Index 15 passes packs 1 to 3 (0 to
    // 11) and falls in pack 4 (12 to 19), so the result ends in "_3".
    if (globalLevelIndex < start + pack.LevelsAmount()) {
      return lang::Format("{0}_{1}", pack.Id(), globalLevelIndex - start);
    }
    start += pack.LevelsAmount();
  }
  return std::nullopt;
}
