// A popup object: a copy of a popup template shown over whatever is on screen, destroyed once hidden.
#pragma once

#include <cstdint>
#include <string>

#include "engine/AnimatedView.h"

namespace engine {

// Made NotVisible by PopupManager::GetPopup. Showing it draws it over the popups shown before it, which are
// neither drawn nor hit once it is fully shown; when its hide transition ends it is destroyed (at the end of
// that frame). By default it pops in and fades out.
class Popup final : public AnimatedView {
 public:
  explicit Popup(std::string popupName);

  // The name of the template it was made from.
  const std::string& PopupName() const { return popupName_; }
  // Rises with every show of any popup in the run; 0 before this one is first shown.
  std::uint64_t ShowOrder() const { return showOrder_; }
  // Whether a popup shown after this one is Visible: the player then sees and uses only that one, and this
  // one comes back (its state untouched) when that one starts hiding.
  bool IsCovered() const;

 protected:
  void OnVisibilityChanged(VisibilityState visibility) override;

 private:
  std::string popupName_;
  std::uint64_t showOrder_ = 0;
};

}  // namespace engine
