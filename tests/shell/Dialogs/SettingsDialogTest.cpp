// The settings popup: volumes set from and stored to the player data (the music follows at once), the
// current language's flag and name, the buttons it opens, and the press counter of the debug override.
#include "shell/Dialogs/SettingsDialog.h"
#include "shell/Dialogs/SettingsDialogNeighbours.h"

#include <cmath>
#include <string>
#include <vector>

#include "ShellPopupFixture.h"
#include "core/PreloadSystem.h"
#include "core/RCManager.h"
#include "engine/AudioMixer.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/UrlOpener.h"
#include "services/FirebaseRemoteConfig.h"
#include "services/ServiceCallLog.h"
#include "shell/DataManager.h"
#include "shell/DialogUtil/AudioMixerHelper.h"
#include "shell/Dialogs/LanguageSettingsDialog.h"
#include "shell/Dialogs/ProfileDialog.h"
#include "shell/GameMusicHandler.h"

namespace {

using DialogUtil::AudioMixerHelper;

// Checks the settings popup in both directions: stored values appearing on its controls, and
// presses on those controls reaching the player data, the mixer and the settings store. Shown
// opens the popup and waits out its transition, then PressSlider turns a share of the track into a
// screen point and taps it. A tap advances one frame, so results are read straight after it. Tests
// that show the popup repeatedly press Ok and settle in between, which makes each Shown a new
// show.
class SettingsDialogTest : public shelltest::ShellPopupFixture {
 protected:
  SettingsDialog& Shown() {
    SettingsDialog* dialog = SettingsDialog::Show();
    EXPECT_NE(dialog, nullptr);
    Settle();
    return *dialog;
  }
  // Presses the slider's track at a share of its width (0 its left end, 1 its right end).
  void PressSlider(engine::Slider& slider, float share) {
    // Corners 0 and 3 give the track's left and right ends, corners 0 and 1 its two heights. With
    // ends at x 100 and 300, a share of 0.7 presses at 100 + 200 * 0.7 = 240, halfway up the
    // track.
    const auto corners = slider.rectTransform().GetWorldCorners();
    const float y = (corners[0].y + corners[1].y) / 2;
    TapAt({corners[0].x + (corners[3].x - corners[0].x) * share, y});
  }
};

TEST_F(SettingsDialogTest, ShowSetsTheSlidersToTheStoredVolumesWithoutStoringAnything) {
  // The two volumes differ, so sliders wired to each other's value would fail.
  DataManager::SetMusicVolume(0.3F);
  AudioMixerHelper::Instance().SetSFXVolume(0.6F);
  int musicEvents = 0;
  // Subscribed after the volume is set, so that call is not counted and any event must come from
  // showing the popup.
  auto counting = DataManager::MusicVolumeChangedEvent().Subscribe([&](float) { ++musicEvents; });

  SettingsDialog& dialog = Shown();
  EXPECT_FLOAT_EQ(dialog.MusicSlider()->Value(), 0.3F);
  EXPECT_FLOAT_EQ(dialog.SfxSlider()->Value(), 0.6F);
  EXPECT_EQ(musicEvents, 0);
  EXPECT_EQ(SettingsDialog::Instance(), &dialog);
  EXPECT_EQ(Top(), dialog.popup());
  EXPECT_EQ(ScreenHits("SettingsPopup"), 1);
}

TEST_F(SettingsDialogTest, MusicAtZeroIsStoredAndSilencesThePlayingMusicAtOnceAndSoundMovesTheMixer) {
  DataManager::SetMusicVolume(0.8F);
  auto& music = engine::GameObject::Create("Music").AddComponent<engine::AudioSource>();
  music.gameObject().AddComponent<GameMusicHandler>();
  // One frame lets the handler bring the stored 0.8 to the audio source. The assert after it makes
  // sure the music is audible first, otherwise the later silence would prove nothing.
  scenario_.Step();
  ASSERT_FLOAT_EQ(music.Volume(), 0.8F);
  SettingsDialog& dialog = Shown();

  // PressSlider ends in a single step and no further frame runs before the checks, so a handler
  // that caught up one frame later would fail.
  PressSlider(*dialog.MusicSlider(), 0);
  EXPECT_FLOAT_EQ(DataManager::MusicVolume(), 0);
  EXPECT_FLOAT_EQ(music.Volume(), 0) << "in the frame of the press";

  PressSlider(*dialog.SfxSlider(), 0.5F);
  EXPECT_NEAR(DataManager::SFXVolume(), 0.5F, 0.02F);
  // The mixer holds decibels: a volume of 0.5 is 20 * log10(0.5), about -6.02. The expected value
  // is built from the stored volume, as the press may land up to 0.02 away from 0.5. A missing
  // mixer parameter becomes NAN, which is near no number and so fails.
  EXPECT_NEAR(engine::AudioMixer::Main().GetFloat(AudioMixerHelper::GENERAL_VOLUME).value_or(NAN),
              20 * std::log10(DataManager::SFXVolume()), 1e-3F);
  EXPECT_FLOAT_EQ(DataManager::MusicVolume(), 0) << "the sound slider leaves the music";
}

TEST_F(SettingsDialogTest, TheCurrentLanguageShowsItsFlagAloneAndItsName) {
  for (const InterfaceLanguage& language : LanguageSettingsDialog::kLanguages) {
    SCOPED_TRACE(std::string(language.code));
    ASSERT_TRUE(engine::Localization::SetCurrentLanguageCode(language.code));
    SettingsDialog& dialog = Shown();
    // The order must match kLanguages, because the loop below uses one index for both: icon 0 is
    // reported under the code of language 0. A language added there needs its icon added at the
    // same place here.
    const std::vector<engine::GameObject*> icons{dialog.EnglishIcon(), dialog.RussianIcon(),
                                                 dialog.GermanIcon(), dialog.IndonesianIcon(),
                                                 dialog.PortugueseIcon()};
    std::vector<std::string> active;
    // Gathers every lit flag instead of looking only at the expected one, so a flag left on from
    // the previous language gives two codes and fails.
    for (std::size_t i = 0; i < icons.size(); ++i) {
      if (icons[i]->ActiveSelf()) {
        active.emplace_back(LanguageSettingsDialog::kLanguages[i].code);
      }
    }
    EXPECT_EQ(active, std::vector<std::string>{std::string(language.code)});
    EXPECT_EQ(dialog.LanguageLabel()->GetText(),
              SettingsDialog::LanguageLabelText(engine::Localization::CurrentLanguageName()));
    EXPECT_FALSE(dialog.LanguageLabel()->GetText().empty());
    dialog.OnOkPressed();
    Settle();
  }
}

TEST_F(SettingsDialogTest, ALanguageNameIsShownUpToItsFirstCommaOrHyphen) {
  // Whichever mark comes first ends the name: "Bahasa-Indonesia, baku" stops at the hyphen and
  // "Deutsch, Schweiz - Basel" at the comma. Brackets and spaces do not cut, and a mark in first
  // place leaves an empty text.
  const std::pair<const char*, const char*> cases[] = {
      {"English", "English"},
      {"Português (Brasil)", "Português (Brasil)"},
      {"English, United Kingdom", "English"},
      {"Bahasa-Indonesia, baku", "Bahasa"},
      {"Deutsch, Schweiz - Basel", "Deutsch"},
      {"-leading", ""},
      {"", ""},
  };
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(SettingsDialog::LanguageLabelText(name), shown) << name;
  }
}

TEST_F(SettingsDialogTest, TheButtonsOpenTheLanguageAndProfilePopupsAndOkHides) {
  SettingsDialog& dialog = Shown();
  Tap(Child(dialog.gameObject(), "Panel/Language"));
  ASSERT_NE(LanguageSettingsDialog::Instance(), nullptr);
  EXPECT_EQ(Top(), LanguageSettingsDialog::Instance()->popup());
  LanguageSettingsDialog::Instance()->OnClosePressed();
  Settle();

  dialog.OnProfilePressed();
  ASSERT_NE(ProfileDialog::Instance(), nullptr);
  EXPECT_EQ(ProfileDialog::Instance()->ButtonText()->GetText(), engine::Localization::Translate("save"));
  ProfileDialog::Instance()->OnClosePressed();
  Settle();

  engine::Popup* own = dialog.popup();
  // No Settle follows, since the check needs the popup while it is still hiding, a state that
  // passes once the transition ends.
  dialog.OnOkPressed();
  EXPECT_EQ(own->Visibility(), engine::VisibilityState::Hiding);
}

TEST_F(SettingsDialogTest, ThePrivacyPolicyOpensTheRemoteAddressAndRefusesOneThatIsNoHttpsAddress) {
  SettingsDialog& dialog = Shown();
  dialog.OnPrivacyPolicyPressed();
  EXPECT_EQ(engine::UrlOpener::RecordedUrls(), std::vector<std::string>{"https://tamberlyn.example/privacy"})
      << "the asset's default before any fetch";

  // The fetch result is scripted before RCManager is added, so that its fetch finds this answer.
  services::FirebaseRemoteConfig::Script({{services::FirebaseRemoteConfig::FetchOutcome::Success,
                                           {{"privacy_policy_link", "file:///etc/passwd"}}}});
  PreloadSystem::InitializeFirebaseManagersSet(
      {[](engine::GameObject& managers) { managers.AddComponent<RCManager>(); }});
  ASSERT_TRUE(scenario_.RunUntil([] { return RCManager::IsFetched(); }, 60));
  // Makes sure the file address really arrived through the remote config. Without this, the
  // refusal below could pass merely because the default was still in use.
  ASSERT_EQ(RCManager::GetString("privacy_policy_link"), "file:///etc/passwd");
  engine::LogCapture capture;
  dialog.OnPrivacyPolicyPressed();
  // The one entry is the default address from the first press; the refused one adds nothing.
  EXPECT_EQ(engine::UrlOpener::RecordedUrls().size(), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Refused to open \"file:///etc/passwd\""));
}

TEST_F(SettingsDialogTest, TenPressesOnTheSoundSliderFlipTheDebugOverrideAndEachShowRestartsTheCount) {
  struct Refreshes final : SettingsDialogNeighbours {
    std::vector<bool> asked;
    void RequestManualOverrideRefresh(bool openPanelIfEnabled) override {
      asked.push_back(openPanelIfEnabled);
    }
  };
  const auto refreshes = std::make_shared<Refreshes>();
  SettingsDialogNeighbours::Use(refreshes);
  SettingsDialog* dialog = &Shown();
  // Nine presses stop one short of the flip. If the count survived hiding, the first press after
  // the next show would be the tenth and would write the key.
  for (int i = 0; i < 9; ++i) {
    PressSlider(*dialog->SfxSlider(), 0.7F);
  }
  EXPECT_EQ(dialog->SoundSliderTapCount(), 9);
  dialog->OnOkPressed();
  Settle();
  dialog = &Shown();
  EXPECT_EQ(dialog->SoundSliderTapCount(), 0);
  for (int i = 0; i < 9; ++i) {
    PressSlider(*dialog->SfxSlider(), 0.7F);
  }
  EXPECT_FALSE(store_->HasKey(SettingsDialog::DebugPanelManualOverrideKey));

  // The tenth press since this show writes 1, asks for a refresh with true and sets the count back
  // to 0.
  PressSlider(*dialog->SfxSlider(), 0.7F);
  EXPECT_EQ(store_->GetInt(SettingsDialog::DebugPanelManualOverrideKey), 1);
  EXPECT_EQ(refreshes->asked, std::vector<bool>{true});
  EXPECT_EQ(dialog->SoundSliderTapCount(), 0);

  dialog->OnOkPressed();
  Settle();
  dialog = &Shown();
  // Ten more presses turn the stored 1 into 0, and the refresh is now asked for with false, so the
  // override toggles instead of only switching on.
  for (int i = 0; i < 10; ++i) {
    PressSlider(*dialog->SfxSlider(), 0.7F);
  }
  EXPECT_EQ(store_->GetInt(SettingsDialog::DebugPanelManualOverrideKey), 0);
  EXPECT_EQ(refreshes->asked, (std::vector<bool>{true, false}));
  EXPECT_NEAR(DataManager::SFXVolume(), 0.7F, 0.02F) << "the presses still set the volume";
}

}  // namespace
