// The collection popup, its template and its card taps.
#include "plant/PlantCollectionPopup.h"

#include "engine/GridLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/Localization.h"
#include "engine/Palette.h"
#include "engine/PopupDatabase.h"
#include "engine/ScrollRect.h"
#include "engine/Widgets.h"
#include "plant/PlantBagPopup.h"
#include "plant/PlantChangePopup.h"
#include "plant/PlantHelpPopup.h"
#include "plant/PlantInteractedChangePopup.h"
#include "plant/PlantPopups.h"
#include "plant/PlantsConfigManager.h"
#include "plant/PlantsDataManager.h"
#include "shell/Dialogs/PopupLayout.h"

namespace plant {
namespace {

namespace pal = engine::palette;

// Shows plant cards in a scrolling grid of three columns below the current bag, and sends taps on
// to other popups. Register builds the frame with an empty grid; each Show runs Init, which makes
// the cards anew in rarity order and subscribes to the data manager's bag events. A changed bag
// redraws only the bag card, while an opened bag refreshes the existing plant cards. HideInternal
// drops the subscriptions and then raises OnPopupHided.
constexpr engine::Vector2 kCell{300, 480};
constexpr float kSpacing = 30;
// Room around the cards for the selected card's rim, which reaches past its card.
constexpr engine::RectOffset kPadding{.left = 20, .right = 20, .top = 16, .bottom = 16};
// Used by both the grid layout and the row count in Init, which must agree for the scroll height
// to fit.
constexpr int kColumns = 3;
constexpr const char* kParentName = "PlantCollectionPopup";

struct CollectionStatics {
  engine::Event<> onPopupHided;
};

}  // namespace

void PlantCollectionPopup::Register() {
  if (engine::PopupDatabase::Contains(kName)) {
    return;
  }
  engine::PopupDatabase::Register(std::string(kName), [](engine::GameObject& root) {
    auto& popup = root.AddComponent<PlantCollectionPopup>();
    engine::Widgets::CreateBackground(root);
    engine::Text& title = engine::Widgets::CreateText(
        root, "Title", engine::Localization::Translate("Plants/plant_collection_popup_title"),
        {.fontSize = 76});
    title.rectTransform().Place({0.5F, 1}, {0, -130}, {700, 130});
    PopupLayout::AddCloseButton(root).OnClick().Subscribe(popup, [&popup] { popup.CloseClick(); });
    engine::Button& help =
        engine::Widgets::CreateButton(root, "Help", "?", {.sprite = "circle", .color = pal::kChip});
    help.rectTransform().Place({0, 1}, {110, -130}, {110, 110});
    help.OnClick().Subscribe(popup, [&popup] { popup.HelpClick(); });

    engine::Button& bag =
        engine::Widgets::CreateButton(root, "Bag", "", {.sprite = "tile", .color = pal::kChip});
    bag.rectTransform().Place({0.5F, 1}, {0, -360}, {940, 250});
    bag.OnClick().Subscribe(popup, [&popup] { popup.OpenPlantBagPopup(); });
    PlantBagCardView& bagCard = PlantBagCardView::Create(bag.gameObject());
    engine::RectTransform::Of(bagCard.gameObject()).Place({0.5F, 0.5F}, {0, 0}, {220, 220});
    popup._plantBagCardView = bagCard;

    engine::ScrollRect& scroll = engine::Widgets::CreateScrollView(root, "Cards", 0);
    scroll.rectTransform().Stretch(40, 40, 40, 660);
    engine::RectTransform& grid = engine::Widgets::CreateElement(scroll.Content()->gameObject(), "Grid");
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    layout.SetCellSize(kCell);
    layout.SetSpacing({kSpacing, kSpacing});
    layout.SetPadding(kPadding);
    layout.SetConstraint(engine::GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(kColumns);
    // Cards are created under the grid, and Init also sets its preferred height.
    popup._contentTransform = grid.gameObject();
  });
}

void PlantCollectionPopup::Show() {
  if (PlantCollectionPopup* popup = ShowKept<PlantCollectionPopup>()) {
    popup->Init();
  }
}

void PlantCollectionPopup::Hide() {
  if (PlantCollectionPopup* popup = Instance()) {
    popup->HideInternal();
  }
}

PlantCollectionPopup* PlantCollectionPopup::Instance() {
  return KeptInstance<PlantCollectionPopup>();
}

engine::Event<>& PlantCollectionPopup::OnPopupHided() {
  return engine::Process::Current().State<CollectionStatics>().onPopupHided;
}

void PlantCollectionPopup::Init() {
  InitBagCard();
  // Cards from the previous showing are still here, because hiding does not destroy them. A handle
  // may already be empty, hence the test.
  for (engine::Handle<PlantCardProgressView>& card : _plantCardProgressViews) {
    if (PlantCardProgressView* view = card.Get()) {
      engine::Destroy(view->gameObject());
    }
  }
  _plantCardProgressViews.clear();
  const std::vector<const PlantConfig*> configs =
      PlantsConfigManager::Instance()->GetAllPlantConfigsSortedByRarity();
  for (const PlantConfig* config : configs) {
    PlantCardProgressView& card = PlantCardProgressView::Create(*_contentTransform);
    // The bag listener below passes the same last three arguments to ReInit; change them together,
    // or the cards would be drawn with other settings once a bag is opened.
    card.Init(config->Id(), kParentName, false, true);
    card.OnPlantCardClicked().Subscribe(*this, [this](const std::string& id) { OnPlantCardClicked(id); });
    _plantCardProgressViews.emplace_back(card);
  }
  // Rounds up in integers before the cast: 7 plants give (7 + 2) / 3 = 3 rows, and 6 give 2.
  const auto rows = static_cast<float>((configs.size() + kColumns - 1) / kColumns);
  // The grid object outlives each showing, so the element added the first time is found and reused
  // later.
  auto* element = _contentTransform->GetComponent<engine::LayoutElement>();
  if (element == nullptr) {
    element = &_contentTransform->AddComponent<engine::LayoutElement>();
  }
  // Gaps lie only between rows, one fewer than the rows: 3 rows need 3 × 480 + 2 × 30 + 32 of
  // padding = 1532.
  element->SetPreferredSize(1, rows * kCell.y + (rows - 1) * kSpacing + kPadding.Vertical());

  PlantsDataManager& data = PlantsDataManager::Instance();
  // Init can run again without a hide in between; dropping the old subscriptions first keeps each
  // handler from being registered twice.
  StopListening();
  data.OnPlantBagChanged().Subscribe(*this, [this](const std::string&) { InitBagCard(); });
  // Refreshes the cards in place, so their order and tap subscriptions remain.
  data.OnPlantBagOpened().Subscribe(*this, [this](const std::string&) {
    for (engine::Handle<PlantCardProgressView>& card : _plantCardProgressViews) {
      card->ReInit(kParentName, false, true);
    }
  });
  ReportPopupOpened("init_plant_collection_popup", "plant_collection_popup", 1.5F);
}

// Asks for the current bag itself, which is why the bag listener can ignore the id it receives.
void PlantCollectionPopup::InitBagCard() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  _plantBagCardView->Init(
      PlantsConfigManager::Instance()->GetPlantBagConfig(data.GetCurrentPlantBagId()).CardSprite());
}

void PlantCollectionPopup::OnPlantCardClicked(const std::string& plantId) {
  const PlantSelectData& selected = PlantsDataManager::Instance().GetPlantSelectData();
  // With plant A selected and its interaction started, a tap on B opens
  // PlantInteractedChangePopup, while a tap on A opens the ordinary details. Before an interaction
  // starts, every plant opens the details.
  if (selected.Id == plantId || !selected.InteractStarted) {
    PlantChangePopup::Show(plantId, false);
  } else {
    PlantInteractedChangePopup::Show(plantId);
  }
}

void PlantCollectionPopup::HelpClick() {
  PlantHelpPopup::Show();
}

void PlantCollectionPopup::OpenPlantBagPopup() {
  PlantBagPopup::Show();
}

void PlantCollectionPopup::StopListening() {
  PlantsDataManager& data = PlantsDataManager::Instance();
  data.OnPlantBagChanged().Unsubscribe(*this);
  data.OnPlantBagOpened().Unsubscribe(*this);
}

// Hide also ends up here, so a change made in PlantChangePopup runs the same cleanup.
void PlantCollectionPopup::HideInternal() {
  BasePopup::HideInternal();
  StopListening();
  // The cards survive until the next Init, so their tap subscriptions are ended here.
  for (engine::Handle<PlantCardProgressView>& card : _plantCardProgressViews) {
    if (PlantCardProgressView* view = card.Get()) {
      view->OnPlantCardClicked().Unsubscribe(*this);
    }
  }
  // Raised last, when this popup no longer listens to anything it subscribed to.
  OnPopupHided().Invoke();
}

}  // namespace plant
