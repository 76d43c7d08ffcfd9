// The worker behind the level composed ahead: one search at a time, handed over through its future.
#include "GameLogic/RowsAhead.h"

#include <future>
#include <utility>

#include "engine/Process.h"

namespace {

struct Search {
  std::optional<std::vector<Row>> rows;
  GeneratorTries tries;
  lang::Random random;
};

struct Inputs {
  int32_t side = 0;
  WordSizeLimits limits;
  int32_t packWordLength = 0;
  lang::Random random;

  bool Match(const LevelDescriptor& descriptor, int32_t length, const lang::Random& state) const {
    return side == descriptor.BoardDimen() &&
           limits.MinWordSize() == descriptor.WordSizeLimits().MinWordSize() &&
           limits.MaxWordSize() == descriptor.WordSizeLimits().MaxWordSize() && packWordLength == length &&
           random == state;
  }
};

// The future of std::async waits for its worker when it is dropped, so no search outlives the run.
struct AheadState {
  Inputs inputs;
  std::future<Search> search;
};

AheadState& State() {
  return engine::Process::Current().State<AheadState>();
}

}  // namespace

void RowsAhead::Start(const LevelDescriptor& descriptor, int32_t packWordLength, const lang::Random& random) {
  AheadState& state = State();
  state.search = {};
  state.inputs = {descriptor.BoardDimen(), descriptor.WordSizeLimits(), packWordLength, random};
  // The worker gets a plain descriptor of its own: the caller's may be of a derived kind and go away.
  const LevelDescriptor copy(descriptor.BoardDimen(), descriptor.WordSizeLimits(),
                             descriptor.DifficultyGradation(), descriptor.WordListSeedSalt());
  state.search = std::async(std::launch::async, [copy, packWordLength, random]() mutable {
    Search search{std::nullopt, {}, random};
    search.rows = Generator::GenerateRows(copy, packWordLength, search.random, search.tries);
    return search;
  });
}

std::optional<std::optional<std::vector<Row>>> RowsAhead::Take(const LevelDescriptor& descriptor,
                                                               int32_t packWordLength, lang::Random& random,
                                                               GeneratorTries& tries) {
  AheadState& state = State();
  if (!state.search.valid()) {
    return std::nullopt;
  }
  std::future<Search> pending = std::move(state.search);
  if (!state.inputs.Match(descriptor, packWordLength, random)) {
    return std::nullopt;
  }
  Search search = pending.get();
  random = search.random;
  tries = search.tries;
  return std::move(search.rows);
}
