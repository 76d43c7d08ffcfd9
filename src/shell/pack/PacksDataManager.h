// The packs of the interface language: the generated list with each pack's stored progress and lock, and the
// mapping between a pack's levels and the global level numbering.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "shell/pack/PackData.h"
#include "shell/pack/PackProgress.h"

class PacksDataManager {
 public:
  static constexpr std::string_view PACK_SEPARATOR = "$";
  static constexpr std::string_view SEPARATOR = "|";
  // Packs listed beyond the unlocked ones, so that the player never runs out.
  static constexpr int kPacksAheadOfUnlocked = 80;

  // The run's one instance; valid until the process resets.
  static PacksDataManager& Instance();
  // Raised after every write of progress that is not silent.
  static engine::Event<>& OnPackProgressChanged();

  // The list in pack order; empty until InitPacks. References stay valid until the next InitPacks or AddPack.
  const std::vector<PackData>& Packs() const { return packs_; }
  bool DidPackLoaded() const { return !packs_.empty(); }
  void AddPack(PackData pack) { packs_.push_back(std::move(pack)); }

  // Rebuilds the list for the current language: as many packs as stored unlocks plus 80, each with its stored
  // progress, then the unlocks.
  static void InitPacks();
  // Unlocks the first pack and every pack after a completed one, storing new unlocks; a stored unlock stays.
  static void InitUnlockedPacks();

  // Stored records of the current language, in stored order (several records of one id kept as stored).
  static std::vector<PackProgress> GetPacksProgress();
  // Stored unlocked ids of the current language, in stored order.
  static std::vector<std::string> GetUnlockedPacks();
  static std::string PacksProgressSerialized();
  static std::string UnlockedPacksSerialized();

  // Stores the id as unlocked; sends "pack_unlocked" unless silent or the id is the first pack's.
  static void SetPackUnlocked(std::string_view id, bool silent);
  // Stores the record's level number under its id (a new record goes last); raises the event unless silent.
  static void SetPackProgress(const PackProgress& data, bool silent);
  // Sets the pack's solved count to levelsCount, in the list and in the store.
  static void SetPackProgress(std::string_view id, int levelsCount, bool silent);
  // One more level of the pack solved, with no upper bound.
  static void IncrementPackProgress(std::string_view id);

  // Levels solved in the pack, from the store; 0 without a record.
  static int GetPackProgress(std::string_view id);
  // The listed pack, or nullptr; valid until the next InitPacks or AddPack.
  static const PackData* GetPack(std::string_view id);
  // 0 for an unlisted id.
  static int GetPackLevelsAmount(std::string_view id);
  // False for an unlisted id.
  static bool IsCompletedPack(std::string_view id);
  // The 0-based index in the list; 0 for an unlisted id.
  static int GetPackIndex(std::string_view id);
  // The id at the index; empty outside the list.
  static std::optional<std::string> GetPackId(int index);
  static int PacksNumber();
  // The last unlocked pack, 0 when none is; the pack that "play next level" opens.
  static int LastUnlockedPackIndex();
  // Its id; empty while the list is empty.
  static std::string LastUnlockedPackId();
  // Global index of the pack's next level; 0 for an unlisted id (daily and calendar packs).
  static int GetLastAvailableGlobalLevelNumberOfPack(std::string_view packId);
  static int LastAvailableGlobalLevelNumber();
  // "packId_indexInPack" of the pack whose range holds the 0-based global index; empty outside every pack.
  static std::optional<std::string> GetLocalLevelId(int globalLevelIndex);

  // Levels in the 1-based pack number n: 4 × (n − 2) within 4 to 16.
  static int LevelsAmountOfPack(int packNumber);

 private:
  static PackData* FindListedPack(std::string_view id);

  std::vector<PackData> packs_;
};
