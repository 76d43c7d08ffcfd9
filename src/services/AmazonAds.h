// Stand-in for the pre-bidding client: start-up, and requests that answer with a bid or an error after a
// scripted delay, never once disposed. Every call is in the service-call log.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct AmazonAdResponse {
  std::string Id;  // what the mediation client takes as the bid
};

struct AmazonAdError {
  int Code = 0;
  std::string Message;
};

class AmazonAds {
 public:
  enum class RequestKind { Interstitial, Video, Banner };

  class AdRequest : public std::enable_shared_from_this<AdRequest> {
   public:
    AdRequest(RequestKind kind, int width, int height, std::string slotId);
    void SetNetworkInfo(std::string_view network);
    // Asks for a bid; one of the handlers runs later on the main thread, unless the request is disposed.
    void LoadAd();
    // Drops the handlers; no answer follows.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    std::function<void(const AmazonAdResponse&)> OnSuccess;
    std::function<void(const AmazonAdError&)> OnFailure;

   private:
    RequestKind kind_;
    int width_;
    int height_;
    std::string slotId_;
    int number_ = 0;
    bool disposed_ = false;
  };

  // One scripted answer: a bid or an error after `delay` seconds of real time.
  struct Answer {
    bool success = true;
    double delay = 0.5;
  };

  static void Initialize(std::string_view appId);
  static bool IsInitialized();
  static void SetTestMode(bool testMode);
  static void EnableLogging(bool logging);

  static std::shared_ptr<AdRequest> CreateRequest(RequestKind kind, int width, int height,
                                                  std::string slotId);

  // Tests: the answers of the next requests, in order, the last repeating (a bid after 0.5 s by default).
  static void ScriptAnswers(std::vector<Answer> answers);
};

}  // namespace services
