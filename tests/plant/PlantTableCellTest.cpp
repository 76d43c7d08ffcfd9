// Tests of the table cells' conversions: each column kind's values, the logged-and-defaulted cells with their
// exact error lines, and the cells that stop a table's load.
#include "plant/PlantTableCell.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace {

using plant::CSVReader;
using plant::CSVRow;
using plant::PlantTableCell;
using plant::PlantTableLoadError;

// The name of the table is part of the logged error lines, so the expected texts below have to
// agree with it.
constexpr std::string_view kTable = "Plants/PlantsConfig";

// The first data row of a two-column table whose second line is `line`, so cells go through the reader.
CSVRow Row(const std::string& line) {
  // The reader takes the first line as the header, so row 0 is the line given.
  return CSVReader::Parse("a,b\n" + line).at(0);
}

// The cell under test is always the second one. Most tests make the row in the same expression
// that reads the cell, so a temporary row lives until the read is over.
PlantTableCell Cell(const CSVRow& row) {
  return PlantTableCell(row, 1, kTable);
}

// A row whose second position lies beyond its table's header: an empty position.
const CSVRow kEmptyPosition{std::string("x"), plant::CSVValue{}};

TEST(PlantTableCellTest, IntColumnsTakeIntegersRoundedRealsAndNothingElse) {
  struct Case {
    const char* line;
    std::int32_t value;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. Adding a half and
  // cutting off would give 3 for the first.
  const Case cases[] = {{"x,7", 7}, {"x,007", 7}, {"x,2.5", 2}, {"x,3.5", 4}, {"x,-1.5", -2}, {"x", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CSVRow row = Row(c.line);
    // The line "x" gives a row with one position. Resizing adds an empty value, which reads as 0,
    // whereas a position that is missing altogether throws, as checked below.
    if (row.size() < 2) {
      row.resize(2);
    }
    EXPECT_EQ(Cell(row).Int(), c.value);
    EXPECT_EQ(Cell(row).Long(), c.value);
  }
  // These cells must stop the load and not turn into 0. 1e10 is a number, but it is far above the
  // 32-bit limit of 2147483647.
  for (const char* line : {"x,abc", "x,1e10", "x,Oxygen,50"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(Cell(Row(line)).Int(), PlantTableLoadError);
  }
  // A position the row does not have stops the load too.
  EXPECT_THROW(Cell(Row("x")).Int(), PlantTableLoadError);
}

TEST(PlantTableCellTest, TextAndBoolColumns) {
  EXPECT_EQ(Cell(Row("x,plant_7")).Text(), "plant_7");
  EXPECT_EQ(Cell(Row("x,2.5")).Text(), "2.5");
  // The reader has already made the integer 7 of "007", so the leading zeros are lost before Text
  // sees the cell.
  EXPECT_EQ(Cell(Row("x,007")).Text(), "7");
  EXPECT_EQ(Cell(Row("x,")).Text(), "");
  // Any of these numbers other than zero is true, 0.5 too, and the word is read whatever its case
  // and with spaces around it.
  for (const char* line : {"x,1", "x,0.5", "x,True", "x, tRUE "}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(Cell(Row(line)).Bool());
  }
  for (const char* line : {"x,0", "x,false", "x,FALSE"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(Cell(Row(line)).Bool());
  }
  EXPECT_THROW(Cell(Row("x,yes")).Bool(), PlantTableLoadError);
}

TEST(PlantTableCellTest, EnumCellsNamingNoMemberLogTheColumnsErrorAndTakeMemberZero) {
  using plant::PlantRarityType;
  EXPECT_EQ(Cell(Row("x,Epic")).Enum<PlantRarityType>(), PlantRarityType::Epic);
  // A number is taken as the value of a member, so 2 gives Rare.
  EXPECT_EQ(Cell(Row("x,2")).Enum<PlantRarityType>(), PlantRarityType::Rare);
  // The three misses are a wrong case, a number without a member and a trailing space. Unlike
  // Bool, an enum cell is not trimmed.
  for (const char* line : {"x,epic", "x,9", "x,Rare "}) {
    SCOPED_TRACE(line);
    // A new capture for each line makes the count of exactly one error belong to that line alone.
    engine::LogCapture capture;
    EXPECT_EQ(Cell(Row(line)).Enum<PlantRarityType>(), PlantRarityType::Common);
    ASSERT_EQ(capture.Lines().size(), 1U);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "Can not parse enum PlantRarityType from string of Plants/PlantsConfig"));
  }
  engine::LogCapture capture;
  // A message passed in replaces the usual one with the table's name, and the fallback is again
  // member zero, here Coin.
  EXPECT_EQ(Cell(Row("x,Gold")).Enum<ResourceItem>("Can not parse enum ResourceItem from string of Gold"),
            ResourceItem::Coin);
  EXPECT_TRUE(
      capture.Contains(engine::LogLevel::Error, "Can not parse enum ResourceItem from string of Gold"));
  // Only a cell with a wrong value falls back; an empty position stops the load.
  EXPECT_THROW(Cell(kEmptyPosition).Enum<PlantRarityType>(), PlantTableLoadError);
}

TEST(PlantTableCellTest, ColourCellsThatAreNoColourLogAndGiveTransparentBlack) {
  EXPECT_EQ(Cell(Row("x,#FF0000")).Colour(), (engine::Color{1, 0, 0, 1}));
  // Eight digits carry the alpha last: 80 in hex is 128, so the alpha is 128/255. With six digits
  // the alpha is 1.
  EXPECT_EQ(Cell(Row("x,#00FF0080")).Colour(), (engine::Color{0, 1, 0, 128 / 255.0F}));
  struct Case {
    const char* line;
    const char* error;
  };
  // 000000 without its '#' is even read as the integer 0.
  const Case cases[] = {{"x,FF0000", "Can not parse color hex FF0000 from string of Plants/PlantsConfig"},
                        {"x,000000", "Can not parse color hex 0 from string of Plants/PlantsConfig"},
                        {"x,#12", "Can not parse color hex #12 from string of Plants/PlantsConfig"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::LogCapture capture;
    // The fallback has alpha 0, so it can be told from a real black, whose alpha would be 1.
    EXPECT_EQ(Cell(Row(c.line)).Colour(), (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.error));
  }
}

TEST(PlantTableCellTest, VectorDatePriceAndIdListCells) {
  // The quotes keep the comma inside one cell; without them the reader would split it in two.
  EXPECT_EQ(Cell(Row("x,\"0.0,1.0\"")).Vector(), (plant::PlantTableVector{0.0F, 1.0F}));
  // Empty pieces are skipped and the first two numbers count, so 0.25 and 0.75 are taken and the 9
  // is ignored.
  EXPECT_EQ(Cell(Row("x,\"0.25,,0.75,9\"")).Vector(), (plant::PlantTableVector{0.25F, 0.75F}));
  // 0,1 unquoted is two cells; quoted it is the real 0.1, one piece only.
  for (const char* line : {"x,\"0,1\"", "x,0.5", "x,\"a,1\"", "x,"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(Cell(Row(line)).Vector(), PlantTableLoadError);
  }

  lang::DateTime date = Cell(Row("x,05/03/2024")).Date();
  // The day comes first in the tables: 05/03/2024 is 5 March, while the stored plant records write
  // the month first.
  EXPECT_EQ(date, lang::DateTime(2024, 3, 5));
  // The refused forms show how strict the format is: both parts need two digits, no time may
  // follow, and a day that doesn't exist, such as 31 February, is not moved into March.
  for (const char* line : {"x,2024-03-05", "x,5/3/2024", "x,05/03/2024 10:00:00", "x,", "x,31/02/2024"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(Cell(Row(line)).Date(), PlantTableLoadError);
  }

  const std::string error = PlantTableCell::EnumError("ResourceItem", "Plants/PlantBagsConfig");
  EXPECT_EQ(error, "Can not parse enum ResourceItem from string of Plants/PlantBagsConfig");
  EXPECT_EQ(Cell(Row("x,\"Oxygen,100\"")).Price(error), (plant::PlantTablePrice{ResourceItem::Oxygen, 100}));
  // A price needs both its item and a whole amount, so a lone item, an amount that is text and an
  // empty cell all stop the load.
  for (const char* line : {"x,Oxygen", "x,\"Oxygen,abc\"", "x,"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(Cell(Row(line)).Price(error), PlantTableLoadError);
  }

  // Commas and spaces both separate ids, and the empty piece between two commas gives no id.
  EXPECT_EQ(Cell(Row("x,\"plant_1, plant_2,, plant_3\"")).IdList(),
            (std::vector<std::string>{"plant_1", "plant_2", "plant_3"}));
  EXPECT_EQ(Cell(Row("x,plant_1 plant_2")).IdList(), (std::vector<std::string>{"plant_1", "plant_2"}));
  EXPECT_TRUE(Cell(Row("x,")).IdList().empty());
  // The two rows differ: one has a second position without a value, the other has no second
  // position. Both throw, although an empty text, as in "x,", is a valid empty list for IdList.
  for (const CSVRow& row : {kEmptyPosition, Row("x")}) {
    EXPECT_THROW(Cell(row).IdList(), PlantTableLoadError);
    EXPECT_THROW(Cell(row).Vector(), PlantTableLoadError);
    EXPECT_THROW(Cell(row).Date(), PlantTableLoadError);
    EXPECT_THROW(Cell(row).Price("e"), PlantTableLoadError);
  }
  // Text and Bool are the lenient kinds: an empty position gives "" and false where the four
  // conversions above throw.
  EXPECT_EQ(Cell(kEmptyPosition).Text(), "");
  EXPECT_FALSE(Cell(kEmptyPosition).Bool());
}

}  // namespace
