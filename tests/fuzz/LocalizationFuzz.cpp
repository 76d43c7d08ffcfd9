// The localisation table on any CSV bytes, as read from the data folder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFolder.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Process.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEchoToStderr(false);
  engine::Paths::SetDataDir(fuzz::Folder());
  engine::Settings::Use(engine::Settings::InMemory());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Write("resources/Localization/terms.csv",
              std::string_view(reinterpret_cast<const char*>(data), size));
  engine::Resources::ClearCache();
  engine::Process::Reset();
  for (const std::string& code : engine::Localization::LanguageCodes()) {
    engine::Localization::SetCurrentLanguageCode(code);
    engine::Localization::Translate("LanguageName");
    engine::Localization::Format("LanguageName", 1, "x");
  }
  // The run's state goes with the input, so that none is left at exit.
  engine::Process::Reset();
  return 0;
}
