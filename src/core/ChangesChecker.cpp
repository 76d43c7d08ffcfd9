// The version read of ChangesChecker.
#include "core/ChangesChecker.h"

#include <optional>
#include <string_view>

#include "engine/Application.h"
#include "lang/NumberText.h"

void ChangesChecker::Start() {
  const std::string_view version = engine::Application::Version();
  const std::size_t first = version.find('.');
  const std::string_view major = version.substr(0, first);
  const std::string_view rest =
      first == std::string_view::npos ? std::string_view() : version.substr(first + 1);
  const std::string_view minor = rest.substr(0, rest.find('.'));
  for (std::string_view part : {major, minor}) {
    if (!lang::NumberText::TryParseInt32(part)) {
      // The design passes the failure to the silent Logger, so no line is built.
      return;
    }
  }
}
