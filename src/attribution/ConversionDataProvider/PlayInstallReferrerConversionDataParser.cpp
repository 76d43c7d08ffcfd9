// Reading an install referrer's key and value pairs.
#include "attribution/ConversionDataProvider/PlayInstallReferrerConversionDataParser.h"

#include <algorithm>

#include "Analytics/InvariantText.h"
#include "lang/TextCase.h"

namespace Orvalle::ConversionDataProvider::Runtime {
namespace {

// Splits an install referrer at "&" and reads the media source and campaign from known keys,
// matched exactly and with regard to case. If the last media source key read gives no usable
// value, the whole referrer is searched for the target table's texts instead.
template <std::size_t N>
bool IsOneOf(std::string_view key, const std::array<std::string_view, N>& keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

PlayInstallReferrerConversionData PlayInstallReferrerConversionDataParser::ParseConversionData(
    std::string_view installReferrer, const TargetMediaSources& targetMediaSources,
    std::string_view validOrganicNaming) const {
  PlayInstallReferrerConversionData result;
  bool valid = false;
  // Every piece between "&"s, empty ones too; a later key overwrites an earlier one, values as they stand.
  std::size_t start = 0;
  // The bound includes the size so that an empty last piece gets its turn: "a=1&" has pieces at 0
  // and 4, and start = 5 ends the loop.
  while (start <= installReferrer.size()) {
    const std::size_t end = std::min(installReferrer.find('&', start), installReferrer.size());
    const std::string_view piece = installReferrer.substr(start, end - start);
    // Splitting at the first "=" keeps later ones in the value: "pid=a=b" gives "a=b".
    const std::size_t equals = piece.find('=');
    if (equals != std::string_view::npos) {
      const std::string_view key = piece.substr(0, equals);
      const std::string value(piece.substr(equals + 1));
      if (IsOneOf(key, MediaSourceKeys)) {
        result.MediaSource =
            InvariantText::EqualsIgnoreCase(value, "organic") ? std::string(validOrganicNaming) : value;
        // Judged anew for each media source key, so the last one decides: "pid=x&utm_source=" ends
        // up not valid. Values are not percent-decoded, hence the encoded form here.
        valid = !result.MediaSource->empty() && *result.MediaSource != "(not%20set)";
      } else if (IsOneOf(key, CampaignKeys)) {
        result.Campaign = value;
      }
    }
    start = end + 1;
  }
  if (valid) {
    return result;
  }
  // The campaign survives; just the unusable media source is dropped.
  result.MediaSource.reset();
  const std::string referrer = lang::TextCase::ToLower(installReferrer);
  // Table order matters, as the first match wins. Both sides are lowered, so search text "GCLID"
  // finds "gclid=1". Without a match the media source stays absent.
  for (const auto& [search, name] : targetMediaSources) {
    if (referrer.find(lang::TextCase::ToLower(search)) != std::string::npos) {
      result.MediaSource = name;
      break;
    }
  }
  return result;
}

}  // namespace Orvalle::ConversionDataProvider::Runtime
