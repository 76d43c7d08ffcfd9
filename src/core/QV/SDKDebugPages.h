// The service layer's debug pages as the start-up core reaches them: the developer tools fill this seam with
// their page registry; until then an added page is only logged.
#pragma once

#include <string_view>

#include "engine/Seam.h"

namespace QV {

class SDKDebugPages : public engine::Seam<SDKDebugPages> {
 public:
  static constexpr std::string_view kSeamName = "SDKDebugPages";
  virtual ~SDKDebugPages() = default;

  // Adds the template `loadableObjectName` as a page titled `sdkName`.
  virtual void AddDebugWindow(std::string_view loadableObjectName, std::string_view sdkName);
};

}  // namespace QV
