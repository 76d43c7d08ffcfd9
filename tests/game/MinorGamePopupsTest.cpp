// The smaller pieces of the game screen family: the pack-completion popup and its page split, the hint
// shops, the words catcher, the level widget and the level-progress component.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PopupManager.h"
#include "engine/Scenario.h"
#include "engine/ScriptedInput.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "game/BonusShopDialog.h"
#include "game/CompletePackDialog.h"
#include "game/Completed/LevelManager.h"
#include "game/LevelWidget.h"
#include "game/WordBonusShopDialog.h"
#include "game/WordsCatcher.h"
#include "services/FirebaseRemoteConfig.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/ShopDialog.h"
#include "shell/TouchBlocker.h"
#include "shell/pack/PacksDataManager.h"

namespace {

// Tests the message split as a plain function over a table of texts, then the popups and widgets
// as live objects whose time is stepped by a scenario. Clicks go straight to the handlers, and
// simulated time passes between them because popups open, change page and close over several
// frames. The hint shops take their unit prices from remote defaults and the player's coins and
// hints from the store, so their tests set both before buying.
std::string Words(int count, const std::string& word) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // The blank goes before every word but the first, so n words of 4 letters take 5n - 1
    // characters: 36 words take 179.
    text += (i == 0 ? "" : " ") + word;
  }
  return text;
}

// The table covers both limits passed to the split: the page length of 180 and the tail length of
// 30.
TEST(SplitMessageToPartsTest, PagesBreakBeforeAWordThatWouldReachTheLengthAndAShortTailJoinsTheLastPage) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<std::size_t> lengths;
  };
  // Words of 4 letters: a page takes 36 of them (179 units would be reached by the 37th: 179 + 4 ≥ 180).
  const std::vector<Case> cases = {
      {"400 characters in three pages", Words(80, "abcd"), {179, 179, 39}},
      {"a tail of 19 joins", Words(76, "abcd"), {179, 199}},
      {"one short text stays", "tiny", {4}},
      {"runs of blanks count once", "  ab   cd  ", {5}},
      {"an overlong word is a page of its own", std::string(200, 'x') + " " + Words(40, "abcd"), {200, 199}},
      {"nothing gives no page", "   ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With 80 words, two pages of 36 leave 8 words, 39 units, which is enough for a page of their
    // own. With 76 words only 4 are left, 19 units, so they join the second page: 179 + 1 + 19 =
    // 199. A joined last page may therefore be longer than 180.
    const std::vector<std::string> parts = CompletePackDialog::SplitMessageToParts(c.text, 180, 30);
    // Comparing the list of sizes checks the number of pages along with where each one breaks.
    // Size in bytes will do because these texts are plain ASCII.
    std::vector<std::size_t> lengths;
    for (const std::string& part : parts) {
      EXPECT_FALSE(part.empty());
      lengths.push_back(part.size());
    }
    EXPECT_EQ(lengths, c.lengths);
  }
  // Length counts UTF-16 units, not bytes: 50 Cyrillic words of 4 letters fit in 36 a page as Latin ones do.
  EXPECT_EQ(CompletePackDialog::SplitMessageToParts(Words(50, "слон"), 180, 30).size(), 2U);
}

// Every test gets its own in-memory store, so coins, hints and the rate flag do not carry over
// from one test to the next.
class MinorGamePopupsTest : public ::testing::Test {
 protected:
  MinorGamePopupsTest() {
    engine::Paths::SetDataDir(TAMBERLYN_SOURCE_DATA_DIR);
    engine::Settings::Use(store);
    engine::Localization::SetCurrentLanguageCode("en");
    PacksDataManager::InitPacks();
    TouchBlocker::Create();
  }
  ~MinorGamePopupsTest() override { engine::Settings::Use(nullptr); }

  void RemotePrices(std::string letter, std::string word) {
    // These defaults live outside the store, so each test that depends on a price sets it first.
    // Prices are passed as text, which lets a test supply one that is not a usable number.
    services::FirebaseRemoteConfig::SetDefaultsAsync(
        {{"letter_bonus_price", std::move(letter)}, {"word_bonus_price", std::move(word)}});
  }

  std::shared_ptr<engine::Settings> store = engine::Settings::InMemory();
  engine::Scenario scenario;
};

TEST_F(MinorGamePopupsTest, ThePackPopupPagesItsPartsAndShowsTheWayOutOnTheLastPage) {
  const std::string pack = *PacksDataManager::GetPackId(1);
  CompletePackDialog* popup = CompletePackDialog::Show(pack, {"one", "two", "three"});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(DataManager::NeedShowRateDialog()) << "the second pack's index is odd";
  EXPECT_EQ(popup->ShownText(), "one");
  EXPECT_FALSE(popup->MenuShown());
  EXPECT_FALSE(popup->NextInteractable());
  // The click comes before the controls are enabled and must be dropped, not kept for later: the
  // part is still 0 a second after it.
  popup->OnNextClick();
  scenario.RunFor(1);
  EXPECT_EQ(popup->CurrentPart(), 0) << "the controls wait five seconds";
  // Together with the second before it this makes 5.1 s, just past the wait.
  scenario.RunFor(4.1);
  EXPECT_TRUE(popup->NextInteractable());
  EXPECT_FALSE(popup->PrevInteractable());
  popup->OnNextClick();
  // The second click falls into the change started by the first. If it counted, the popup would
  // end on part 2 instead of 1.
  popup->OnNextClick();
  EXPECT_TRUE(popup->ChangeInProgress());
  scenario.RunFor(1);
  EXPECT_EQ(popup->CurrentPart(), 1) << "a click during a change is ignored";
  EXPECT_EQ(popup->ShownText(), "two");
  EXPECT_TRUE(popup->PrevInteractable());
  // Pressed on the second of three pages, where the menu button has not appeared yet, so the popup
  // must stay open.
  engine::ScriptedInput::Key(engine::KeyCode::Escape);
  scenario.Step(2);
  EXPECT_EQ(CompletePackDialog::Instance(), popup) << "the back key waits for the menu button";
  popup->OnNextClick();
  scenario.RunFor(1);
  // On the last page the way forward is closed, and the menu and share buttons appear.
  EXPECT_EQ(popup->ShownText(), "three");
  EXPECT_FALSE(popup->NextInteractable());
  EXPECT_TRUE(popup->MenuShown());
  EXPECT_TRUE(popup->ShareShown());
  popup->OnPrevClick();
  scenario.RunFor(1);
  EXPECT_EQ(popup->ShownText(), "two");
  // The popup has gone back to the second page, and the home click must still close it.
  popup->OnHomeClick();
  scenario.RunFor(1);
  EXPECT_EQ(CompletePackDialog::Instance(), nullptr);
}

TEST_F(MinorGamePopupsTest, ThePackPopupWithoutPartsShowsMenuAndShareAtOnce) {
  CompletePackDialog* popup = CompletePackDialog::Show(*PacksDataManager::GetPackId(2));
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(DataManager::NeedShowRateDialog()) << "the third pack's index is even";
  EXPECT_TRUE(popup->MenuShown());
  EXPECT_TRUE(popup->ShareShown());
  // Longer than the five-second wait, so the arrows stay off because there is nothing to page and
  // not because it is too early.
  scenario.RunFor(6);
  EXPECT_FALSE(popup->NextInteractable());
  EXPECT_FALSE(popup->PrevInteractable());
}

TEST_F(MinorGamePopupsTest, AHintShopBuysWithinTheCoinsAndOtherwiseOpensTheCoinShop) {
  struct Case {
    std::string name;
    bool words;
    int coins;
    // Index of the offer, not a count: 0, 1 and 2 stand for 1, 3 and 9 hints. The cost is that
    // count times the unit price, so offer 2 at 250 costs 2250 and 2249 coins are one too few.
    int offer;
    int coinsAfter;
    int hintsAdded;
    bool coinShop;
  };
  RemotePrices("100", "250");
  for (const Case& c : {Case{"250 coins cannot buy 3 letters at 100", false, 250, 1, 250, 0, true},
                        Case{"300 coins buy 3 letters", false, 300, 1, 0, 3, false},
                        Case{"one word at 250", true, 260, 0, 10, 1, false},
                        Case{"nine words are 2250", true, 2249, 2, 2249, 0, true}}) {
    SCOPED_TRACE(c.name);
    DataManager::SetCoins(c.coins);
    // The store is shared by all the cases, so hints bought in an earlier one are still there.
    // Only the difference is compared.
    const int hints = c.words ? DataManager::WordBonusAmount() : DataManager::LetterBonusAmount();
    // Both branches are cast to the common base, because the conditional needs one type and the
    // two shops are separate classes.
    HintShopDialog* shop = c.words ? static_cast<HintShopDialog*>(WordBonusShopDialog::Show())
                                   : static_cast<HintShopDialog*>(BonusShopDialog::Show());
    ASSERT_NE(shop, nullptr);
    scenario.RunFor(1);
    shop->OnBuyClick(c.offer);
    scenario.RunFor(1);
    EXPECT_EQ(DataManager::Coins(), c.coinsAfter);
    EXPECT_EQ((c.words ? DataManager::WordBonusAmount() : DataManager::LetterBonusAmount()) - hints,
              c.hintsAdded);
    engine::Popup* last = engine::PopupManager::LastShownPopup();
    // The pointer is tested first because no popup may be left once a purchase has closed the hint
    // shop.
    EXPECT_EQ(last != nullptr && last->PopupName() == ShopDialog::kName, c.coinShop);
    EXPECT_EQ(c.words ? static_cast<HintShopDialog*>(WordBonusShopDialog::Instance())
                      : static_cast<HintShopDialog*>(BonusShopDialog::Instance()),
              nullptr)
        << "the hint shop hides either way";
    // The coin shop is closed here, so the next case cannot mistake it for one it opened itself.
    if (last != nullptr) {
      last->Hide(true);
    }
    scenario.RunFor(1);
  }
}

TEST_F(MinorGamePopupsTest, AHintShopShowsCountsWithTheirWordsAndPricesReadOnceAShow) {
  RemotePrices("100", "250");
  BonusShopDialog* letters = BonusShopDialog::Show();
  ASSERT_NE(letters, nullptr);
  EXPECT_EQ(letters->TitleText(0), "1 letter");
  EXPECT_EQ(letters->TitleText(2), "9 letters");
  // The middle offer is three letters at 100 each.
  EXPECT_EQ(letters->PriceText(1), "300");
  // The price changes while the shop is open. A fresh read would give 3 x 50 = 150, but the text
  // and the charge must both stay at the 300 read on show.
  RemotePrices("50", "250");
  EXPECT_EQ(letters->PriceText(1), "300") << "the shown price is the one charged";
  DataManager::SetCoins(300);
  letters->OnBuyClick(1);
  EXPECT_EQ(DataManager::Coins(), 0);
  scenario.RunFor(1);

  struct Bad {
    std::string price;
  };
  // One price for each way of being unusable: no number, a negative one, one beyond the 32-bit
  // integer range and one with a fraction. Each must fall back to 250 and leave a log entry naming
  // the key.
  for (const Bad& bad : {Bad{"cheap"}, Bad{"-5"}, Bad{"99999999999"}, Bad{"12.5"}}) {
    SCOPED_TRACE(bad.price);
    RemotePrices("100", bad.price);
    // Started before the shop is shown, because the price is read, and its problem logged, during
    // the show.
    engine::LogCapture log;
    WordBonusShopDialog* words = WordBonusShopDialog::Show();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->Price(), 250) << "the table's default";
    EXPECT_EQ(words->PriceText(2), "2250");
    EXPECT_EQ(words->TitleText(1), "3 words");
    EXPECT_TRUE(log.Contains("word_bonus_price"));
    words->OnOkClick();
    scenario.RunFor(1);
  }
}

// Each offer's name fits on one line left of its price button, in every language and for the longest
// price.
TEST_F(MinorGamePopupsTest, AHintShopsOfferNamesStandClearOfTheirPriceButtonsInAllFiveLanguages) {
  // Five digits per hint give the nine-hint offer a price of 899991, six digits wide.
  RemotePrices("99999", "99999");
  // Returns the left and right edges of the text's rectangle in world coordinates, so it can be
  // compared with a button under another parent.
  auto world = [](engine::Text& text) {
    const auto corners = engine::RectTransform::Of(text.gameObject()).GetWorldCorners();
    return std::pair{corners[0].x, corners[2].x};
  };
  for (const char* language : {"ru", "en", "de", "id", "pt-BR"}) {
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(language));
    for (const bool words : {false, true}) {
      // Opened anew for each language and kind, so its texts are made in the language just set.
      HintShopDialog* shop = words ? static_cast<HintShopDialog*>(WordBonusShopDialog::Show())
                                   : static_cast<HintShopDialog*>(BonusShopDialog::Show());
      ASSERT_NE(shop, nullptr);
      scenario.RunFor(1);
      for (const int count : HintShopDialog::kCounts) {
        engine::GameObject* row = nullptr;
        for (engine::RectTransform* rect :
             shop->gameObject().GetComponentsInChildren<engine::RectTransform>()) {
          // Rows are found by name, for example "Offer3" for the three-hint offer. The search
          // covers all rectangles below the shop, so the row may sit at any depth.
          row = rect->gameObject().Name() == "Offer" + std::to_string(count) ? &rect->gameObject() : row;
        }
        ASSERT_NE(row, nullptr);
        engine::Text* name = nullptr;
        engine::GameObject* button = nullptr;
        for (engine::GameObject* child : row->Children()) {
          name = child->Name() == "Title" ? child->GetComponent<engine::Text>() : name;
          button = child->Name() == "Buy" ? child : button;
        }
        ASSERT_TRUE(name != nullptr && button != nullptr);
        SCOPED_TRACE(std::string(language) + " " + name->GetText());
        // The name must fit its own rectangle, and the next check keeps that rectangle left of the
        // button. Only the two together prove that the drawn text stays clear of the price.
        EXPECT_LE(name->PreferredWidth(), name->rectTransform().Size().x);
        EXPECT_LE(world(*name).second, engine::RectTransform::Of(*button).GetWorldCorners()[0].x);
        const engine::Text& price = *button->GetComponentInChildren<engine::Text>();
        EXPECT_LE(price.PreferredWidth(), price.rectTransform().Size().x) << price.GetText();
      }
      shop->OnOkClick();
      scenario.RunFor(1);
    }
  }
}

TEST_F(MinorGamePopupsTest, TheWordsCatcherIsDarkByDefaultLitInTutorialModeAndBusyWhileItsShowPlays) {
  engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
  engine::GameObject& object = engine::GameObject::Create("Catcher", &canvas.gameObject());
  engine::Image& shadow = engine::Widgets::CreateImage(object, "Shadow", "circle");
  engine::Image& dark = engine::Widgets::CreateImage(object, "Dark", "circle");
  engine::Image& light = engine::Widgets::CreateImage(object, "Light", "circle");
  // The catcher's show plays through this animator, so the controller is in place before the
  // catcher is added.
  object.AddComponent<engine::Animator>().SetController(WordsCatcher::Controller());
  auto& catcher = object.AddComponent<WordsCatcher>();
  catcher.Setup(&shadow, &dark, &light);
  scenario.Step();
  catcher.ApplyTutorialMode();
  EXPECT_FALSE(shadow.gameObject().ActiveSelf());
  EXPECT_FALSE(dark.gameObject().ActiveSelf());
  EXPECT_TRUE(light.gameObject().ActiveSelf());
  catcher.LaunchShowAnimation();
  EXPECT_TRUE(catcher.InProgress());
  // Still busy after 0.5 s and finished after 1.5 s, so the show's length must stay between the
  // two.
  scenario.RunFor(0.5);
  EXPECT_TRUE(catcher.InProgress());
  scenario.RunFor(1);
  EXPECT_FALSE(catcher.InProgress());
  EXPECT_TRUE(shadow.gameObject().ActiveSelf()) << "the default mode returns once the show is over";
  EXPECT_TRUE(dark.gameObject().ActiveSelf());
  EXPECT_FALSE(light.gameObject().ActiveSelf());
}

TEST_F(MinorGamePopupsTest, TheLevelWidgetSwitchesLooksControlsAndBothLooksTexts) {
  engine::Canvas& canvas = engine::Widgets::CreateCanvas("Canvas");
  engine::GameObject& root = engine::GameObject::Create("Level widget", &canvas.gameObject());
  engine::GameObject& available = engine::GameObject::Create("Available", &root);
  engine::GameObject& unavailable = engine::GameObject::Create("Unavailable", &root);
  auto text = [](engine::GameObject& parent, const char* name) -> engine::Text& {
    return engine::Widgets::CreateText(parent, name, "");
  };
  // Each look has its own pair of texts. The setters must write both pairs, or switching the look
  // would reveal an old number or word.
  engine::Text& number = text(available, "Number");
  engine::Text& word = text(available, "Word");
  engine::Text& numberOff = text(unavailable, "Number");
  engine::Text& wordOff = text(unavailable, "Word");
  engine::Button& prev = engine::Widgets::CreateButton(root, "Prev", "<");
  engine::Button& next = engine::Widgets::CreateButton(root, "Next", ">");
  auto& widget = root.AddComponent<LevelWidget>();
  // The fields are filled by position, and neighbours share a type: four texts, two buttons, two
  // objects. Swapping two of the same type would compile and connect the wrong parts.
  widget.Setup({&number, &word, &numberOff, &wordOff, &prev, &next, &available, &unavailable});
  widget.SetEnabled(false);
  EXPECT_FALSE(available.ActiveSelf());
  EXPECT_TRUE(unavailable.ActiveSelf());
  widget.SetEnabled(true);
  EXPECT_TRUE(available.ActiveSelf());
  EXPECT_FALSE(unavailable.ActiveSelf());
  // The two arrows get opposite values, so a setter that reached the wrong button would be
  // noticed.
  widget.SetPrevAvailable(false);
  widget.SetNextAvailable(true);
  EXPECT_FALSE(prev.Interactable());
  EXPECT_TRUE(next.Interactable());
  widget.SetLevelNumberText("12");
  widget.SetLevelWordText("moon");
  EXPECT_EQ(number.GetText(), "12");
  EXPECT_EQ(numberOff.GetText(), "12");
  EXPECT_EQ(word.GetText(), "moon");
  EXPECT_EQ(wordOff.GetText(), "moon");
}

TEST_F(MinorGamePopupsTest, TheLevelProgressComponentPublishesItselfAndKeepsThePreviousNumber) {
  auto& manager = engine::GameObject::Create("LevelManager").AddComponent<Completed::LevelManager>();
  // Checked before any frame has run: the component is reachable as soon as it is added. At that
  // point -1 marks that there is no previous level.
  EXPECT_EQ(Completed::LevelManager::Instance(), &manager);
  EXPECT_EQ(manager.PrevLevelNumber(), -1);
  EXPECT_EQ(manager.CurrentLevelNumber(), 0);
  // The level table is read only after a first frame has passed.
  scenario.Step();
  ASSERT_EQ(manager.mLevels().size(), 2U);
  EXPECT_FLOAT_EQ(manager.mLevels()[0].getTargetScorePercent(), 0.12F);
  EXPECT_FLOAT_EQ(manager.mLevels()[1].getTargetScorePercent(), 0.126F);
  EXPECT_EQ(manager.mLevels()[1].getBonusScorePercentCoins(), 0);
  // The table has two entries, so 7 lies outside it and must give 0 instead of reading past the
  // end.
  EXPECT_EQ(manager.getScoreToComplete(7), 0);
  manager.SetCurrentLevelNumber(4);
  // Two changes are needed to see the hand-over: the second moves 4 into the previous number while
  // 9 becomes the current one.
  manager.SetCurrentLevelNumber(9);
  EXPECT_EQ(manager.PrevLevelNumber(), 4);
  EXPECT_EQ(manager.CurrentLevelNumber(), 9);
}

}  // namespace
