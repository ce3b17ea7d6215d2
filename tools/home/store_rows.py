"""The store panel's rows for make_home_scene.py: the contents of its four tabs (the two
leaderboards' and the achievements' containers, the statistics labels), the two row templates,
and the UISteam references to all of them. Nothing fills the rows: each tab shows what is here.
Positions are in the canvas's reference pixels, the tabs filling the canvas."""
import home_ui as h

ICONS = h.lui.ICONS  # the sprites the level interface draws its icons from
ACHIEVEMENTS = 8  # the backflip achievements, kind 1 to 8, each shown by its flip kind's icon
ROW_SIZE = (600, 44)
LIST_TOP = 210  # the lists start under their header, below the tab buttons
LIST_SIZE = (600, 370)
HEADER_COLOR = "#bdc3c7"

# A leaderboard row's columns: child name, header, x, width.
COLUMNS = [("Rank", "Rank", -250, 100), ("Name", "Name", -40, 300), ("Score", "Score", 220, 180)]

# The statistics: label, and the name the player's and everyone's figure labels share.
STATISTICS = [("Best score", "BestScore"), ("Backflips", "Backflips"), ("Front flips", "FrontFlips"),
              ("Perfect landings", "PerfectLandings")]
FIGURE_COLUMNS = [("Player", "You", 120), ("Global", "Everyone", 250)]


def container(name, top=LIST_TOP, size=LIST_SIZE):
    """An empty list whose rows would stack down from its top edge."""
    return h.ui(name, [h.rect((0, top), size, pivot=(0.5, 1))])


def leaderboard(container_name):
    headers = [h.text(child + "Header", header, (x, LIST_TOP + 22), (width, 36), font_size=22, color=HEADER_COLOR)
               for child, header, x, width in COLUMNS]
    return headers + [container(container_name)]


def statistics():
    rows = []
    for i, (label, name) in enumerate(STATISTICS):
        y = 120 - 62 * i
        rows.append(h.text(name + "Label", label, (-150, y), (300, 44), font_size=24, alignment="MiddleLeft"))
        rows += [h.text(column + name + "Text", "-", (x, y), (130, 44), font_size=24)
                 for column, _, x in FIGURE_COLUMNS]
    headers = [h.text(column + "Header", header, (x, 180), (130, 36), font_size=22, color=HEADER_COLOR)
               for column, header, x in FIGURE_COLUMNS]
    return [h.text("PlayerNameText", "Player", (0, 230), (600, 50), font_size=32), *headers, *rows]


# The tabs' contents and extra components, by tab group name.
TABS = {
    "GeneralPanel": (leaderboard("GeneralLeaderboard"), []),
    "FreestylePanel": (leaderboard("FreestyleLeaderboard"), []),
    "GameStatsPanel": (statistics(), [{"type": "GameStats"}]),
    "AchievementsPanel": ([container("AchievementsList", LIST_TOP + 40, (600, 420))], []),
}


def tab_contents(group):
    return TABS[group][0]


def tab_components(group):
    return TABS[group][1]


def templates(path):
    """The two rows the lists would be made of, kept switched off beside the tabs."""
    entry_path = path + "/RowTemplates/LeaderboardEntryTemplate/"
    entry = h.ui("LeaderboardEntryTemplate", [
        h.rect((0, 0), ROW_SIZE), {"type": "Image", "Color": "#ffffff14", "RaycastTarget": False},
        dict({"type": "LeaderboardEntry"},
             **{"player" + child: {"ref": entry_path + child} for child, _, _, _ in COLUMNS})],
        [h.text(child, text, (x, 0), (width, ROW_SIZE[1]), font_size=24)
         for (child, _, x, width), text in zip(COLUMNS, ("1", "Player", "0"))])
    achievement_path = path + "/RowTemplates/AchievementTemplate/"
    achievement = h.ui("AchievementTemplate", [
        h.rect((0, 0), ROW_SIZE), {"type": "Image", "Color": "#ffffff14", "RaycastTarget": False},
        {"type": "UIAchievement", "achievementName": {"ref": achievement_path + "Name"},
         "achievementIcon": {"ref": achievement_path + "Icon"}}], [
        h.ui("Icon", [h.rect((-270, 0), (40, 40)),
                      {"type": "Image", "Color": "#ffffff", "Sprite": ICONS + "Locked", "RaycastTarget": False}]),
        h.text("Name", "Achievement", (20, 0), (520, ROW_SIZE[1]), font_size=24, alignment="MiddleLeft")])
    return h.ui("RowTemplates", [h.stretch()], [entry, achievement], active=False)


def references(path):
    """UISteam's fields for the rows, by the objects' paths under the panel at `path`."""
    def ref(relative):
        return {"ref": path + "/" + relative}

    stats = path + "/GameStatsPanel/"
    return {
        "_leaderboardEntryTemplate": ref("RowTemplates/LeaderboardEntryTemplate"),
        "_achievementTemplate": ref("RowTemplates/AchievementTemplate"),
        "_generalLeaderboardContainer": ref("GeneralPanel/GeneralLeaderboard"),
        "_freestyleLeaderboardContainer": ref("FreestylePanel/FreestyleLeaderboard"),
        "_achievementsContainer": ref("AchievementsPanel/AchievementsList"),
        "_playerNameText": {"ref": stats + "PlayerNameText"},
        "_playerStatisticsTexts": [{"ref": stats + "Player" + name + "Text"} for _, name in STATISTICS],
        "_globalStatisticsTexts": [{"ref": stats + "Global" + name + "Text"} for _, name in STATISTICS],
        "_achievedIcons": [ICONS + "Backflip%d" % kind for kind in range(1, ACHIEVEMENTS + 1)],
        "_notAchievedIcons": [ICONS + "Locked"] * ACHIEVEMENTS,
    }
