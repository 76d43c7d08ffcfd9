// What the store sign-in service reads and writes of the player data, which lives above it: whether a daily
// time was published since the start of the current daily day, and the record of a publication.
#pragma once

#include <string_view>

#include "engine/Seam.h"

namespace Socials {

class SocialManagerSources : public engine::Seam<SocialManagerSources> {
 public:
  static constexpr std::string_view kSeamName = "SocialManagerSources";

  virtual ~SocialManagerSources() = default;

  virtual bool HasTodayScore() { return false; }
  virtual void SaveScorePublishDate() {}
};

}  // namespace Socials
