// The BI client's persistent record: typed values as texts, writes reaching the settings store only on
// Save, deletes, a restart, and a stored record that does not read.
#include "bianalytics/Data/InternalDataContainer.h"

#include <gtest/gtest.h>

#include "bianalytics/Data/BiSavedKeys.h"
#include "engine/Scenario.h"
#include "engine/Settings.h"

namespace Orvalle::BiAnalytics {
namespace {

// A settings store of its own for each test.
struct FreshSettings {
  // The current store is set through a static call and so is shared by the whole program. The
  // destructor takes this one out again, so that no values leak into the next test.
  FreshSettings() { engine::Settings::Use(engine::Settings::InMemory()); }
  ~FreshSettings() { engine::Settings::Use(nullptr); }
};

std::string Stored() {
  // The default marks a key that was never written, which differs from a stored record that is
  // empty.
  return engine::Settings::Current().GetString(InternalDataContainer::kKey, "<none>");
}

TEST(InternalDataContainerTest, ValuesAreTextsThatReachTheStoreOnSave) {
  engine::Scenario scenario;
  FreshSettings settings;
  InternalDataContainer data;
  EXPECT_FALSE(data.Has(BiSavedKeys::IsTest));
  // Nothing has been set yet, so each getter returns the default its caller passed.
  EXPECT_EQ(data.GetInt(BiSavedKeys::SessionNumber, 4), 4);
  EXPECT_TRUE(data.GetBool(BiSavedKeys::NeedTrackFirstLaunch, true));
  EXPECT_EQ(data.GetString(BiSavedKeys::AppsflyerId, ""), "");

  data.SetBool(BiSavedKeys::IsTest, true);
  EXPECT_TRUE(data.GetBool(BiSavedKeys::IsTest, false));
  // A bool is held as the text "True" and can be read as such. The store still has no record,
  // since setters change only the container's memory.
  EXPECT_EQ(data.GetString(BiSavedKeys::IsTest, std::nullopt), "True");
  EXPECT_EQ(Stored(), "<none>");

  data.SetInt(BiSavedKeys::SessionNumber, -7);
  // Written as an int and read as a long: both go through the text "-7".
  EXPECT_EQ(data.GetLong(BiSavedKeys::SessionNumber, 0), -7);
  data.SetDouble("real", 1.5);
  data.SetFloat("float", 0.25f);
  data.SetLong(BiSavedKeys::FirstLaunchDate, 133000000000000000LL);
  data.SetString(BiSavedKeys::AbTestGroup, std::nullopt);
  // A null text that was set counts as a value here, so the default is not used.
  EXPECT_EQ(data.GetString(BiSavedKeys::AbTestGroup, "default"), std::nullopt);
  // Real numbers are written with five digits after the point, so 1.5 becomes "1.50000".
  EXPECT_EQ(data.GetString("real", std::nullopt), "1.50000");
  data.Save();
  EXPECT_EQ(Stored(),
            "{\"Data\":{\"AbTestGroup\":null,\"FirstLaunchDate\":\"133000000000000000\",\"IsTest\":\"True\","
            "\"SessionNumber\":\"-7\",\"float\":\"0.25000\",\"real\":\"1.50000\"}}");

  InternalDataContainer restarted;
  EXPECT_EQ(restarted.GetDouble("real", 0), 1.5);
  EXPECT_EQ(restarted.GetFloat("float", 0), 0.25f);
  // After a restart the stored null reads as the default, unlike in the container that set it.
  EXPECT_EQ(restarted.GetString(BiSavedKeys::AbTestGroup, "default"), "default");
  // The key exists but its text does not fit the type: "True" is no number and gives 0, not 3, and
  // "-7" is no bool and gives false, not true. Defaults stand in for missing values, not for
  // unreadable ones.
  EXPECT_EQ(restarted.GetInt(BiSavedKeys::IsTest, 3), 0);
  EXPECT_FALSE(restarted.GetBool(BiSavedKeys::SessionNumber, true));
  EXPECT_EQ(restarted.GetLong(BiSavedKeys::FirstLaunchDate, 0), 133000000000000000LL);
}

TEST(InternalDataContainerTest, DeleteDropsEveryTypeAndSavesEvenForAnAbsentKey) {
  engine::Scenario scenario;
  FreshSettings settings;
  InternalDataContainer data;
  data.SetInt("n", 5);
  // SetInt alone writes nothing, so finding n in the store proves that Delete saved the whole
  // record, even though its own key did not exist.
  data.Delete("absent");
  EXPECT_EQ(Stored(), "{\"Data\":{\"n\":\"5\"}}");
  data.Delete("n");
  EXPECT_FALSE(data.Has("n"));
  EXPECT_EQ(data.GetInt("n", 9), 9);
  EXPECT_EQ(Stored(), "{\"Data\":{}}");
}

TEST(InternalDataContainerTest, AStoredRecordThatDoesNotReadIsKeptAsideBeforeTheEmptyRecord) {
  struct Case {
    const char* stored;
    bool keptAside;
  };
  // The first three do not read as a record: broken JSON, an array, and a number where a text is
  // expected. They are copied to the second key before anything replaces them. A stored null
  // counts as an empty record, so there is nothing to keep.
  const Case cases[] = {
      {"{not json", true}, {"[1,2]", true}, {"{\"Data\":{\"k\":5}}", true}, {"null", false}};
  for (const Case& c : cases) {
    engine::Scenario scenario;
    FreshSettings settings;
    engine::Settings::Current().SetString(InternalDataContainer::kKey, c.stored);
    InternalDataContainer data;
    EXPECT_FALSE(data.Has("k")) << c.stored;
    EXPECT_EQ(engine::Settings::Current().GetString("bi_analytics_user_data_unreadable", "<none>"),
              c.keptAside ? c.stored : "<none>");
    // The container stays usable after a bad record, and the next save replaces it with a good
    // one.
    data.SetInt("k", 1);
    data.Save();
    EXPECT_EQ(Stored(), "{\"Data\":{\"k\":\"1\"}}");
  }
}

}  // namespace
}  // namespace Orvalle::BiAnalytics
