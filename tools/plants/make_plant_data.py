#!/usr/bin/env python3
"""Authors the plant collection's and the battle passes' data: the fifteen tables, the sprites and render
textures they name, and their terms.

Writes data/resources/Plants/*.csv and data/resources/BattlePasses/*.csv, data/assets/sprites/plants/*.svg,
data/assets/sprites/battlepasses/*.svg, data/assets/rendertextures/plants/*.json, and its own rows of
data/resources/Localization/terms.csv (rows of other terms stay as they are). Standard library only; the
output is the same on every run. With --check it writes nothing and fails when a committed file differs
from what it would write, or when the tables break a rule the loaders or the plant logic rely on.
"""

import argparse
import csv
import io
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
RESOURCES = DATA / "resources"
SPRITES = DATA / "assets" / "sprites"
RENDER_TEXTURES = DATA / "assets" / "rendertextures"
TERMS = RESOURCES / "Localization" / "terms.csv"
LANGUAGES = ("ru", "en", "de", "id", "pt-BR")

RARITIES = ("Common", "Uncommon", "Rare", "Epic", "Legendary")
GRAPHIC_TYPES = ("Idle", "Grow", "Sunbathing", "Music", "IdleToSunbathing", "IdleToMusic",
                 "SunbathingToIdle", "MusicToIdle")
INTERACT_TYPES = ("Sunbathing", "Music")
LEVELS = 7
DEFAULT_PLANT = "plant_7"
TUTORIAL_BAG = "tutorial_bag"
# The views that place a plant video (video scale rows) and the plant screen's re-anchored rectangles.
VIDEO_VIEWS = ("PlantBagPopup", "PlantBagRewardPopup", "PlantCollectionPopup", "PlantInteractedChangePopup",
               "PlantChangePopup", "PlantRewardView")
LAYOUT_RECTS = ("PlantInteractStartRect", "PlantInteractWaitingRect", "PlantInteractRewardRect",
                "PlantProgressSliderRect", "PlantUpgradeRect")
PASS_REWARD_ITEMS = ("Coin", "Letter", "Word", "Oxygen", "Rocket", "SpecifiedLetter")
# Bottom and top of each panel rectangle at level 1, before the drops.
PANEL_SPANS = {"PlantInteractStartRect": (0.29, 0.43), "PlantInteractWaitingRect": (0.0, 0.47),
               "PlantInteractRewardRect": (0.02, 0.47), "PlantProgressSliderRect": (0.30, 0.42),
               "PlantUpgradeRect": (0.29, 0.43)}

# id, rarity, leaf colour, flower colour (or None), names in ru, en, de, id, pt-BR.
PLANTS = (
    ("plant_1", "Common", "#4FA36B", None, ("Кактус", "Cactus", "Kaktus", "Kaktus", "Cacto")),
    ("plant_2", "Common", "#6CC6A3", None, ("Алоэ", "Aloe", "Aloe", "Lidah buaya", "Babosa")),
    ("plant_3", "Common", "#3F9C5A", None, ("Мята", "Mint", "Minze", "Mint", "Hortelã")),
    ("plant_4", "Uncommon", "#58A65C", "#F06C6C", ("Тюльпан", "Tulip", "Tulpe", "Tulip", "Tulipa")),
    ("plant_5", "Uncommon", "#5E9E6E", "#A98BE0", ("Лаванда", "Lavender", "Lavendel", "Lavender", "Lavanda")),
    ("plant_6", "Uncommon", "#4C9A52", "#F6C945",
     ("Подсолнух", "Sunflower", "Sonnenblume", "Bunga matahari", "Girassol")),
    ("plant_7", "Common", "#2F8F68", None, ("Папоротник", "Fern", "Farn", "Pakis", "Samambaia")),
    ("plant_8", "Rare", "#3E8E5E", "#E58FD0", ("Орхидея", "Orchid", "Orchidee", "Anggrek", "Orquídea")),
    ("plant_9", "Rare", "#23724F", None, ("Монстера", "Monstera", "Monstera", "Monstera", "Costela-de-adão")),
    ("plant_10", "Epic", "#4F7F3A", "#F5A65B", ("Бонсай", "Bonsai", "Bonsai", "Bonsai", "Bonsai")),
    ("plant_11", "Epic", "#3FA08C", "#F7B6C8", ("Лотос", "Lotus", "Lotus", "Teratai", "Lótus")),
    ("plant_12", "Legendary", "#5DAE4A", "#D9534F",
     ("Венерина мухоловка", "Venus flytrap", "Venusfliegenfalle", "Venus penangkap lalat", "Dioneia")),
)

# Per rarity: interaction minutes, coins per remaining minute, experience per interaction, draw weight of
# a plant, the rarity's weight in a bag, its colours (main, locked bag card, reward card).
RARITY_VALUES = {
    "Common": (30, 2, 5, 40, 60, ("#8FBF7F", "#1E2A4A99", "#C8E6C0")),
    "Uncommon": (45, 2, 6, 30, 25, ("#5FA8D3", "#1E2A4A99", "#BFDDF0")),
    "Rare": (60, 3, 7, 20, 10, ("#9A6FD6", "#1E2A4A99", "#DCCBF5")),
    "Epic": (90, 3, 8, 10, 4, ("#E39A3B", "#1E2A4A99", "#F7D9B0")),
    "Legendary": (120, 4, 10, 5, 1, ("#E5C33A", "#1E2A4A99", "#F8EBB0")),
}
RARITY_NAMES = {
    "Common": ("Обычное", "Common", "Gewöhnlich", "Biasa", "Comum"),
    "Uncommon": ("Необычное", "Uncommon", "Ungewöhnlich", "Tidak biasa", "Incomum"),
    "Rare": ("Редкое", "Rare", "Selten", "Langka", "Raro"),
    "Epic": ("Эпическое", "Epic", "Episch", "Epik", "Épico"),
    "Legendary": ("Легендарное", "Legendary", "Legendär", "Legendaris", "Lendário"),
}
# The resource an interaction pays besides oxygen, per edition (fill-words, crossword).
REWARD_ITEMS = {
    "plant_1": ("Coin", "Coin"), "plant_2": ("Letter", "Letter"), "plant_3": ("", ""),
    "plant_4": ("Coin", "Coin"), "plant_5": ("Word", "Letter"), "plant_6": ("Coin", "Coin"),
    "plant_7": ("Coin", "Coin"), "plant_8": ("Rocket", "Word"), "plant_9": ("Letter", "Letter"),
    "plant_10": ("SpecifiedLetter", "Word"), "plant_11": ("Rocket", "Coin"), "plant_12": ("Word", "Word"),
}
INTERACT_NAMES = {
    "Sunbathing": ("plant_interact_type_sunbathing", ("Солнце", "Sunbathing", "Sonnenbad", "Berjemur",
                                                      "Banho de sol")),
    "Music": ("plant_interact_type_music", ("Музыка", "Music", "Musik", "Musik", "Música")),
}

# id, plants, price, shiny price, colour, popup title, collection name.
BAGS = (
    (TUTORIAL_BAG, ("plant_1",), 150, 100, "#F5A65B",
     ("Стартовый мешочек", "Starter bag", "Startbeutel", "Kantong pemula", "Saco inicial"),
     ("Стартовая", "Starter", "Start", "Pemula", "Inicial")),
    ("garden_bag", ("plant_2", "plant_3", "plant_4", "plant_5", "plant_8"), 300, 150, "#6CC6A3",
     ("Садовый мешочек", "Garden bag", "Gartenbeutel", "Kantong kebun", "Saco do jardim"),
     ("Сад", "Garden", "Garten", "Kebun", "Jardim")),
    ("meadow_bag", ("plant_3", "plant_6", "plant_9", "plant_10"), 400, 200, "#7FA8F5",
     ("Луговой мешочек", "Meadow bag", "Wiesenbeutel", "Kantong padang", "Saco do campo"),
     ("Луг", "Meadow", "Wiese", "Padang rumput", "Campo")),
    ("jungle_bag", ("plant_2", "plant_5", "plant_6", "plant_9", "plant_11", "plant_12"), 500, 250, "#B58BE8",
     ("Мешочек джунглей", "Jungle bag", "Dschungelbeutel", "Kantong rimba", "Saco da selva"),
     ("Джунгли", "Jungle", "Dschungel", "Rimba", "Selva")),
)

# The day's chain: id, minutes, bonus oxygen, unlocked at the start, colour.
BOOSTERS = (
    ("booster_a", 30, 5, True, "#F6C945"),
    ("booster_b", 60, 10, False, "#F5A65B"),
    ("booster_c", 120, 20, False, "#F06C6C"),
)

# id, start, finish (dd/MM/yyyy), colour, names.
PASSES = (
    ("bp_spring", "01/03/2024", "01/06/2024", "#6CC6A3",
     ("Весенний пропуск", "Spring pass", "Frühlingspass", "Pass musim semi", "Passe da primavera")),
    ("bp_summer", "01/06/2024", "01/09/2024", "#F6C945",
     ("Летний пропуск", "Summer pass", "Sommerpass", "Pass musim panas", "Passe do verão")),
    ("bp_autumn", "01/09/2024", "01/12/2024", "#F5A65B",
     ("Осенний пропуск", "Autumn pass", "Herbstpass", "Pass musim gugur", "Passe do outono")),
    ("bp_winter", "01/12/2024", "01/03/2025", "#7FA8F5",
     ("Зимний пропуск", "Winter pass", "Winterpass", "Pass musim dingin", "Passe do inverno")),
)
PASS_THRESHOLDS = (1, 2, 3, 5, 7, 9, 11, 13, 15, 18, 21, 24, 27, 30, 34)
PASS_REWARD_AMOUNTS = {"Coin": 50, "Letter": 2, "Word": 1, "Oxygen": 25, "Rocket": 1, "SpecifiedLetter": 1}

OTHER_TERMS = (
    ("Plants/plant_collection_locked_popup_title",
     ("Коллекция растений", "Plant collection", "Pflanzensammlung", "Koleksi tanaman", "Coleção de plantas")),
    ("Plants/plant_collection_locked_popup_condition_message",
     ("Соберите {0} кислорода, чтобы открыть коллекцию", "Collect {0} oxygen to open the collection",
      "Sammle {0} Sauerstoff, um die Sammlung zu öffnen", "Kumpulkan {0} oksigen untuk membuka koleksi",
      "Junte {0} de oxigênio para abrir a coleção")),
    ("BattlePasses/battle_pass_badges", ("листочки", "leaves", "Blätter", "daun", "folhas")),
)
OFFER_FORMATS = ("{0} — только сегодня", "{0}: today only", "{0} – nur heute", "{0} — hanya hari ini",
                 "{0} — só hoje")


def table(header, rows):
    """A table text: the header, then one line per row; cells with a comma are quoted."""
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(header)
    for row in rows:
        writer.writerow(row)
    return out.getvalue()


def level_values(level, rarity_index):
    """Experience to rise from `level`, oxygen per interaction, resource amounts per edition."""
    required = 0 if level == LEVELS else 10 + 15 * (level - 1) + 5 * rarity_index
    oxygen = 5 + 2 * (level - 1) + rarity_index
    return required, oxygen, level, level + 1


def plant_tables():
    files = {}
    plants, levels, videos, scales = [], [], [], []
    for plant_id, rarity, *_ in PLANTS:
        minutes, price, experience, weight, _, _ = RARITY_VALUES[rarity]
        kvx, kvxc = REWARD_ITEMS[plant_id]
        plants.append((plant_id, f"Plants/{plant_id}", rarity, f"plants/card_locked_{plant_id}",
                       f"plants/card_{plant_id}", f"plants/reward_{plant_id}", weight, minutes, price,
                       experience, kvx, kvxc))
        for level in range(1, LEVELS + 1):
            row = f"{plant_id}-{level}"
            levels.append((row,) + level_values(level, RARITIES.index(rarity)))
            for graphic in GRAPHIC_TYPES:
                videos.append((f"{row}-{graphic}", graphic, f"Plants/Videos/{row}-{graphic}"))
            scale = 0.8 + 0.05 * (level - 1)
            for view in VIDEO_VIEWS:
                scales.append((f"{row}-{view}", "0.0,0.0", "0.5,0.5", f"{scale:.2f},{scale:.2f}"))
    files["Plants/PlantsConfig"] = table(
        ("id", "localizationKey", "rarityType", "cardLockedSprite", "cardRenderTexture", "rewardRenderTexture",
         "weight", "interactMinutes", "interactMinutePrice", "interactExperienceReward",
         "interactResourceRewardTypeKvx", "interactResourceRewardTypeKvxc"), plants)
    files["Plants/PlantLevelsConfig"] = table(
        ("id", "requiredExperience", "oxygenReward", "resourceRewardKvx", "resourceRewardKvxc"), levels)
    files["Plants/PlantVideosConfig"] = table(("Id", "PlantGraphicType", "AssetKey"), videos)
    files["Plants/PlantVideoScalesConfig"] = table(("Id", "Position", "Pivot", "Scale"), scales)
    files["Plants/PlantRaritiesConfig"] = table(
        ("rarityType", "localizationKey", "mainColor", "bagCardLockedColor", "rewardColor"),
        [(r, f"Plants/rarity_{r.lower()}") + RARITY_VALUES[r][5] for r in RARITIES])
    files["Plants/PlantInteractsConfig"] = table(
        ("interactType", "localizationKey"), [(t, f"Plants/{INTERACT_NAMES[t][0]}") for t in INTERACT_TYPES])

    bags, bag_rarities = [], []
    rarity_of = {p[0]: p[1] for p in PLANTS}
    for bag_id, plant_ids, price, shiny, *_ in BAGS:
        art = f"plants/{bag_id}"
        bags.append((bag_id, f"Plants/{bag_id}_popup", f"Plants/{bag_id}_collection", f"Oxygen,{price}",
                     f"Oxygen,{shiny}", art, f"{art}_shiny", art, art, f"{art}_shiny", art, f"{art}_open",
                     f"{art}_shiny", f"{art}_shiny_open", ",".join(plant_ids)))
        for rarity in RARITIES:
            if any(rarity_of[p] == rarity for p in plant_ids):
                bag_rarities.append((f"{bag_id}-{rarity}", rarity, RARITY_VALUES[rarity][4]))
    files["Plants/PlantBagsConfig"] = table(
        ("id", "localizationPopupKey", "localizationCollectionKey", "price", "shinyPrice", "sprite",
         "shinySprite", "cardSprite", "widgetSprite", "shinyWidgetSprite", "animationClosedSprite",
         "animationOpenedSprite", "shinyAnimationClosedSprite", "shinyAnimationOpenedSprite", "plantIds"), bags)
    files["Plants/PlantBagRaritiesConfig"] = table(("id", "plantRarityType", "weight"), bag_rarities)

    files["Plants/PlantDailyBoostersConfig"] = table(
        ("id", "sprite", "spriteLocked", "spriteTimer", "spriteMenu", "timeInMinutes", "bonusOxygen",
         "isUnlocked"),
        [(b, f"plants/{b}", f"plants/{b}_locked", f"plants/{b}_timer", f"plants/{b}_menu", m, o,
          "True" if u else "False") for b, m, o, u, _ in BOOSTERS])

    layouts = []
    for rect in LAYOUT_RECTS:
        low, top = PANEL_SPANS[rect]
        for interact in INTERACT_TYPES:
            for level in range(1, LEVELS + 1):
                # Fractions of the panel area under the plant's video: the panels move down a little as the
                # plant grows with its level, and Music leaves room for its notes.
                drop = 0.005 * (level - 1) + (0.01 if interact == "Music" else 0)
                layouts.append((f"{rect}-{interact}-{level}", f"0.2,{max(0.0, low - drop):.3f}",
                                f"0.8,{top - drop:.3f}"))
    files["Plants/PlantLayoutsConfig"] = table(("id", "anchorsMin", "anchorsMax"), layouts)

    offers = [(f"offer_{p[0]}", p[0], f"Plants/offer_{p[0]}", f"plants/offer_popup_{p[0]}", "plants/offer_help",
               f"plants/offer_card_{p[0]}") for p in PLANTS if p[0] not in offer_excluded()]
    files["Plants/PlantOffersConfig"] = table(
        ("id", "plantId", "localizationKey", "popupSprite", "popupHelpSprite", "cardSprite"), offers)
    return files


def offer_excluded():
    """The default plant and the tutorial bag's plant are never offered."""
    return {DEFAULT_PLANT} | set(BAGS[0][1])


def pass_tables():
    files = {}
    passes, rewards, colours = [], [], []
    for index, (pass_id, start, finish, colour, _) in enumerate(PASSES):
        season = pass_id.split("_", 1)[1]
        passes.append((pass_id, f"BattlePasses/{pass_id}", "BattlePasses/battle_pass_badges",
                       f"battlepasses/{season}_icon", f"battlepasses/{season}_final", f"battlepasses/{season}_popup",
                       f"BattlePassWidgetIcon_{season}", f"BattlePassRewardIcon_{season}",
                       f"battlepass_{season}_start", f"battlepass_{season}_finish", start, finish,
                       f"BATTLE_PASS_REWARDS_{pass_id}"))
        for level, threshold in enumerate(PASS_THRESHOLDS):
            item = PASS_REWARD_ITEMS[(level + index) % len(PASS_REWARD_ITEMS)]
            offer = PASS_REWARD_ITEMS[(level + index + 3) % len(PASS_REWARD_ITEMS)]
            rewards.append((f"{pass_id}-{level}", threshold, item, item, PASS_REWARD_AMOUNTS[item] * (1 + level // 5),
                            offer, offer, PASS_REWARD_AMOUNTS[offer] * (2 + level // 5)))
        colours.append((pass_id, "#2B3A67", colour, "#F4EFE6", "#FFFFFF80", "#F6C945"))
    files["BattlePasses/BattlePassesConfig"] = table(
        ("Id", "LocalizationKey", "LocalizationBadgesKey", "IconSpriteKey", "RewardFinallySpriteKey",
         "PopupSpriteKey", "WidgetIconPrefabKey", "RewardIconPrefabKey", "StartDateTimeRCParameter",
         "FinishDateTimeRCParameter", "StartDateTimeDefault", "FinishDateTimeDefault", "RewardsSettingsKey"),
        passes)
    files["BattlePasses/BattlePassRewardsConfig"] = table(
        ("Id", "RequiredLevels", "RewardTypeKvx", "RewardTypeKvxc", "Reward", "OfferRewardTypeKvx",
         "OfferRewardTypeKvxc", "OfferReward"), rewards)
    files["BattlePasses/BattlePassColorsConfig"] = table(
        ("Id", "BackgroundColor", "SliderColor", "RewardColor", "RewardClaimedColor", "RewardPremiumColor"),
        colours)
    files["BattlePasses/BattlePassResourcesConfig"] = table(
        ("ResourceItem", "RewardResourcePrefab"), [(i, f"BattlePassRewardIcon_{i}") for i in PASS_REWARD_ITEMS])
    return files


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def plant_art(leaf, flower, scale=1.0):
    """A potted plant in the menu's flat look, centred in a 160 x 200 box."""
    s = scale
    parts = [
        f'  <path d="M{80 - 34 * s:.0f} 150 H{80 + 34 * s:.0f} L{80 + 26 * s:.0f} 192 H{80 - 26 * s:.0f} Z" '
        'fill="#F5A65B"/>\n',
        f'  <rect x="{80 - 40 * s:.0f}" y="140" width="{80 * s:.0f}" height="14" rx="5" fill="#E0873B"/>\n',
        f'  <path d="M80 140 V{140 - 70 * s:.0f}" stroke="#23724F" stroke-width="6" fill="none"/>\n',
        f'  <path d="M80 {140 - 40 * s:.0f} C{80 - 36 * s:.0f} {140 - 40 * s:.0f} {80 - 56 * s:.0f} '
        f'{140 - 66 * s:.0f} {80 - 56 * s:.0f} {140 - 96 * s:.0f} C{80 - 20 * s:.0f} {140 - 96 * s:.0f} 80 '
        f'{140 - 76 * s:.0f} 80 {140 - 40 * s:.0f} Z" fill="{leaf}"/>\n',
        f'  <path d="M80 {140 - 28 * s:.0f} C{80 + 36 * s:.0f} {140 - 28 * s:.0f} {80 + 58 * s:.0f} '
        f'{140 - 54 * s:.0f} {80 + 58 * s:.0f} {140 - 86 * s:.0f} C{80 + 22 * s:.0f} {140 - 86 * s:.0f} 80 '
        f'{140 - 64 * s:.0f} 80 {140 - 28 * s:.0f} Z" fill="{leaf}"/>\n',
    ]
    if flower:
        parts.append(f'  <circle cx="80" cy="{140 - 76 * s:.0f}" r="{16 * s:.0f}" fill="{flower}"/>\n')
        parts.append(f'  <circle cx="80" cy="{140 - 76 * s:.0f}" r="{6 * s:.0f}" fill="#F6C945"/>\n')
    return "".join(parts)


def bag_art(colour, shiny, opened):
    body = [
        '  <path d="M36 70 C20 110 22 170 80 176 C138 170 140 110 124 70 Z" fill="' + colour + '"/>\n',
        '  <rect x="44" y="56" width="72" height="18" rx="8" fill="#E0873B"/>\n',
    ]
    if opened:
        body.append('  <ellipse cx="80" cy="62" rx="40" ry="12" fill="#2B3A67"/>\n')
        body.append('  <path d="M80 60 V20" stroke="#2F8F68" stroke-width="6"/>\n')
        body.append('  <path d="M80 34 C62 34 54 22 54 10 C70 10 80 20 80 34 Z" fill="#6CC6A3"/>\n')
    else:
        body.append('  <path d="M60 56 C66 40 94 40 100 56" stroke="#E0873B" stroke-width="6" fill="none"/>\n')
    if shiny:
        for x, y, r in ((30, 40, 7), (132, 52, 9), (120, 150, 6), (28, 140, 5)):
            body.append(f'  <path d="M{x} {y - r * 2} L{x + r // 2} {y} L{x} {y + r * 2} L{x - r // 2} {y} Z" '
                        'fill="#F6C945"/>\n')
    body.append('  <path d="M80 104 C70 94 56 104 64 116 L80 132 L96 116 C104 104 90 94 80 104 Z" '
                'fill="#FFFFFF" fill-opacity="0.5"/>\n')
    return svg(160, 200, "".join(body))


def sun_art(colour, state):
    rays = "".join(
        f'  <rect x="46" y="4" width="8" height="18" rx="4" fill="{colour}" transform="rotate({a} 50 50)"/>\n'
        for a in range(0, 360, 45))
    body = rays + f'  <circle cx="50" cy="50" r="24" fill="{colour}"/>\n'
    if state == "locked":
        body = body.replace(colour, "#8A8FA8")
        body += ('  <rect x="38" y="48" width="24" height="18" rx="4" fill="#3A3550"/>\n'
                 '  <path d="M43 48 V42 C43 34 57 34 57 42 V48" stroke="#3A3550" stroke-width="4" fill="none"/>\n')
    elif state == "timer":
        body += ('  <circle cx="50" cy="50" r="14" fill="#FFFFFF"/>\n'
                 '  <path d="M50 40 V50 H58" stroke="#3A3550" stroke-width="3" fill="none"/>\n')
    elif state == "menu":
        body += '  <path d="M40 52 L48 60 L62 42" stroke="#FFFFFF" stroke-width="5" fill="none"/>\n'
    return svg(100, 100, body)


def sprite_files():
    files = {}
    for plant_id, rarity, leaf, flower, _ in PLANTS:
        files[f"plants/card_locked_{plant_id}.svg"] = svg(
            160, 200, plant_art("#1E2A4A", None) +
            '  <circle cx="80" cy="100" r="22" fill="#F4EFE6"/>\n'
            '  <rect x="68" y="96" width="24" height="18" rx="4" fill="#3A3550"/>\n'
            '  <path d="M73 96 V90 C73 82 87 82 87 90 V96" stroke="#3A3550" stroke-width="4" fill="none"/>\n')
        if plant_id not in offer_excluded():
            main = RARITY_VALUES[rarity][5][0]
            files[f"plants/offer_popup_{plant_id}.svg"] = svg(
                320, 240, f'  <rect x="0" y="0" width="320" height="240" rx="24" fill="{main}"/>\n'
                f'  <g transform="translate(80 20)">\n{plant_art(leaf, flower)}  </g>\n')
            files[f"plants/offer_card_{plant_id}.svg"] = svg(
                160, 200, f'  <rect x="0" y="0" width="160" height="200" rx="18" fill="{main}"/>\n' +
                plant_art(leaf, flower, 0.8))
    files["plants/offer_help.svg"] = svg(
        100, 100, '  <circle cx="50" cy="50" r="44" fill="#7FA8F5"/>\n'
        '  <path d="M38 38 C38 24 62 24 62 38 C62 48 50 48 50 60" stroke="#FFFFFF" stroke-width="8" '
        'fill="none"/>\n  <circle cx="50" cy="74" r="5" fill="#FFFFFF"/>\n')
    for bag_id, _, _, _, colour, _, _ in BAGS:
        files[f"plants/{bag_id}.svg"] = bag_art(colour, False, False)
        files[f"plants/{bag_id}_shiny.svg"] = bag_art(colour, True, False)
        files[f"plants/{bag_id}_open.svg"] = bag_art(colour, False, True)
        files[f"plants/{bag_id}_shiny_open.svg"] = bag_art(colour, True, True)
    for booster_id, _, _, _, colour in BOOSTERS:
        files[f"plants/{booster_id}.svg"] = sun_art(colour, "available")
        files[f"plants/{booster_id}_locked.svg"] = sun_art(colour, "locked")
        files[f"plants/{booster_id}_timer.svg"] = sun_art(colour, "timer")
        files[f"plants/{booster_id}_menu.svg"] = sun_art(colour, "menu")
    for item in PASS_REWARD_ITEMS:
        files[f"battlepasses/{reward_icon_name(item)}.svg"] = reward_icon_art(item)
    for pass_id, _, _, colour, _ in PASSES:
        season = pass_id.split("_", 1)[1]
        emblem = SEASON_EMBLEMS[season]
        files[f"battlepasses/{season}_icon.svg"] = svg(
            100, 100, f'  <circle cx="50" cy="50" r="48" fill="#FFFFFF"/>\n'
            f'  <circle cx="50" cy="50" r="42" fill="{colour}"/>\n' + placed(emblem, 50, 50, 0.62))
        files[f"battlepasses/{season}_final.svg"] = svg(
            640, 160, f'  <rect x="0" y="0" width="640" height="160" rx="28" fill="{colour}"/>\n'
            '  <rect x="10" y="10" width="620" height="140" rx="22" fill="#FFFFFF" fill-opacity="0.18"/>\n'
            '  <circle cx="80" cy="80" r="56" fill="#FFFFFF" fill-opacity="0.9"/>\n'
            + placed(emblem, 80, 80, 0.75, "#2B3A67")
            + placed(emblem, 560, 80, 0.5, "#FFFFFF", 0.35))
        scattered = "".join(placed(emblem, x, y, size, "#FFFFFF", 0.07)
                            for x, y, size in ((130, 520, 1.4), (760, 700, 1.1), (210, 1010, 0.9),
                                               (700, 1210, 1.5), (470, 860, 0.7)))
        files[f"battlepasses/{season}_popup.svg"] = svg(
            900, 1400, '  <rect x="0" y="0" width="900" height="1400" rx="40" fill="#2B3A67"/>\n'
            f'  <rect x="0" y="0" width="900" height="300" rx="40" fill="{colour}"/>\n'
            f'  <rect x="0" y="260" width="900" height="40" fill="{colour}"/>\n'
            '  <rect x="0" y="300" width="900" height="10" fill="#FFFFFF" fill-opacity="0.25"/>\n'
            + placed(emblem, 120, 150, 1.1, "#FFFFFF", 0.35) + placed(emblem, 790, 120, 0.8, "#FFFFFF", 0.35)
            + scattered)
    return files


# Each season's emblem, drawn in a 100-unit box around (0, 0); "{fill}" and "{opacity}" are set per use.
SEASON_EMBLEMS = {
    # A five-petal blossom.
    "spring": "".join(
        f'<ellipse cx="0" cy="-24" rx="14" ry="22" fill="{{fill}}" fill-opacity="{{opacity}}" '
        f'transform="rotate({angle})"/>' for angle in range(0, 360, 72))
    + '<circle cx="0" cy="0" r="11" fill="#F6C945" fill-opacity="{opacity}"/>',
    # A sun with eight rays.
    "summer": '<circle cx="0" cy="0" r="20" fill="{fill}" fill-opacity="{opacity}"/>' + "".join(
        f'<rect x="-5" y="-46" width="10" height="16" rx="5" fill="{{fill}}" fill-opacity="{{opacity}}" '
        f'transform="rotate({angle})"/>' for angle in range(0, 360, 45)),
    # A falling leaf with its vein.
    "autumn": '<path d="M0 44 C-34 30 -40 -10 -2 -44 C36 -12 30 30 0 44 Z" fill="{fill}" '
              'fill-opacity="{opacity}"/>'
              '<path d="M0 40 L0 -30" stroke="#2B3A67" stroke-opacity="0.25" stroke-width="4" '
              'stroke-linecap="round"/>',
    # A six-armed snowflake.
    "winter": "".join(
        f'<g transform="rotate({angle})" stroke="{{fill}}" stroke-opacity="{{opacity}}" stroke-width="7" '
        'stroke-linecap="round"><path d="M0 0 L0 -42"/><path d="M0 -26 L-11 -36"/>'
        '<path d="M0 -26 L11 -36"/></g>' for angle in range(0, 360, 60)),
}


def placed(emblem, x, y, scale, fill="#FFFFFF", opacity=1.0):
    """An emblem centred at (x, y) at `scale` of its 100-unit box."""
    body = emblem.replace("{fill}", fill).replace("{opacity}", f"{opacity:g}")
    return f'  <g transform="translate({x} {y}) scale({scale:g})">{body}</g>\n'


def reward_icon_name(item):
    # The letter the player picks is the key hint everywhere the game shows it.
    return "reward_key" if item == "SpecifiedLetter" else f"reward_{item.lower()}"


def reward_icon_art(item):
    shapes = {
        "Coin": '  <circle cx="50" cy="50" r="40" fill="#F6C945"/>\n'
                '  <circle cx="50" cy="50" r="28" fill="none" stroke="#E0A82E" stroke-width="6"/>\n',
        "Letter": '  <rect x="14" y="14" width="72" height="72" rx="14" fill="#F4EFE6"/>\n'
                  '  <path d="M34 72 L50 28 L66 72 M40 58 H60" stroke="#3A3550" stroke-width="8" fill="none"/>\n',
        "Word": '  <rect x="6" y="30" width="88" height="40" rx="10" fill="#F4EFE6"/>\n'
                '  <path d="M20 50 H80" stroke="#3A3550" stroke-width="8"/>\n',
        "Oxygen": '  <circle cx="40" cy="56" r="28" fill="#7FA8F5"/>\n'
                  '  <circle cx="70" cy="34" r="16" fill="#BFDDF0"/>\n',
        "Rocket": '  <path d="M50 8 C70 24 72 60 62 78 H38 C28 60 30 24 50 8 Z" fill="#F06C6C"/>\n'
                  '  <circle cx="50" cy="40" r="9" fill="#F4EFE6"/>\n'
                  '  <path d="M40 80 L50 96 L60 80 Z" fill="#F6C945"/>\n',
        "SpecifiedLetter": '  <rect x="14" y="14" width="72" height="72" rx="14" fill="#6CC6A3"/>\n'
                           '  <path d="M34 72 L50 28 L66 72 M40 58 H60" stroke="#FFFFFF" stroke-width="8" '
                           'fill="none"/>\n',
    }
    return svg(100, 100, shapes[item])


def render_texture_files():
    files = {}
    for plant_id, *_ in PLANTS:
        files[f"plants/card_{plant_id}.json"] = json.dumps({"width": 256, "height": 320}) + "\n"
        files[f"plants/reward_{plant_id}.json"] = json.dumps({"width": 512, "height": 512}) + "\n"
    return files


def term_rows():
    rows = []
    for plant_id, _, _, _, names in PLANTS:
        rows.append((f"Plants/{plant_id}",) + names)
    for rarity in RARITIES:
        rows.append((f"Plants/rarity_{rarity.lower()}",) + RARITY_NAMES[rarity])
    for interact in INTERACT_TYPES:
        key, names = INTERACT_NAMES[interact]
        rows.append((f"Plants/{key}",) + names)
    for bag_id, _, _, _, _, popup, collection in BAGS:
        rows.append((f"Plants/{bag_id}_popup",) + popup)
        rows.append((f"Plants/{bag_id}_collection",) + collection)
    for plant_id, _, _, _, names in PLANTS:
        if plant_id not in offer_excluded():
            rows.append((f"Plants/offer_{plant_id}",) + tuple(f.format(n) for f, n in zip(OFFER_FORMATS, names)))
    for pass_id, _, _, _, names in PASSES:
        rows.append((f"BattlePasses/{pass_id}",) + names)
    rows.extend((key,) + names for key, names in OTHER_TERMS)
    return rows


def terms_text(current):
    """The terms table with this tool's rows written where they stand (new ones appended), every other line
    kept byte for byte, so terms other tools add after them do not make the check fail."""
    own = {}
    for row in term_rows():
        out = io.StringIO()
        csv.writer(out, lineterminator="\n").writerow(row)
        own[row[0]] = out.getvalue()
    lines = current.splitlines(keepends=True)
    if lines and not lines[-1].endswith("\n"):
        lines[-1] += "\n"
    written = set()
    result = []
    for line in lines:
        key = line.split(",", 1)[0]
        if key in own:
            if key not in written:
                result.append(own[key])
                written.add(key)
        else:
            result.append(line)
    result.extend(text for key, text in own.items() if key not in written)
    return "".join(result)


def outputs():
    """Every file this tool owns, by path, with its text."""
    files = {}
    for name, text in {**plant_tables(), **pass_tables()}.items():
        files[RESOURCES / f"{name}.csv"] = text
    for name, text in sprite_files().items():
        files[SPRITES / name] = text
    for name, text in render_texture_files().items():
        files[RENDER_TEXTURES / name] = text
    files[TERMS] = terms_text(TERMS.read_text(encoding="utf-8"))
    return files


def rule_errors(files):
    """The rules the loaders and the plant logic rely on, checked on the written tables."""
    errors = []
    read = {path.relative_to(RESOURCES).with_suffix("").as_posix(): list(csv.reader(io.StringIO(text)))[1:]
            for path, text in files.items() if path.suffix == ".csv" and path != TERMS}
    plant_ids = [row[0] for row in read["Plants/PlantsConfig"]]
    bad_id = re.compile(r"[|$\-\s\\]|^\d+$")
    for plant_id in plant_ids + [row[0] for row in read["Plants/PlantBagsConfig"]] + [
            row[0] for row in read["BattlePasses/BattlePassesConfig"]]:
        if bad_id.search(plant_id):
            errors.append(f"base id {plant_id!r} is numeric or holds a separator")
    for plant_id in plant_ids:
        for kind, table_name, count in (("level", "Plants/PlantLevelsConfig", LEVELS),
                                        ("video", "Plants/PlantVideosConfig", LEVELS * len(GRAPHIC_TYPES)),
                                        ("scale", "Plants/PlantVideoScalesConfig", LEVELS * len(VIDEO_VIEWS))):
            rows = [r for r in read[table_name] if r[0].startswith(plant_id + "-")]
            if len(rows) != count:
                errors.append(f"{plant_id} has {len(rows)} {kind} rows, not {count}")
    rarity_of = dict((row[0], row[2]) for row in read["Plants/PlantsConfig"])
    bag_rarity_ids = {row[0] for row in read["Plants/PlantBagRaritiesConfig"]}
    for row in read["Plants/PlantBagsConfig"]:
        for plant_id in row[14].split(","):
            if f"{row[0]}-{rarity_of[plant_id]}" not in bag_rarity_ids:
                errors.append(f"bag {row[0]} lacks the rarity row of {plant_id}")
    pass_ids = [row[0] for row in read["BattlePasses/BattlePassesConfig"]]
    for row in read["BattlePasses/BattlePassRewardsConfig"]:
        owner = row[0].rsplit("-", 1)[0]
        for other in pass_ids:
            if other != owner and other in row[0]:
                errors.append(f"pass id {other} lies inside the reward id {row[0]}")
    if plant_ids.count(DEFAULT_PLANT) != 1 or rarity_of[DEFAULT_PLANT] != "Common":
        errors.append("the default plant must be one Common plant")
    tutorial = [row for row in read["Plants/PlantBagsConfig"] if row[0] == TUTORIAL_BAG]
    if not tutorial or int(tutorial[0][3].split(",")[1]) >= 350:
        errors.append("the tutorial bag must exist and cost under 350 oxygen")
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    args = parser.parse_args()
    files = outputs()
    errors = rule_errors(files)
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    if args.check:
        stale = [p for p, text in files.items() if not p.exists() or p.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"differs from the tool's output: {path.relative_to(ROOT)}", file=sys.stderr)
        return 1 if stale else 0
    for path, text in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        temporary = path.with_name(path.name + ".tmp")
        temporary.write_text(text, encoding="utf-8")
        temporary.replace(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
