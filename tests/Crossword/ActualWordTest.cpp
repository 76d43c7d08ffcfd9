// The typed-word display: the submit button's word and enabled state, the tips it shows, and the plain
// label without a button.
#include "Crossword/ActualWord.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Widgets.h"

namespace {

// The widgets are built once per test and wired to the component only by Use, so a test calls Use
// before it sets a word. The pointers own nothing; they point at objects that hang under the
// canvas.
class ActualWordTest : public ::testing::Test {
 protected:
  // Both labels start empty, so a label that still reads "" at the end of a test has not been
  // written to.
  ActualWordTest() {
    engine::GameObject& root = engine::Widgets::CreateCanvas("Canvas").gameObject();
    engine::Image& button = engine::Widgets::CreatePanel(root, "Submit", {1, 1, 1, 1});
    submitText_ = &engine::Widgets::CreateText(button.gameObject(), "Word", "");
    aloneText_ = &engine::Widgets::CreateText(root, "Alone", "");
    tip_ = &engine::Widgets::CreateElement(root, "Tip").gameObject();
    wrong_ = &engine::Widgets::CreateElement(root, "Wrong").gameObject();
    taken_ = &engine::Widgets::CreateElement(root, "Taken").gameObject();
    button_ = &button;
    word_ = &root.AddComponent<ActualWord>();
  }
  // The same widgets are handed over in both modes and only the last flag differs, which lets a
  // test check the label that should stay untouched.
  void Use(bool submitButton) {
    word_->Setup(
        {&button_->gameObject(), tip_, wrong_, taken_, button_, submitText_, aloneText_, submitButton});
  }
  // Which of the tip, wrong-word and taken-word tips show.
  std::vector<bool> Tips() const { return {tip_->ActiveSelf(), wrong_->ActiveSelf(), taken_->ActiveSelf()}; }

  engine::Scenario scenario_;
  ActualWord* word_ = nullptr;
  engine::Image* button_ = nullptr;
  engine::Text* submitText_ = nullptr;
  engine::Text* aloneText_ = nullptr;
  engine::GameObject* tip_ = nullptr;
  engine::GameObject* wrong_ = nullptr;
  engine::GameObject* taken_ = nullptr;
};

TEST_F(ActualWordTest, TheSubmitButtonTakesTheWordAndIsEnabledOnlyForOne) {
  Use(true);
  word_->SetText("cat");
  EXPECT_EQ(word_->text(), "cat");
  EXPECT_EQ(submitText_->GetText(), "cat");
  EXPECT_EQ(aloneText_->GetText(), "");
  EXPECT_TRUE(button_->Enabled());
  EXPECT_EQ(Tips(), (std::vector<bool>{true, false, false}));
  // Clearing the word must undo both effects of the first one: the button goes off and the tip
  // hides.
  word_->SetText("");
  EXPECT_FALSE(button_->Enabled());
  EXPECT_EQ(Tips(), (std::vector<bool>{false, false, false}));
  // The flag governs the tip alone; a word still enables the button.
  word_->NeedShowTip = false;
  word_->SetText("dog");
  EXPECT_TRUE(button_->Enabled());
  EXPECT_EQ(Tips(), (std::vector<bool>{false, false, false})) << "the tip is not wanted";
}

TEST_F(ActualWordTest, ATipOfATypeHidesTheOthers) {
  Use(true);
  word_->SetText("cat");
  // The cases run in order on one component, so each also proves that the previous tip is taken
  // down: the taken-word case fails if the wrong-word tip of the case before it stays up.
  const struct {
    ActualWord::TipType type;
    std::vector<bool> shown;
    const char* logged;
  } cases[] = {
      {ActualWord::TipType::WrongWord, {false, true, false}, "ShowTip WrongWord"},
      {ActualWord::TipType::AlreadySubmittedWord, {false, false, true}, "ShowTip AlreadySubmittedWord"},
      {ActualWord::TipType::None, {false, false, false}, "ShowTip None"},
  };
  for (const auto& c : cases) {
    // A capture made afresh for each case keeps an earlier case's message from satisfying the
    // check.
    engine::LogCapture log;
    word_->ShowTip(c.type);
    EXPECT_EQ(Tips(), c.shown) << c.logged;
    EXPECT_TRUE(log.Contains(c.logged));
  }
  // The last case left no tip showing. The word is still "cat", so the check brings the ordinary
  // tip back.
  word_->CheckTipsVisibility();
  EXPECT_EQ(Tips(), (std::vector<bool>{true, false, false}));
}

TEST_F(ActualWordTest, WithoutTheButtonThePlainLabelShowsTheWord) {
  Use(false);
  word_->SetText("sun");
  EXPECT_EQ(word_->text(), "sun");
  EXPECT_EQ(aloneText_->GetText(), "sun");
  EXPECT_EQ(submitText_->GetText(), "");
  EXPECT_TRUE(button_->Enabled()) << "the button is left alone";
}

}  // namespace
