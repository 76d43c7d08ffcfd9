// The fifteen table loaders: each reads its table and adds a record per row in table order, loading the asset
// cells one after the other; a cell that cannot give its value or a repeated key ends the whole load.
#include <string>
#include <vector>

#include "core/Console.h"
#include "core/Syncer.h"
#include "plant/BattlePassRewardIcons.h"
#include "plant/CSVReader.h"
#include "plant/PlantsConfigManager.h"

namespace plant {
namespace {

// The table's rows; none, with the empty-table error line, when it is missing or holds no row.
std::vector<CSVRow> ReadTable(std::string_view resource) {
  std::vector<CSVRow> rows = CSVReader::Read(resource);
  if (rows.empty()) {
    Debugging::Console::LogError("String of " + std::string(resource) + " not parsed and empty");
  }
  return rows;
}

// Reads a table without asset cells: `convert` gives a row's key and record.
template <class Table, class Convert>
void LoadTable(Table& table, std::string_view resource, Convert convert) {
  // The loop keeps the returned vector alive until it ends, so `row` stays valid for every cell
  // read from it.
  for (const CSVRow& row : ReadTable(resource)) {
    // Builds a cell reader bound to this row. It holds the row by reference, so `convert` may use
    // it during the call but must not keep it.
    auto cell = [&row, resource](std::size_t column) { return PlantTableCell(row, column, resource); };
    // The converters return the key as a copy of a field of the record, so key and record can be
    // moved into the table independently.
    auto [key, record] = convert(cell);
    table.Add(std::move(key), std::move(record), resource);
  }
}

// An interaction reward's resource: an empty cell means none.
ResourceItem RewardResourceItem(const PlantTableCell& cell) {
  return cell.Text().empty() ? ResourceItem::None : cell.Enum<ResourceItem>();
}

// The asset type chooses the LoadAssetAsync specialisation: sprites and render textures are looked
// up in the engine, object templates in the cache kept by the configuration component.
template <class Asset>
engine::Task<const Asset*> LoadCell(const PlantTableCell& cell) {
  return PlantsConfigManager::LoadAssetAsync<Asset>(cell.Text());
}

}  // namespace

// Written as its own loop instead of through LoadTable, because the asset cells need co_await and
// LoadTable's converter is an ordinary function that returns a finished pair.
engine::Task<> PlantsConfigManager::InitPlantConfigsAsync() {
  constexpr std::string_view resource = PLANTS_CONFIG_CSV_FILE_NAME;
  for (const CSVRow& row : ReadTable(resource)) {
    PlantConfig config;
    config.id = PlantTableCell(row, 0, resource).Text();
    config.localizationKey = PlantTableCell(row, 1, resource).Text();
    config.rarityType = PlantTableCell(row, 2, resource).Enum<PlantRarityType>();
    // Each await finishes before the next cell is read, so a bad cell further right is met only
    // after the assets to its left have been requested.
    config.cardLockedSprite = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 3, resource));
    config.cardRenderTexture = co_await LoadCell<engine::RenderTexture>(PlantTableCell(row, 4, resource));
    config.rewardRenderTexture = co_await LoadCell<engine::RenderTexture>(PlantTableCell(row, 5, resource));
    config.weight = PlantTableCell(row, 6, resource).Int();
    config.interactMinutes = PlantTableCell(row, 7, resource).Long();
    config.interactMinutePrice = PlantTableCell(row, 8, resource).Int();
    config.interactExperienceReward = PlantTableCell(row, 9, resource).Int();
    // Both reward columns may be blank, unlike the rarity above, which is parsed as an enum
    // without a check for empty text.
    config.interactResourceRewardTypeKvx = RewardResourceItem(PlantTableCell(row, 10, resource));
    config.interactResourceRewardTypeKvxc = RewardResourceItem(PlantTableCell(row, 11, resource));
    // The key is copied before the record is moved. Passing config.id beside std::move(config)
    // would depend on the order in which the arguments are evaluated and could hand over an
    // emptied string.
    std::string key = config.id;
    _plantConfigs.Add(std::move(key), std::move(config), resource);
  }
}

// The first column must hold the joined key that GetPlantLevelConfig builds, plant id and level
// with a hyphen: level 3 of plant_7 is found under "plant_7-3".
void PlantsConfigManager::InitPlantLevelConfigs() {
  LoadTable(_plantLevelConfigs, PLANT_LEVELS_CONFIG_CSV_FILE_NAME, [](auto cell) {
    // Braces evaluate their cells from left to right, so the columns are read in table order and
    // the leftmost bad cell is the one reported.
    PlantLevelConfig config{cell(0).Text(), cell(1).Int(), cell(2).Int(), cell(3).Int(), cell(4).Int()};
    return std::pair{config.id, config};
  });
}

// The id column carries three parts, plant, level and graphic type, to match GetPlantVideoConfig.
// The type is also read from a column of its own, and nothing here compares the two.
void PlantsConfigManager::InitPlantVideoConfigs() {
  LoadTable(_plantVideoConfigs, PLANT_VIDEOS_CONFIG_CSV_FILE_NAME, [](auto cell) {
    // The word `template` is required because the type of `cell` is a parameter of the generic
    // lambda; without it the compiler would read the angle bracket as a comparison.
    PlantVideoConfig config{cell(0).Text(), cell(1).template Enum<PlantGraphicType>(), cell(2).Text()};
    return std::pair{config.Id, config};
  });
}

// Keyed by the rarity itself, so the table can hold one row per rarity.
void PlantsConfigManager::InitPlantRarityConfigs() {
  LoadTable(_plantRarityConfigs, PLANT_RARITIES_CONFIG_CSV_FILE_NAME, [](auto cell) {
    PlantRarityConfig config{cell(0).template Enum<PlantRarityType>(), cell(1).Text(), cell(2).Colour(),
                             cell(3).Colour(), cell(4).Colour()};
    return std::pair{config.rarityType, config};
  });
}

// Here too the enum value is the key, which limits the table to one row per interaction type.
void PlantsConfigManager::InitPlantInteractConfigs() {
  LoadTable(_plantInteractConfigs, PLANT_INTERACTS_CONFIG_CSV_FILE_NAME, [](auto cell) {
    PlantInteractConfig config{cell(0).template Enum<PlantInteractType>(), cell(1).Text()};
    return std::pair{config.interactType, config};
  });
}

engine::Task<> PlantsConfigManager::InitPlantBagConfigsAsync() {
  constexpr std::string_view resource = PLANT_BAGS_CONFIG_CSV_FILE_NAME;
  // Built once before the loop, since both price columns of every row report a bad resource with
  // the same text.
  const std::string priceError = PlantTableCell::EnumError("ResourceItem", resource);
  for (const CSVRow& row : ReadTable(resource)) {
    PlantBagConfig config;
    config.id = PlantTableCell(row, 0, resource).Text();
    config.localizationPopupKey = PlantTableCell(row, 1, resource).Text();
    config.localizationCollectionKey = PlantTableCell(row, 2, resource).Text();
    const PlantTablePrice price = PlantTableCell(row, 3, resource).Price(priceError);
    config.priceType = price.type;
    config.price = price.amount;
    const PlantTablePrice shinyPrice = PlantTableCell(row, 4, resource).Price(priceError);
    config.shinyPriceType = shinyPrice.type;
    config.shinyPrice = shinyPrice.amount;
    // The order of this list is the order of the table's columns; a sprite added or moved here
    // needs the same change in the table. The pointers lead into `config`, which lives in the
    // coroutine's frame and so stays in place across the awaits.
    const engine::Sprite** sprites[] = {&config.sprite,
                                        &config.shinySprite,
                                        &config.cardSprite,
                                        &config.widgetSprite,
                                        &config.shinyWidgetSprite,
                                        &config.animationClosedSprite,
                                        &config.animationOpenedSprite,
                                        &config.shinyAnimationClosedSprite,
                                        &config.shinyAnimationOpenedSprite};
    // Nine sprites starting at column 5 use columns 5 to 13, which is why the plant ids are read
    // from column 14. Another sprite would shift that index as well.
    std::size_t column = 5;
    for (const engine::Sprite** sprite : sprites) {
      *sprite = co_await LoadCell<engine::Sprite>(PlantTableCell(row, column++, resource));
    }
    config.plantIds = PlantTableCell(row, 14, resource).IdList();
    std::string key = config.id;
    _plantBagConfigs.Add(std::move(key), std::move(config), resource);
  }
}

// Ids join the bag and the rarity's member name, the form GetPlantBagRarityConfig asks for.
void PlantsConfigManager::InitPlantBagRarityConfigs() {
  LoadTable(_plantBagRarityConfigs, PLANT_BAG_RARITIES_CSV_FILE_NAME, [](auto cell) {
    PlantBagRarityConfig config{cell(0).Text(), cell(1).template Enum<PlantRarityType>(), cell(2).Int()};
    return std::pair{config.id, config};
  });
}

// Four sprites are awaited per row before the plain values are read, and the record enters the
// table only when all eight columns have been read.
engine::Task<> PlantsConfigManager::InitPlantDailyBoosterConfigsAsync() {
  constexpr std::string_view resource = PLANT_DAILY_BOOSTERS_CSV_FILE_NAME;
  for (const CSVRow& row : ReadTable(resource)) {
    PlantDailyBoosterConfig config;
    config.id = PlantTableCell(row, 0, resource).Text();
    config.sprite = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 1, resource));
    config.spriteLocked = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 2, resource));
    config.spriteTimer = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 3, resource));
    config.spriteMenu = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 4, resource));
    config.timeInMinutes = PlantTableCell(row, 5, resource).Int();
    config.bonusOxygen = PlantTableCell(row, 6, resource).Int();
    config.isUnlocked = PlantTableCell(row, 7, resource).Bool();
    std::string key = config.id;
    _plantDailyBoosterConfigs.Add(std::move(key), std::move(config), resource);
  }
}

// The id joins view name, interaction type and level in that order, as GetPlantLayoutConfig does.
void PlantsConfigManager::InitPlantLayoutConfigs() {
  LoadTable(_plantLayoutConfigs, PLANT_LAYOUTS_CSV_FILE_NAME, [](auto cell) {
    PlantLayoutConfig config{cell(0).Text(), cell(1).Vector(), cell(2).Vector()};
    return std::pair{config.id, config};
  });
}

// In this table the view name comes last, after plant and level; compare the layout table, where
// it comes first.
void PlantsConfigManager::InitPlantVideoScaleConfigs() {
  LoadTable(_plantVideoScaleConfigs, PLANT_VIDEO_SCALES_CSV_FILE_NAME, [](auto cell) {
    PlantVideoScaleConfig config{cell(0).Text(), cell(1).Vector(), cell(2).Vector(), cell(3).Vector()};
    return std::pair{config.Id, config};
  });
}

// The id is the offer's own, while plantId says which plant it gives; the change popup after a
// purchase goes from one to the other through this record.
engine::Task<> PlantsConfigManager::InitPlantOfferConfigs() {
  constexpr std::string_view resource = PLANT_OFFERS_CSV_FILE_NAME;
  for (const CSVRow& row : ReadTable(resource)) {
    PlantOfferConfig config;
    config.id = PlantTableCell(row, 0, resource).Text();
    config.plantId = PlantTableCell(row, 1, resource).Text();
    config.localizationKey = PlantTableCell(row, 2, resource).Text();
    config.popupSprite = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 3, resource));
    config.popupHelpSprite = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 4, resource));
    config.cardSprite = co_await LoadCell<engine::Sprite>(PlantTableCell(row, 5, resource));
    std::string key = config.id;
    _plantOfferConfigs.Add(std::move(key), std::move(config), resource);
  }
}

void PlantsConfigManager::InitBattlePassConfigs() {
  LoadTable(_battlePassConfigs, BATTLE_PASSES_CSV_FILE_NAME, [](auto cell) {
    BattlePassConfig config{cell(0).Text(),  cell(1).Text(),  cell(2).Text(), cell(3).Text(), cell(4).Text(),
                            cell(5).Text(),  cell(6).Text(),  cell(7).Text(), cell(8).Text(), cell(9).Text(),
                            cell(10).Date(), cell(11).Date(), cell(12).Text()};
    // Must run before the record is copied into the pair below, or the table would keep the season
    // as it was written in the file.
    config.RebaseSeason(Syncer::ServerNow());
    // Comes after the rebase, so the icons are registered from the same state of the pass that the
    // table stores.
    BattlePassRewardIcons::RegisterPassIcons(config);
    return std::pair{config.Id, config};
  });
}

// Ids are looked up whole or built from pass and level, so they need the form of the pass id, a
// hyphen and the level number.
void PlantsConfigManager::InitBattlePassRewardConfigs() {
  LoadTable(_battlePassRewardConfigs, BATTLE_PASS_REWARDS_CSV_FILE_NAME, [](auto cell) {
    // The error line of these columns names the cell's own text where the others name the table.
    auto item = [&cell](std::size_t column) {
      return cell(column).template Enum<ResourceItem>(
          PlantTableCell::EnumError("ResourceItem", cell(column).Text()));
    };
    BattlePassRewardConfig config{cell(0).Text(), cell(1).Int(), item(2), item(3),
                                  cell(4).Int(),  item(5),       item(6), cell(7).Int()};
    return std::pair{config.Id, config};
  });
}

// One row per pass, keyed by the plain pass id without a level.
void PlantsConfigManager::InitBattlePassColorsConfigs() {
  LoadTable(_battlePassColorsConfigs, BATTLE_PASS_COLORS_CSV_FILE_NAME, [](auto cell) {
    BattlePassColorsConfig config{cell(0).Text(),   cell(1).Colour(), cell(2).Colour(),
                                  cell(3).Colour(), cell(4).Colour(), cell(5).Colour()};
    return std::pair{config.Id, config};
  });
}

engine::Task<> PlantsConfigManager::InitBattlePassResourcesConfigs() {
  constexpr std::string_view resource = BATTLE_PASS_RESOURCES_CSV_FILE_NAME;
  for (const CSVRow& row : ReadTable(resource)) {
    // Kept in a variable because the cell is used twice, for the value and for the text of its
    // error line.
    const PlantTableCell itemCell(row, 0, resource);
    BattlePassResourcesConfig config;
    config.ResourceItem =
        itemCell.Enum<ResourceItem>(PlantTableCell::EnumError("ResourceItem", itemCell.Text()));
    // A name with no registered template gives a null pointer here, after an error line from
    // LoadAssetAsync.
    config.RewardResourcePrefab = co_await LoadCell<PlantObjectTemplate>(PlantTableCell(row, 1, resource));
    // Read out before `config` is moved; as an enum it is simply copied.
    const ResourceItem key = config.ResourceItem;
    _battlePassResourcesConfigs.Add(key, std::move(config), resource);
  }
}

}  // namespace plant
