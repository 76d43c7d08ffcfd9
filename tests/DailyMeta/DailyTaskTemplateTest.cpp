// The daily task record's stored form: members by their field names in order, read back exactly, and an
// older record's gold number standing in for a quantity it did not store.
#include <gtest/gtest.h>

#include <string>

#include "DailyMeta/DailyTaskTemplate.h"
#include "engine/JsonFields.h"

namespace {

TEST(DailyTaskTemplateTest, WritesItsFieldsInOrderAndReadsThemBack) {
  // Both tick values are larger than 32 bits can hold, so a narrower type anywhere on the way to
  // the text and back would change them.
  const DailyTaskTemplate task(GameTaskType::WordLength, 25, 3, ResourceItem::Rocket, "ru", 864000000000,
                               36000000000);
  const std::string text = engine::ToJsonText(task);
  // The enum values are stored as plain numbers, here 6 for both WordLength and Rocket, so
  // renumbering either enum would change the meaning of records already saved. The gold number is
  // written as 0 although the constructor takes none.
  EXPECT_EQ(text,
            R"({"_gameTaskType":6,"_goldNumber":0,"_resourceQuantity":25,"_number":3,"_resourceItem":6,)"
            R"("_alphabetKey":"ru","_ticksToUpdateTask":864000000000,"_ticksToCollectedTask":36000000000})");
  DailyTaskTemplate read;
  ASSERT_TRUE(engine::FromJsonText(text, read));
  EXPECT_EQ(read.GameTaskType(), GameTaskType::WordLength);
  EXPECT_EQ(read.ResourceQuantity(), 25);
  EXPECT_EQ(read.Number(), 3);
  EXPECT_EQ(read.ResourceItem(), ResourceItem::Rocket);
  EXPECT_EQ(read.AlphabetKey(), "ru");
  EXPECT_EQ(read.TicksToUpdateTask(), 864000000000);
  EXPECT_EQ(read.TicksToCollectedTask(), 36000000000);
}

TEST(DailyTaskTemplateTest, AGoldNumberStandsInOnlyForAMissingQuantity) {
  struct Case {
    const char* text;
    int quantity;
  };
  // A quantity of 0 is treated like a missing one, so the gold number 30 takes its place. A
  // quantity of 10 wins over it, and a negative gold number is not taken over: the result stays 0.
  for (const Case& c :
       {Case{R"({"_resourceQuantity":0,"_goldNumber":30})", 30}, Case{R"({"_goldNumber":30})", 30},
        Case{R"({"_resourceQuantity":10,"_goldNumber":30})", 10},
        Case{R"({"_resourceQuantity":0,"_goldNumber":0})", 0},
        Case{R"({"_resourceQuantity":0,"_goldNumber":-5})", 0}}) {
    SCOPED_TRACE(c.text);
    // A fresh record for each text, so a member missing from one text cannot keep the value read
    // from the text before.
    DailyTaskTemplate read;
    ASSERT_TRUE(engine::FromJsonText(c.text, read));
    EXPECT_EQ(read.ResourceQuantity(), c.quantity);
  }
}

}  // namespace
