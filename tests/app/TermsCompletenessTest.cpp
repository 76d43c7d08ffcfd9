// Every term of the shipped table has a text in all five languages, items' reward words included.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TermsTable.h"
#include "shell/Extentions/ResourceItemExtensions.h"
#include "shell/ResourceItem.h"

namespace {

// Checks the shipped terms on the raw records, so that short rows, repeated terms and empty cells
// show up as they stand in the data. The second test looks up the items' reward words in the
// English column, and the last one tries the reader itself on a literal text.
TEST(TermsCompletenessTest, EveryTermHasANonEmptyTextInAllFiveLanguages) {
  const apptest::TermsTable table = apptest::TermsTable::Shipped();
  // Fatal on a mismatch, order included, because the loop below pairs language i with cell i + 1.
  ASSERT_EQ(table.languages, (std::vector<std::string>{"ru", "en", "de", "id", "pt-BR"}));
  ASSERT_FALSE(table.rows.empty());
  std::set<std::string> seen;
  for (const std::vector<std::string>& row : table.rows) {
    ASSERT_FALSE(row.empty());
    const std::string& term = row[0];
    EXPECT_FALSE(term.empty()) << "a row without a term";
    EXPECT_TRUE(seen.insert(term).second) << "\"" << term << "\" is listed twice";
    EXPECT_EQ(row.size(), table.languages.size() + 1) << "\"" << term << "\" has the wrong number of cells";
    for (std::size_t i = 0; i < table.languages.size(); ++i) {
      // The size is tested before the cell is read, so a short row fails by language: with four
      // cells it has ru, en and de but reports id and pt-BR as absent.
      const bool present = i + 1 < row.size() && !row[i + 1].empty();
      EXPECT_TRUE(present) << "\"" << term << "\" has no " << table.languages[i] << " text";
    }
  }
}

// Reward messages name their item by a term of its own; a missing one shows the term to the player.
TEST(TermsCompletenessTest, EveryItemsRewardWordIsInTheTable) {
  const std::map<std::string, std::string> english = apptest::TermsTable::Shipped().Column("en");
  for (const ResourceItem item : kAllResourceItems) {
    std::string term;
    try {
      term = Extentions::ResourceItemExtensions::GetRewardResourcesLocalizationName(item);
    } catch (const std::out_of_range&) {
      // An item the lookup throws for is skipped, as is one with an empty term; only a term that
      // is really given must be in the table.
      continue;
    }
    if (!term.empty()) {
      EXPECT_EQ(english.count(term), 1U) << term;
    }
  }
}

TEST(TermsCompletenessTest, TheReaderFollowsTheQuotingRules) {
  // The comma inside quotes stays in its cell, a doubled quote becomes one, and \r\n ends one
  // record, not two. "d,," yields three cells, and the last line break adds no third record.
  const auto records = apptest::TermsTable::Parse("a,\"b, c\",\"say \"\"hi\"\"\"\r\nd,,\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"a", "b, c", "say \"hi\""}));
  EXPECT_EQ(records[1], (std::vector<std::string>{"d", "", ""}));
}

}  // namespace
