// Which HTTP status codes make a BI request worth sending again.
#pragma once

#include <cstdint>

#include "bianalytics/Requests/GenericComparisons.h"

namespace Orvalle::BiAnalytics {

// Decides from the HTTP code alone, by two ranges with both ends included, whether a request may
// be sent again; it keeps no state.
class ResponseCodeProcessor {
 public:
  static constexpr std::int64_t StartOf400ErrorsCodesToResendRequest = 401;
  static constexpr std::int64_t EndOf400ErrorsCodesToResendRequest = 499;
  static constexpr std::int64_t StartOf500ErrorsCodesToResendRequest = 501;
  static constexpr std::int64_t EndOf500ErrorsCodesToResendRequest = 599;

  // 400 and 500 sit just outside the ranges: 401, 404 and 503 return true, while 400, 500 and
  // codes below 400 return false.
  bool CanResend(std::int64_t responseCode) const {
    return GenericComparisons::IsWithin(responseCode, StartOf400ErrorsCodesToResendRequest,
                                        EndOf400ErrorsCodesToResendRequest) ||
           GenericComparisons::IsWithin(responseCode, StartOf500ErrorsCodesToResendRequest,
                                        EndOf500ErrorsCodesToResendRequest);
  }
};

}  // namespace Orvalle::BiAnalytics
