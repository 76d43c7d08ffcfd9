// The advertising clip's board: the hand's selection, the links between selected cells, the release, the
// title and the colours, on a small fixture board; the shipped clips played through; broken scene files.
#include "debug/VideoAds/AdClipScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/PathsTestFolder.h"
#include "debug/VideoAds/VideoAdsGameCell.h"
#include "debug/VideoAds/VideoAdsGameView.h"
#include "debug/VideoAds/VideoAdsHand.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/Scenario.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "game/WordColorFactory.h"
#include "lang/Utf.h"

namespace {

// Loads the advertising clip's scene from a scene file and steps it through engine::Scenario. The
// board tests write FixtureScene() into a test folder, open it, stop the timeline, and then move
// the hand, select cells or call the view themselves; one test lets the shipped clips run on their
// own timeline instead. Open() must come before view_, hand_ or Cell() is used, because they are
// looked up in the loaded scene. Settings, data directory and resource cache are shared by the
// whole process, so the fixture sets them up and resets them. The last test needs no scene and
// checks AdClipScene::Parse alone.
std::string SourceFile(const std::filesystem::path& relative) {
  std::ifstream file(std::filesystem::path(TAMBERLYN_SOURCE_DATA_DIR) / relative, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A 3 x 3 board whose timeline never reaches a step, so the tests move the hand themselves.
nlohmann::json FixtureScene() {
  // The rows read from the top, and Cell(x, y) shows letter x of row y: Cell(1, 0) is the A of
  // "CAT" and Cell(2, 2) the M of "GYM".
  return {{"columns", 3},
          {"rows", 3},
          {"board", {"CAT", "OXE", "GYM"}},
          {"title", "ABCDE"},
          {"enableWordBadge", true},
          {"enableMusic", false},
          {"musicVolume", 0.5},
          {"titleBackgroundColor", "#102030"},
          {"titleForegroundColor", "#F0E0D0"},
          {"sounds",
           {{"cellClick", "letter"},
            {"foundWord", "word_found"},
            {"titleAppearance", "level_complete"},
            {"music", "letter"}}},
          {"hand", {{{"time", 0}, {"x", 1}, {"y", 1}}}},
          {"presses", nlohmann::json::array()},
          {"hideGridAt", 500},
          {"titleAt", 500},
          {"length", 600}};
}

// The destructor's body runs before the members are destroyed, so the cache and the data directory
// are reset while folder_ still exists.
class AdClipTest : public ::testing::Test {
 protected:
  AdClipTest() {
    engine::Settings::Use(engine::Settings::InMemory());
    folder_.Write("resources/Localization/terms.csv", "Term,ru,en,de,id,pt-BR\nHello,a,b,c,d,e\n");
    // These are the clips that FixtureScene() names under "sounds", where the music reuses
    // "letter". They are copied from the source data because the scene loads from the test folder.
    for (const char* clip : {"letter", "word_found", "level_complete"}) {
      const std::string file = std::string("sounds/") + clip + ".wav";
      folder_.Write("files/" + file, SourceFile("files/" + file));
    }
    UseData(folder_.Path());
    AdClipScene::Register();
  }
  ~AdClipTest() override {
    engine::Resources::ClearCache();
    engine::Paths::SetDataDir({});
    engine::Settings::Use(nullptr);
  }

  // The cache is cleared after the directory changes, so that nothing loaded from the previous
  // folder answers for the new one. A failed ASSERT returns from UseData alone; the caller goes
  // on.
  void UseData(const std::filesystem::path& folder) {
    engine::Paths::SetDataDir(folder);
    engine::Resources::ClearCache();
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode("en"));
  }

  // The scene is written as the English record, which is the one opened because the constructor
  // left the language at "en".
  void Open(const nlohmann::json& scene) {
    folder_.Write("resources/AdClip/en.json", scene.dump());
    Open();
  }
  // Two frames pass before the lookups, and the shipped-clip test counts them as playing time
  // already spent. view_ is null afterwards when the scene shows its notice instead of a board.
  void Open() {
    engine::SceneManager::LoadScene(std::string(AdClipScene::kSceneName));
    scenario_.Step(2);
    view_ = engine::FindObjectOfType<VideoAdsGameView>();
    hand_ = engine::FindObjectOfType<VideoAdsHand>();
  }
  // Stops the clip's timeline, so the hand stays where a test puts it.
  void HoldTimeline() { view_->GetComponent<engine::Animator>()->SetEnabled(false); }

  // Cells are found by object name, with the row first: Cell(2, 1) looks for "Cell 1 2" below the
  // grid. The result is null when there is no such object or it has no VideoAdsGameCell.
  VideoAdsGameCell* Cell(int x, int y) {
    engine::GameObject* found = engine::GameObject::Find(std::string("Canvas/") + AdClipScene::kViewName +
                                                         "/" + AdClipScene::kGridName + "/Cell " +
                                                         std::to_string(y) + " " + std::to_string(x));
    return found != nullptr ? found->GetComponent<VideoAdsGameCell>() : nullptr;
  }
  // The position is set once and the frames then run with the hand at rest there, so a count above
  // 1 shows that staying over a cell adds nothing more.
  void HandOver(engine::Vector2 point, int frames = 1) {
    engine::RectTransform::Of(hand_->gameObject()).SetPosition(point);
    scenario_.Step(frames);
  }
  void HandOver(VideoAdsGameCell* cell, int frames = 1) {
    HandOver(engine::RectTransform::Of(cell->gameObject()).Position(), frames);
  }
  // The caller notes the length of SilentPlays() before the action and passes it as since. Plays
  // before that index are skipped, so an earlier play of the same clip cannot pass for the new
  // one.
  bool Played(const std::string& clip, std::size_t since) const {
    const std::vector<engine::AudioPlay>& plays = engine::Audio::SilentPlays();
    for (std::size_t i = since; i < plays.size(); ++i) {
      if (plays[i].clip == clip) {
        return true;
      }
    }
    return false;
  }

  engine::testing::TestFolder folder_;
  // The fixture folder has no sprites; their stand-ins are logged.
  engine::LogCapture quiet_;
  engine::Scenario scenario_;
  // Both pointers are borrowed from the loaded scene; each Open() looks them up again, so they
  // must not be kept across a reload.
  VideoAdsGameView* view_ = nullptr;
  VideoAdsHand* hand_ = nullptr;
};

TEST_F(AdClipTest, TheHandSelectsACellOnceWhileOverItAndAgainWhenItComesBack) {
  Open(FixtureScene());
  ASSERT_NE(view_, nullptr);
  HoldTimeline();
  HandOver(Cell(0, 0));
  EXPECT_FALSE(Cell(0, 0)->IsSelected()) << "not pressed";
  hand_->SetPressed(true);
  // Four frames over the same cell must still add a single C to the entered word.
  HandOver(Cell(0, 0), 4);
  EXPECT_TRUE(Cell(0, 0)->IsSelected());
  EXPECT_EQ(view_->EnteredWord(), "C");
  // The word grows with each entry, even into a cell that is selected already: C, then A, then C
  // again gives "CAC".
  HandOver(Cell(1, 0), 2);
  HandOver(Cell(0, 0), 2);
  EXPECT_EQ(view_->EnteredWord(), "CAC");
  // Off the board nothing is hit, which changes nothing: coming back is no new entry.
  HandOver(engine::Vector2{5, 5}, 2);
  HandOver(Cell(0, 0), 2);
  EXPECT_EQ(view_->EnteredWord(), "CAC");
  EXPECT_EQ(view_->WordBadge()->Message()->GetText(), "CAC");
}

TEST_F(AdClipTest, OnlyTheDeepestHitCounts) {
  Open(FixtureScene());
  HoldTimeline();
  engine::GameObject& canvas = *engine::GameObject::Find("Canvas");
  // The panel is half transparent but still takes the hit, so the cell beneath it must stay
  // unselected while the pressed hand is right above.
  engine::Image& cover = engine::Widgets::CreatePanel(canvas, "Cover", {1, 1, 1, 0.5F});
  cover.rectTransform().SetPosition(engine::RectTransform::Of(Cell(2, 2)->gameObject()).Position());
  hand_->SetPressed(true);
  HandOver(Cell(2, 2), 3);
  EXPECT_FALSE(Cell(2, 2)->IsSelected());
  EXPECT_EQ(view_->EnteredWord(), "");
  // The hand stays pressed and returns to the same place, so the removed cover is the one thing
  // that differs from the failed selection before.
  engine::Destroy(cover.gameObject());
  HandOver(Cell(2, 2), 3);
  EXPECT_TRUE(Cell(2, 2)->IsSelected());
}

TEST_F(AdClipTest, ASelectedCellIsLinkedToTheOneBefore) {
  Open(FixtureScene());
  HoldTimeline();
  const struct {
    const char* what;
    int fromX, fromY, toX, toY;
    // The cell that carries the link, and the side it is on. A link is shown by the left or upper
    // cell of a pair, so going left from (2, 1) to (1, 1) shows the right link of (1, 1). A
    // diagonal step uses the right link of the cell with the smaller x: (2, 0) to (1, 1) also
    // shows it on (1, 1).
    int linkedX, linkedY, link;
  } cases[] = {
      {"to the right", 0, 0, 1, 0, 0, 0, GameCellBase::RIGHT},
      {"to the left", 2, 1, 1, 1, 1, 1, GameCellBase::RIGHT},
      {"down", 1, 0, 1, 1, 1, 0, GameCellBase::BOTTOM},
      {"up", 2, 2, 2, 1, 2, 1, GameCellBase::BOTTOM},
      {"diagonal down right", 0, 1, 1, 2, 0, 1, GameCellBase::RIGHT},
      {"diagonal down left", 2, 0, 1, 1, 1, 1, GameCellBase::RIGHT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        // Each case starts with the links switched off, so that one left by the case before is not
        // counted.
        Cell(x, y)->SetConnectionActive(GameCellBase::ALL, false, nullptr);
      }
    }
    Cell(c.fromX, c.fromY)->Select(true);
    Cell(c.toX, c.toY)->Select(true);
    for (int x = 0; x < 3; ++x) {
      for (int y = 0; y < 3; ++y) {
        const bool linked = x == c.linkedX && y == c.linkedY;
        // The whole board is checked, not just the pair, so a link on a wrong cell fails too. The
        // connection objects must agree with the flags: present on each cell, but active just
        // where the link is.
        EXPECT_EQ(Cell(x, y)->ActiveConnections(), linked ? c.link : GameCellBase::NONE) << x << " " << y;
        ASSERT_NE(Cell(x, y)->RightConnection(), nullptr);
        ASSERT_NE(Cell(x, y)->BottomConnection(), nullptr);
        EXPECT_EQ(Cell(x, y)->RightConnection()->gameObject().ActiveSelf(),
                  linked && c.link == GameCellBase::RIGHT);
        EXPECT_EQ(Cell(x, y)->BottomConnection()->gameObject().ActiveSelf(),
                  linked && c.link == GameCellBase::BOTTOM);
      }
    }
    // The release forgets the last selected cell. Without it, the next case's first Select would
    // be linked to the last cell of this case.
    view_->UnpressEntered();
  }
}

TEST_F(AdClipTest, AReleaseMarksTheWordFoundAndAnEmptyOneStillClearsTheBadge) {
  Open(FixtureScene());
  HoldTimeline();
  Cell(0, 0)->Select(true);
  Cell(1, 0)->Select(true);
  std::size_t plays = engine::Audio::SilentPlays().size();
  view_->UnpressEntered();
  EXPECT_TRUE(Cell(0, 0)->IsFound());
  EXPECT_TRUE(Cell(1, 0)->IsFound());
  EXPECT_FALSE(Cell(2, 0)->IsFound());
  EXPECT_TRUE(Played("word_found", plays));

  // Deselecting leaves the M in the badge, so the release below starts with no selected cell but
  // with a text to clear. The found sound is still expected, while the cell must not become found.
  Cell(2, 2)->Select(true);
  Cell(2, 2)->Select(false);
  ASSERT_EQ(view_->WordBadge()->Message()->GetText(), "M");
  plays = engine::Audio::SilentPlays().size();
  view_->UnpressEntered();
  EXPECT_EQ(view_->WordBadge()->Message()->GetText(), "");
  EXPECT_EQ(view_->EnteredWord(), "");
  EXPECT_EQ(view_->LastSelectedCell(), nullptr);
  EXPECT_FALSE(Cell(2, 2)->IsFound());
  EXPECT_TRUE(Played("word_found", plays));
}

TEST_F(AdClipTest, TitleCellsAppearOneEveryThreeHundredthsInTheTitleColours) {
  Open(FixtureScene());
  HoldTimeline();
  engine::GameObject* title = view_->TitleCellsContainer();
  ASSERT_NE(title, nullptr);
  ASSERT_FALSE(title->ActiveSelf());
  const std::vector<engine::GameObject*> cells = title->Children();
  ASSERT_EQ(cells.size(), 5u);
  for (engine::GameObject* cell : cells) {
    EXPECT_FALSE(cell->ActiveSelf());
  }
  // The container is switched on first and its cells stay hidden; AnimateTitleShow then reveals
  // them one by one.
  title->SetActive(true);
  const std::size_t plays = engine::Audio::SilentPlays().size();
  view_->AnimateTitleShow();
  EXPECT_TRUE(Played("level_complete", plays));
  // In frames of 5 ms from the call, cell i shows in the first frame at or past i × 0.03 s.
  constexpr double kFrame = 0.005;
  // -1 stands for "not shown yet", so that just the first frame in which a cell is active gets
  // recorded.
  std::vector<double> shownAt(cells.size(), -1);
  // Sixty frames of 5 ms make 0.3 s, well past the fifth cell's moment at 4 × 0.03 = 0.12 s.
  for (int frame = 1; frame <= 60; ++frame) {
    scenario_.Step(1, kFrame);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (shownAt[i] < 0 && cells[i]->ActiveSelf()) {
        shownAt[i] = frame * kFrame;
      }
    }
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The window is one frame wide: cell 3 is due at 0.09 s and may show at 0.09 or 0.095 s. The
    // 1e-9 absorbs rounding in the products.
    EXPECT_GT(shownAt[i], 0.03 * static_cast<double>(i) - 1e-9) << i;
    EXPECT_LT(shownAt[i], 0.03 * static_cast<double>(i) + kFrame + 1e-9) << i;
  }
  engine::Color background;
  engine::Color foreground;
  ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#102030", background));
  ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#F0E0D0", foreground));
  std::string letters;
  for (engine::GameObject* object : cells) {
    auto* cell = object->GetComponent<VideoAdsGameCell>();
    EXPECT_TRUE(cell->IsFound());
    // The tile itself takes the title's foreground colour, and the image of its first child takes
    // the background colour.
    EXPECT_EQ(cell->TileColor(), foreground);
    EXPECT_EQ(object->Children()[0]->GetComponent<engine::Image>()->Color(), background);
    letters += cell->Text();
  }
  EXPECT_EQ(letters, "ABCDE");
}

TEST_F(AdClipTest, TheWordColourStartsAtTwoAndEachPressTakesTheNext) {
  Open(FixtureScene());
  HoldTimeline();
  WordColorFactory* colors = WordColorFactory::Instance();
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors->ColorIndex(), 2);
  view_->StartPressAnimation();
  // The press animation needs time before the hand counts as pressed; the test allows it 0.3 s,
  // and the same for the release.
  scenario_.RunFor(0.3);
  EXPECT_EQ(colors->ColorIndex(), 3);
  EXPECT_TRUE(hand_->Pressed());
  view_->StartUnpressAnimation();
  scenario_.RunFor(0.3);
  EXPECT_FALSE(hand_->Pressed());
  view_->StartPressAnimation();
  // No frame runs between this press and the check, so the colour has to move on within the call
  // itself. Going from 3 to 4 also shows that the release in between took no colour.
  EXPECT_EQ(colors->ColorIndex(), 4);
}

TEST_F(AdClipTest, EachShippedClipDragsItsTwoWordsThenShowsTheTitle) {
  UseData(TAMBERLYN_SOURCE_DATA_DIR);
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(language));
    const std::shared_ptr<const nlohmann::json> record =
        engine::Resources::Load(std::string("AdClip/") + language);
    ASSERT_NE(record, nullptr);
    std::string error;
    const std::optional<AdClipScene::Data> data = AdClipScene::Parse(*record, error);
    ASSERT_TRUE(data.has_value()) << error;
    Open();
    ASSERT_NE(view_, nullptr);
    // Open() has already stepped two frames, so the clip's clock does not start at 0 here.
    double now = 2 * engine::Scenario::kFrameDelta;
    // Takes a moment on the clip's own clock and runs just the time still missing to it, so the
    // moments must be passed in rising order.
    const auto runTo = [&](double time) {
      scenario_.RunFor(time - now);
      now = time;
    };
    for (std::size_t word = 0; word < data->presses.size(); ++word) {
      // The word is read 0.03 s before the release, because the release empties it.
      runTo(data->presses[word].unpress - 0.03);
      EXPECT_EQ(view_->EnteredWord(), (*record)["words"][word].get<std::string>()) << word;
    }
    // Counted shortly before the grid is hidden, while the board's cells can still be found and
    // both words have been released.
    runTo(data->hideGridAt - 0.05);
    int found = 0;
    for (VideoAdsGameCell* cell : engine::FindObjectsOfType<VideoAdsGameCell>()) {
      found += cell->IsFound() ? 1 : 0;
    }
    EXPECT_EQ(found, 9) << "the two words' cells, and no others";
    // A title of n letters is complete (n - 1) × 0.03 s after titleAt. The wait is n × 0.03 + 0.1
    // s, so five letters get 0.25 s where 0.12 s is due.
    runTo(data->titleAt + 0.03 * static_cast<double>(data->title.size()) + 0.1);
    std::string title;
    // The letters are joined in the order in which the search returns the cells, so the comparison
    // below also relies on that being the title's order.
    for (VideoAdsGameCell* cell : engine::FindObjectsOfType<VideoAdsGameCell>()) {
      EXPECT_TRUE(cell->IsFound());
      title += cell->Text();
    }
    // The cells give UTF-8 text while the parsed title is UTF-16, hence the conversion before
    // comparing.
    EXPECT_EQ(lang::Utf::ToUtf16(title), data->title) << "only the title's cells are left";
  }
}

TEST_F(AdClipTest, AMissingOrBrokenSceneFileShowsANotice) {
  const auto notice = [] {
    return engine::GameObject::Find(std::string("Canvas/") + AdClipScene::kNoticeName);
  };
  {
    engine::LogCapture capture;
    // The constructor writes no scene file, so this first opening finds no record at all.
    Open();
    EXPECT_NE(notice(), nullptr);
    EXPECT_EQ(view_, nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "AdClip/en.json is missing"));
  }
  {
    engine::LogCapture capture;
    // The text breaks off in the middle of the object, so the file exists but is not valid JSON.
    folder_.Write("resources/AdClip/en.json", "{\"columns\": 3,");
    // Without this, the second opening could be answered by whatever the first lookup left in the
    // cache, not by the file just written.
    engine::Resources::ClearCache();
    Open();
    EXPECT_NE(notice(), nullptr);
    EXPECT_EQ(view_, nullptr);
  }
}

TEST(AdClipSceneParseTest, RefusesRecordsThatCannotBePlayed) {
  const struct {
    const char* what;
    const char* member;
    nlohmann::json value;
    // A part of the error text that has to name the member, or the rule it breaks, so that a
    // refusal for some other reason does not pass.
    const char* fault;
  } cases[] = {
      {"no board size", "columns", "three", "\"columns\""},
      {"a board too large", "rows", 9, "\"rows\""},
      {"a row too short", "board", {"CAT", "OX", "GYM"}, "one letter per column"},
      {"too few rows", "board", {"CAT", "OXE"}, "one text per row"},
      {"no title", "title", "", "\"title\""},
      {"a colour that is none", "titleForegroundColor", "#12345G", "\"titleForegroundColor\""},
      {"no sounds", "sounds", 3, "\"sounds\""},
      {"a negative moment", "hideGridAt", -1, "\"hideGridAt\""},
      {"a release before its press", "presses", {{{"press", 2}, {"unpress", 1}}}, "\"presses\""},
      {"a hand point without time", "hand", {{{"x", 1}, {"y", 1}}}, "\"hand\""},
      {"no length", "length", 0, "\"length\""},
  };
  std::string error;
  // The unchanged fixture must parse first. Each case then replaces one member of it, so a refusal
  // can be put down to that member.
  ASSERT_TRUE(AdClipScene::Parse(FixtureScene(), error).has_value()) << error;
  for (const auto& c : cases) {
    nlohmann::json record = FixtureScene();
    record[c.member] = c.value;
    error.clear();
    EXPECT_FALSE(AdClipScene::Parse(record, error).has_value()) << c.what;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
  }
  // A record that is an array instead of an object must be refused as well, without any member to
  // name.
  EXPECT_FALSE(AdClipScene::Parse(nlohmann::json::array(), error).has_value());
}

}  // namespace
