// The profile popup: the player's name and hexagon avatar, with a page to choose another avatar. Only its one
// action button stores the profile.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "shell/DialogUtil/BasePopup.h"
#include "shell/SymbolHex.h"

class ProfileDialog : public DialogUtil::BasePopup {
 public:
  static constexpr std::string_view kName = "ProfilePopup";
  // Cells of the choice page; more than the avatar set has symbols, so its pictures repeat there.
  static constexpr int kIconCells = 12;
  // The longest name the field takes, in characters.
  static constexpr int kNameCharacterLimit = 16;

  // Registers the popup's template; once per run.
  static void Register();
  // Shows the stored profile. With `fromSettings` the button reads "save"; otherwise "play", and after saving
  // it runs `onPlayPressed` (may be empty). `onClosePressed` (may be empty) runs when closed unsaved.
  // Returns the popup, valid until it is destroyed, or nullptr when it could not be shown.
  static ProfileDialog* Show(bool fromSettings, std::function<void()> onPlayPressed = {},
                             std::function<void()> onClosePressed = {});
  // The popup shown last, or nullptr.
  static ProfileDialog* Instance();

  std::string Name() const override { return std::string(kName); }

  // The avatar was pressed: fills the choice page with shuffled pictures and shows it.
  void OnIconChoosePressed();
  // A cell of the choice page was pressed: back to the profile page with that avatar (not stored yet).
  void OnHaxChosen(int symbol, int bg);
  // Runs the close action, then hides; stores nothing.
  void OnClosePressed();

  engine::GameObject* ProfilePage() const { return _profileGo.Get(); }
  engine::GameObject* SymbolsPage() const { return _symbolsGo.Get(); }
  engine::Button* ActionButton() const { return _button.Get(); }
  engine::Text* ButtonText() const { return _buttonText.Get(); }
  engine::InputField* NameField() const { return _nameField.Get(); }
  SymbolHex* CurrentIconHex() const { return _currentIconHex.Get(); }
  engine::Button* AvatarButton() const { return avatarButton_.Get(); }
  engine::Button* CloseButton() const { return closeButton_.Get(); }
  // The choice page's cells, in order.
  std::vector<SymbolHex*> Icons() const;

 private:
  static void BuildTemplate(engine::GameObject& root);
  void ShowProfile(bool fromSettings, std::function<void()> onPlayPressed,
                   std::function<void()> onClosePressed);
  void Save();

  engine::Handle<engine::GameObject> _profileGo;
  engine::Handle<engine::GameObject> _symbolsGo;
  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Text> _buttonText;
  engine::Handle<engine::InputField> _nameField;
  std::vector<engine::Handle<SymbolHex>> _icons;
  engine::Handle<SymbolHex> _currentIconHex;
  engine::Handle<engine::Button> avatarButton_;
  engine::Handle<engine::Button> closeButton_;
  std::function<void()> _onCloseAction;
};
