// Tests of the table reader: lines into cells, cells into integers, reals and texts, rows of the header's
// width, and the loading of a named resource.
#include "plant/CSVReader.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PathsTestFolder.h"
#include "engine/Process.h"
#include "engine/Resources.h"

namespace {

using plant::CSVReader;
using plant::CSVRow;
using plant::CSVValue;

// Builds the std::string explicitly, so that the value holds its text alternative and not whatever
// a bare character pointer might convert to.
CSVValue Text(const char* text) {
  return std::string(text);
}

// In a,"1,5",b the inner comma has one quote after it and stays in the cell, while the first has
// two and the last none, so both split. The quotes themselves are kept at this stage, and an empty
// line still gives one empty cell.
TEST(CSVReaderTest, SplitsALineAtTheCommasWithAnEvenNumberOfQuotesAfterThem) {
  struct Case {
    const char* line;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"a,,b,", {"a", "", "b", ""}},
      {"", {""}},
      {",x", {"", "x"}},
      {R"(a,"1,5",b)", {"a", R"("1,5")", "b"}},
      {R"("Oxygen,50",2)", {R"("Oxygen,50")", "2"}},
      // One quote: commas before it have an odd count after them and stay inside the cell.
      {R"(a,b"c,d)", {R"(a,b"c)", "d"}},
      {R"(a,"b""c",d)", {"a", R"("b""c")", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CSVReader::SplitCells(c.line), c.cells);
  }
}

// An integer is tried first, then a real, and what is neither stays text. 2147483648 is one past
// the 32-bit limit, so it falls through to a real. A comma can serve as the decimal mark, which
// makes "1,000" equal 1.0 and not a thousand, but "0.5,1" has two marks and stays text. Text loses
// its backslashes and the quotes at its ends, while inner quotes remain.
TEST(CSVReaderTest, ConvertsACellToAnIntegerARealOrItsText) {
  struct Case {
    const char* cell;
    CSVValue value;
  };
  const Case cases[] = {
      {"7", 7},
      {"007", 7},
      {"-3", -3},
      {" +12 ", 12},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", 2147483648.0F},
      {"1e3", 1000.0F},
      {"2.5", 2.5F},
      {".5", 0.5F},
      {R"("1,5")", 1.5F},
      {"1,000", 1.0F},
      {"Oxygen,50", Text("Oxygen,50")},
      {"0.5,1", Text("0.5,1")},
      {"1 000", Text("1 000")},
      {"1e", Text("1e")},
      {"a\\b", Text("ab")},
      {R"("abc")", Text("abc")},
      {R"(""abc)", Text("abc")},
      {R"(abc")", Text("abc")},
      {R"(a"b)", Text(R"(a"b)")},
      {R"("")", Text("")},
      {"#FF8800", Text("#FF8800")},
      {"0.0,1.0", Text("0.0,1.0")},
      {"plant_7", Text("plant_7")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // Values are equal only if they hold the same alternative, so an integer 7 would not match a
    // real 7.0F.
    EXPECT_EQ(CSVReader::Convert(c.cell), c.value);
  }
}

// Numbers too large or too small for a float still count as reals and do not fall back to text.
TEST(CSVReaderTest, OutOfRangeRealsReadAsInfinityOrZero) {
  EXPECT_EQ(CSVReader::Convert("1e60"), CSVValue(std::numeric_limits<float>::infinity()));
  EXPECT_EQ(CSVReader::Convert("-1e60"), CSVValue(-std::numeric_limits<float>::infinity()));
  EXPECT_EQ(CSVReader::Convert("1e-60"), CSVValue(0.0F));
}

// The expected counts leave out the header. Empty lines give no row, whether they lie between data
// lines or after the last one.
TEST(CSVReaderTest, SplitsLinesAtEachSeparatorInOrder) {
  struct Case {
    const char* text;
    std::size_t rows;
  };
  // Header "h" and data rows "1".."3"; LF CR is one separator, CR CR two (an empty line between).
  const Case cases[] = {
      {"h\r\n1\r\n2", 2}, {"h\n\r1\n\r2", 2}, {"h\n1\n2\n3", 3}, {"h\r1\r2", 2},
      {"h\r\r1", 1},      {"h\n\n\n1", 1},    {"h\n1\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CSVReader::Parse(c.text).size(), c.rows);
  }
}

TEST(CSVReaderTest, HeaderOnlyOrEmptyTextsGiveNoRows) {
  for (const char* text : {"", "a,b", "a,b\n", "a,b\r\n\r\n"}) {
    SCOPED_TRACE(text);
    EXPECT_TRUE(CSVReader::Parse(text).empty());
  }
}

// The first line has four cells under a header of two, so its row has four values but the last two
// stay default. The line ",2" is skipped for its empty first cell, and the short line "b" gives a
// row of one value.
TEST(CSVReaderTest, RowsKeepTheLineWidthButOnlyTheHeaderWidthIsFilled) {
  std::vector<CSVRow> rows = CSVReader::Parse(
      "id,count\n"
      "a,1,extra,9\n"
      ",2\n"
      "b\n"
      "\"\",3\n");
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[0], (CSVRow{Text("a"), 1, CSVValue{}, CSVValue{}}));
  EXPECT_EQ(rows[1], (CSVRow{Text("b")}));
  // The skip test sees the cell before its quotes go, so a quoted empty first cell is read.
  EXPECT_EQ(rows[2], (CSVRow{Text(""), 3}));
}

class CSVReaderResourceTest : public ::testing::Test {
 protected:
  // The cache and the data folder are static state shared by all tests in the process. Clearing
  // the cache on both sides keeps a table read from one test's folder from being served to
  // another.
  void SetUp() override {
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir(folder_.Path());
  }
  void TearDown() override {
    engine::Process::Current().Reset();
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
  }
  // As a member it outlives TearDown, so the data folder setting is already cleared when this
  // object goes.
  engine::testing::TestFolder folder_;
};

TEST_F(CSVReaderResourceTest, ReadsANamedResourceWithoutItsExtension) {
  // The resource is named without the "resources/" prefix and ".csv", though the file on disk
  // needs both.
  folder_.Write("resources/Plants/PlantsConfig.csv", "id,price,name\nplant_1,\"1,5\",Rose\n");
  std::vector<CSVRow> rows = CSVReader::Read("Plants/PlantsConfig");
  ASSERT_EQ(rows.size(), 1U);
  EXPECT_EQ(rows[0], (CSVRow{Text("plant_1"), 1.5F, Text("Rose")}));
}

TEST_F(CSVReaderResourceTest, AMissingResourceGivesNoRowsAndNoLogLine) {
  // Must exist before the read, or a line logged by it would be missed.
  engine::LogCapture capture;
  EXPECT_TRUE(CSVReader::Read("Plants/Missing").empty());
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(CSVReaderResourceTest, TheConvertingFormAppliesItsConversionToEachRowInOrder) {
  folder_.Write("resources/Plants/Ids.csv", "id\nb\na\n,skipped\nc\n");
  // The line with an empty first cell never reaches the conversion, so std::get finds text in each
  // row it is given. The ids are deliberately unsorted, which shows that file order is kept.
  std::vector<std::string> ids =
      CSVReader::Read("Plants/Ids", [](CSVRow row) { return std::get<std::string>(row[0]); });
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "a", "c"}));
}

}  // namespace
