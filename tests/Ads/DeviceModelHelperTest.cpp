// Tests of the remote list of device models excluded from ads.
#include "Ads/DeviceModelHelper.h"

#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace adstest {
namespace {

// Feeds the helper a remote JSON list of models and asks whether a device's name is in it.
class DeviceModelHelperTest : public AdsFixture {};

TEST_F(DeviceModelHelperTest, TheModelPartAfterTheFirstSpaceIsComparedExactly) {
  Remote(
      {{"devices_to_exclude_from_ads", R"({"devices":[{"model":"SM-A105F"},{"model":"Note 8 Pro"},{}]})"}});
  struct Case {
    const char* origin;
    bool excluded;
  };
  // "Note 8 Pro" is cut to "8 Pro" and so misses its own entry, while a name without a space is
  // compared whole. The empty name matches the entry without a model.
  for (const Case& c :
       {Case{"samsung SM-A105F", true}, Case{"Xiaomi Note 8 Pro", true}, Case{"SM-A105F", true},
        Case{"samsung sm-a105f", false}, Case{"Note 8 Pro", false}, Case{"", true}}) {
    EXPECT_EQ(DeviceModelHelper::ContainsInDevicesList(c.origin), c.excluded) << c.origin;
  }
  // The entry without a model is kept in the list.
  EXPECT_EQ(DeviceModelHelper::LoadDevicesListToExcludeFromAds().size(), 3U);
}

TEST_F(DeviceModelHelperTest, AnEmptyOrMalformedListExcludesNothing) {
  // No text, no "devices", a string in place of the array, an array as root, and text that is not
  // JSON.
  for (const char* text : {"", "{}", R"({"devices":"SM-A105F"})", "[1,2]", "{not json"}) {
    NewRun();
    Remote({{"devices_to_exclude_from_ads", text}});
    EXPECT_TRUE(DeviceModelHelper::LoadDevicesListToExcludeFromAds().empty()) << text;
    EXPECT_FALSE(DeviceModelHelper::ContainsInDevicesList("samsung SM-A105F")) << text;
  }
}

}  // namespace
}  // namespace adstest
