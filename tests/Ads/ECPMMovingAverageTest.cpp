// Tests of the stored per-type moving average of the eCPM that the ad-unit choice aims at.
#include "Ads/ECPMMovingAverage.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace {

using AdType = AdConfig::AdType;

// The remote keys answer with their defaults: length 9; interstitials reach 0.6 at show 50, banners 0.75 at
// show 100.
class ECPMMovingAverageTest : public ::testing::Test {
 protected:
  // Members are initialised before the constructor body, so the store already exists here although
  // it is declared further down.
  ECPMMovingAverageTest() { engine::Settings::Use(store_); }
  // The settings let go of the store before the fixture's members are destroyed.
  ~ECPMMovingAverageTest() override { engine::Settings::Use(nullptr); }

  std::shared_ptr<engine::Settings> store_ = engine::Settings::InMemory();
  engine::Scenario scenario_;
};

TEST_F(ECPMMovingAverageTest, TheFirstRevenueIsTakenWholeWhateverTheShowCount) {
  // The stored value is per thousand shows: 0.0042 * 1000 = 4.2, with no correction for the 37
  // shows because nothing was stored before.
  ECPMMovingAverage::UpdateECPMSMA(AdType::INTERSTITIAL, 0.0042, 37);
  EXPECT_EQ(store_->GetFloat("NormilizedECPMSMA_INTERSTITIAL"), 4.2f);
  EXPECT_EQ(ECPMMovingAverage::GetNormilizedECPMSMA(AdType::BANNER), 0.0f);
}

TEST_F(ECPMMovingAverageTest, LaterRevenueIsNormalisedByTheSessionModifierAndWeightedByTheLength) {
  store_->SetFloat("NormilizedECPMSMA_INTERSTITIAL", 10);
  // The new value is 0.004 * 1000 / 0.6 = 6.6667, and the average becomes (10 * 9 + 6.6667) / 10 =
  // 9.66667.
  ECPMMovingAverage::UpdateECPMSMA(AdType::INTERSTITIAL, 0.004, 50);
  EXPECT_EQ(ECPMMovingAverage::GetNormilizedECPMSMA(AdType::INTERSTITIAL), 9.66666698f);

  store_->SetFloat("NormilizedECPMSMA_REWARDED_VIDEO", 7.3f);
  // At show 7 the modifier is 1 - 0.4 * 7 / 50 = 0.944, so 3.1 / 0.944 = 3.2839 and (7.3 * 9 +
  // 3.2839) / 10 = 6.89839.
  ECPMMovingAverage::UpdateECPMSMA(AdType::REWARDED_VIDEO, 0.0031, 7);
  EXPECT_EQ(ECPMMovingAverage::GetNormilizedECPMSMA(AdType::REWARDED_VIDEO), 6.89838982f);

  store_->SetFloat("NormilizedECPMSMA_BANNER", 2);
  // Counted as 0, the revenue still takes its share: 2 * 9 / 10 = 1.8.
  ECPMMovingAverage::UpdateECPMSMA(AdType::BANNER, -1, 0);
  EXPECT_EQ(ECPMMovingAverage::GetNormilizedECPMSMA(AdType::BANNER), 1.8f)
      << "a negative revenue counts as 0";
}

TEST_F(ECPMMovingAverageTest, TheExpectedECPMFallsInSinglePrecisionToThePercentAtTheIndex) {
  store_->SetFloat("NormilizedECPMSMA_INTERSTITIAL", 12.345f);
  struct Case {
    int shows;
    float factor;
    float actual;
  };
  // The factor falls by 0.008 a show: 0.992 at 1, 0.608 at 49, then 0.6 from 50 on, and a negative
  // count gives 1. The comparisons are exact, so computing in double precision could change the
  // last digits and fail.
  for (const Case& c : {Case{0, 1.0f, 12.3450003f}, Case{1, 0.991999984f, 12.2462397f},
                        Case{49, 0.60800004f, 7.50576067f}, Case{50, 0.600000024f, 7.40700054f},
                        Case{60, 0.600000024f, 7.40700054f}, Case{-3, 1.0f, 12.3450003f}}) {
    EXPECT_EQ(ECPMMovingAverage::GetECPMSMANormalizationFactorForIndex(AdType::INTERSTITIAL, c.shows),
              c.factor)
        << c.shows;
    EXPECT_EQ(ECPMMovingAverage::GetActualECPMSMA(AdType::INTERSTITIAL, c.shows), c.actual) << c.shows;
  }
  EXPECT_EQ(ECPMMovingAverage::GetPrevECPMSMA(AdType::INTERSTITIAL, 1), 12.3450003f)
      << "right after the first show the previous ad had no modifier";
}

}  // namespace
