// The profile popup, its template and the shuffle of its choice page.
#include "shell/Dialogs/ProfileDialog.h"

#include <algorithm>
#include <utility>

#include "engine/Localization.h"
#include "engine/PopupDatabase.h"
#include "engine/Process.h"
#include "engine/Random.h"
#include "engine/Widgets.h"
#include "shell/DataManager.h"
#include "shell/Dialogs/PopupLayout.h"
#include "shell/PlayerIcons.h"
#include "shell/SymbolHexButton.h"

namespace {

namespace pal = engine::palette;

// Builds the profile popup from a registered template and refills it each time it is shown.
// BuildTemplate lays two pages in one panel, the profile and the avatar choice, and the methods
// switch between them by activating one and hiding the other. Show records the popup in the
// process state and hands over to ShowProfile, which binds the action button and loads the stored
// player. Edits live only in the name field and the current hexagon until the action button runs
// Save; closing skips Save, so they are dropped.
constexpr float kCellSize = 180;
constexpr float kCellGap = 28;
constexpr int kColumns = 4;

// Show writes this handle and Instance reads it, so other code can find the popup without holding
// a pointer of its own.
struct ProfileStatics {
  engine::Handle<ProfileDialog> instance;
};

// The indexes 0 .. count - 1 ordered by an independent random key of 0 to 99 each (equal keys keep their
// order), the first `keep` of them.
std::vector<int> ShuffledIndexes(std::size_t count, int keep) {
  // First is the random key, second the index it belongs to.
  std::vector<std::pair<int, int>> keyed;
  keyed.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    keyed.emplace_back(engine::Random::Range(0, 100), static_cast<int>(i));
  }
  // Only the keys are compared. Keys 40, 7, 40 for the indexes 0, 1, 2 give the order 1, 0, 2.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> indexes;
  for (const auto& [key, index] : keyed) {
    // Tested before the push, so a `keep` of 0 gives an empty list. When `count` is below `keep`
    // the loop simply ends and the result is shorter, which Cycled makes up for.
    if (static_cast<int>(indexes.size()) == keep) {
      break;
    }
    indexes.push_back(index);
  }
  return indexes;
}

// Position i of the list, repeating from its start when the grid is longer; 0 for an empty list.
int Cycled(const std::vector<int>& indexes, std::size_t i) {
  // The empty test must come first, because a remainder by zero is undefined. With 5 indexes,
  // position 7 takes entry 2.
  return indexes.empty() ? 0 : indexes[i % indexes.size()];
}

// Each page has its own title, at the place of the shared panel's (left empty).
engine::Text& PageTitle(engine::GameObject& page, const char* term) {
  engine::Text& title =
      engine::Widgets::CreateText(page, "Title", engine::Localization::Translate(term), {.fontSize = 56});
  title.rectTransform().Place({0.5F, 1}, {0, -100}, {600, 140});
  return title;
}

}  // namespace

void ProfileDialog::Register() {
  // The test makes repeated calls harmless, so Show can call this every time.
  if (!engine::PopupDatabase::Contains(kName)) {
    engine::PopupDatabase::Register(std::string(kName), BuildTemplate);
  }
}

void ProfileDialog::BuildTemplate(engine::GameObject& root) {
  engine::GameObject& panel = PopupLayout::CreatePanel(root, 1100, "", "").panel;
  // Added before the widgets, since the handlers below capture it by reference and its handles are
  // filled as each widget is made.
  auto& dialog = root.AddComponent<ProfileDialog>();
  engine::Button& close = PopupLayout::AddCloseButton(panel);
  close.OnClick().Subscribe(dialog, [&dialog] { dialog.OnClosePressed(); });
  dialog.closeButton_ = &close;

  engine::RectTransform& profile = engine::Widgets::CreateElement(panel, "Profile");
  profile.Stretch();
  dialog._profileGo = &profile.gameObject();
  PageTitle(profile.gameObject(), "Profile");
  SymbolHex& avatar = SymbolHex::Create(profile.gameObject(), "Avatar", 300);
  engine::RectTransform::Of(avatar.gameObject()).Place({0.5F, 1}, {0, -220}, {300, 300});
  auto& avatarButton = avatar.gameObject().AddComponent<engine::Button>();
  avatarButton.SetTargetGraphic(avatar.BackgroundImage());
  avatarButton.OnClick().Subscribe(dialog, [&dialog] { dialog.OnIconChoosePressed(); });
  dialog._currentIconHex = &avatar;
  dialog.avatarButton_ = &avatarButton;
  engine::InputField& name = engine::Widgets::CreateInputField(profile.gameObject(), "Name",
                                                               engine::Localization::Translate("Your name"));
  name.rectTransform().Place({0.5F, 1}, {0, -560}, {720, 120});
  name.SetCharacterLimit(kNameCharacterLimit);
  dialog._nameField = &name;
  // Made without a label or a handler: both depend on how the popup is opened, so ShowProfile sets
  // them at each show.
  engine::Button& action = PopupLayout::AddButton(profile.gameObject(), "Action", "", 0, pal::kGreen);
  dialog._button = &action;
  dialog._buttonText = &PopupLayout::LabelOf(action);

  engine::RectTransform& symbols = engine::Widgets::CreateElement(panel, "Symbols");
  symbols.Stretch();
  dialog._symbolsGo = &symbols.gameObject();
  PageTitle(symbols.gameObject(), "Choose avatar");
  // Four cells and the three gaps between them: 4 * 180 + 3 * 28 = 804.
  const float width = kColumns * kCellSize + (kColumns - 1) * kCellGap;
  for (int i = 0; i < kIconCells; ++i) {
    SymbolHexButton& cell =
        SymbolHexButton::Create(symbols.gameObject(), "Cell " + std::to_string(i), kCellSize);
    // Cell centres, counted from the middle of the panel: the columns lie at -312, -104, 104 and
    // 312, a step of 208.
    const float x = -width / 2 + kCellSize / 2 + static_cast<float>(i % kColumns) * (kCellSize + kCellGap);
    // The integer division gives the row: cells 0 to 3 lie at -270, 4 to 7 at -478, 8 to 11 at
    // -686.
    const float y = -270 - static_cast<float>(i / kColumns) * (kCellSize + kCellGap);
    engine::RectTransform::Of(cell.gameObject()).Place({0.5F, 1}, {x, y}, {kCellSize, kCellSize});
    dialog._icons.emplace_back(&cell);
  }
  symbols.gameObject().SetActive(false);
}

ProfileDialog* ProfileDialog::Show(bool fromSettings, std::function<void()> onPlayPressed,
                                   std::function<void()> onClosePressed) {
  Register();
  ProfileDialog* dialog = ShowInternal<ProfileDialog>(kName);
  if (dialog == nullptr) {
    return nullptr;
  }
  // Recorded before the pages are filled, so Instance already finds the popup during ShowProfile.
  engine::Process::Current().State<ProfileStatics>().instance = dialog;
  dialog->ShowProfile(fromSettings, std::move(onPlayPressed), std::move(onClosePressed));
  return dialog;
}

ProfileDialog* ProfileDialog::Instance() {
  return engine::Process::Current().State<ProfileStatics>().instance.Get();
}

std::vector<SymbolHex*> ProfileDialog::Icons() const {
  std::vector<SymbolHex*> cells;
  for (const engine::Handle<SymbolHex>& cell : _icons) {
    // Cells that no longer exist are left out, so the result may be shorter than kIconCells and
    // its positions may differ from those in _icons.
    if (SymbolHex* live = cell.Get()) {
      cells.push_back(live);
    }
  }
  return cells;
}

void ProfileDialog::ShowProfile(bool fromSettings, std::function<void()> onPlayPressed,
                                std::function<void()> onClosePressed) {
  engine::Button& button = *_button;
  // Drops the handler of an earlier show; otherwise one press would also run the old play action.
  button.OnClick().Clear();
  _buttonText->SetText(engine::Localization::Translate(fromSettings ? "save" : "play"));
  if (fromSettings) {
    button.OnClick().Subscribe(*this, [this] {
      Save();
      HideInternal();
    });
  } else {
    // The callback moves into the handler and lives as long as the subscription. Save runs first,
    // so the callback finds the new profile stored; the test is needed because calling an empty
    // std::function throws.
    button.OnClick().Subscribe(*this, [this, onPlay = std::move(onPlayPressed)] {
      Save();
      if (onPlay) {
        onPlay();
      }
      HideInternal();
    });
  }
  const PlayerInfo info = DataManager::GetPlayerInfo();
  _nameField->SetTextWithoutNotify(info.Name);
  _currentIconHex->SetPlayerIcon(info.Symbol, info.Background, true);
  // Replaces the action of an earlier show even when the new one is empty, so a stale callback
  // cannot run.
  _onCloseAction = std::move(onClosePressed);
  _profileGo->SetActive(true);
  _symbolsGo->SetActive(false);
  BaseView::ShowInternal();
}

void ProfileDialog::OnIconChoosePressed() {
  _profileGo->SetActive(false);
  // Inactive while filled, so that each cell draws its new pair when the page comes up.
  _symbolsGo->SetActive(false);
  const PlayerIcons& icons = PlayerIcons::Instance();
  const int cells = static_cast<int>(_icons.size());
  // Symbols and backgrounds are shuffled separately, so the pairs change from one opening to the
  // next. A list shorter than the cell count starts over, as 12 cells with 5 symbols would show
  // the first two symbols three times.
  const std::vector<int> symbols = ShuffledIndexes(icons.Symbols.size(), cells);
  const std::vector<int> backgrounds = ShuffledIndexes(icons.Backgrounds.size(), cells);
  for (std::size_t i = 0; i < _icons.size(); ++i) {
    if (SymbolHex* cell = _icons[i].Get()) {
      cell->SetPlayerIcon(Cycled(symbols, i), Cycled(backgrounds, i), false);
    }
  }
  _symbolsGo->SetActive(true);
}

void ProfileDialog::OnHaxChosen(int symbol, int bg) {
  _profileGo->SetActive(true);
  _symbolsGo->SetActive(false);
  // Changes only the hexagon on the page; Save later reads both indexes back from it.
  _currentIconHex->SetPlayerIcon(symbol, bg, true);
}

void ProfileDialog::OnClosePressed() {
  if (_onCloseAction) {
    _onCloseAction();
  }
  HideInternal();
}

void ProfileDialog::Save() {
  // The widgets are the only place where the edited profile is held, so they must still exist when
  // this runs; the action button's handler therefore saves before it hides.
  const PlayerInfo info(_nameField->GetText(), _currentIconHex->SymbolIndex(), _currentIconHex->BgIndex());
  DataManager::SetUserProfileConfigured(true);
  DataManager::SetPlayerInfo(info);
}
