#!/usr/bin/env python3
"""Writes the templates of missions, daily login, the battle pass, online rewards and the endless
reward panel under assets/Prefabs/Features/, from the existing UI sprites.

    python3 tools/features/generate_features_a_prefabs.py

The home stack lists these pages (tools/home/generate_home_prefabs.py, FEATURE_PAGES); the
battle pass popup sits on the popup stack (assets/Prefabs/UI/HUDPopup.json).
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import genlib  # noqa: E402
from genlib import background, button, img, label, node, panel, pinned, rt, stretch, txt  # noqa: E402

home = genlib.tool("home/generate_home_prefabs.py")
write = home.write

F = "Prefabs/Features/"
RED_DOT = "Sprites/UI/RedDot"


def dot(name="Dot", x=-12, y=-12, size=48):
    return node(name, [pinned(x, y, size, size, 1, 1, 0.5, 0.5), img(RED_DOT, raycast=False)], active=False)


def reward_cell(name="Reward", x=0, y=0, size=150, ax=0.5, ay=0.5):
    return {"template": "Prefabs/Rewards/RewardItem", "name": name,
            # The cell's own select button lets taps through to the button of the cell that holds it.
            "overrides": {":RectTransform": {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": [0.5, 0.5],
                                             "sizeDelta": [size, size], "anchoredPosition": [x, y]},
                          "Select:Image": {"raycastTarget": False}}}


def scroll(name, content_comps, offset_min, offset_max, horizontal=False):
    content = node("Content", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0], anchoredPosition=[0, 0])]
                   + content_comps)
    return node(name, [stretch(offsetMin=offset_min, offsetMax=offset_max),
                       {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": horizontal,
                        "vertical": not horizontal}],
                [node("Viewport", [stretch(), img(color="#00000001"), {"type": "RectMask"}], [content])])


def vlist(spacing=18, pad=10):
    return [{"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "UpperCenter", "padding": [pad, pad, pad, pad],
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]


def hrow(spacing=20):
    return {"type": "HorizontalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleCenter", "childControlWidth": False,
            "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}


def close_button(name="BtnClose"):
    return node(name, [pinned(-40, -40, 120, 120, 1, 1, 0.5, 0.5), img("Sprites/UI/ButtonClose"), {"type": "ButtonBase"}])


def tab(name, text, x, y, kind, tag_id, w=420):
    return node(name, [pinned(x, y, w, 120, 0.5, 1), img("Sprites/UI/TabDeselected", sliced=30), {"type": "ButtonBase"},
                       {"type": kind, "id": tag_id, "btnSelect": ".", "goSelected": "Selected", "goUnSelected": "UnSelected",
                        **({"goGlow": "Glow"} if kind == "MissionTag" else {"uNoti": "Dot"})}],
                [node("UnSelected", [stretch(), img("Sprites/UI/TabDeselected", sliced=30, raycast=False)]),
                 node("Selected", [stretch(), img("Sprites/UI/TabSelected", sliced=30, raycast=False)], active=False),
                 node("Glow", [stretch(offsetMin=[-10, -10], offsetMax=[10, 10]), img("Sprites/UI/Shine", color="#7cc8ff55", raycast=False)],
                      active=False),
                 node("Title", [stretch(offsetMin=[16, 10], offsetMax=[-16, -6]), txt(text, 44)]),
                 dot()])


# ---------------------------------------------------------------- missions
def mission_item():
    return node("MissionItem", [pinned(0, 0, 980, 200), img("Sprites/UI/PanelInner", sliced=30),
                                {"type": "MissionItem", "imgIcon": "Reward/Icon", "rectProcess": "Bar/Fill",
                                 "imgButtonCliam": "BtnClaim", "txtAmountReward": "Reward/Amount", "txtTitle": "Title",
                                 "txtProcess": "Bar/Text", "btnClaim": "BtnClaim", "sprClaim": "Sprites/UI/ButtonYellow",
                                 "sprUnClaim": "Sprites/UI/ButtonGrey", "notiGraphic": "BtnClaim/Dot"}],
                [label("Title", "", 40, -40, 600, 60, 40, ax=0, ay=1, align="MiddleLeft", color="#ffe27aff"),
                 node("Bar", [pinned(40, 60, 580, 56, 0, 0, 0, 0.5), img("Sprites/UI/SliderTrack", sliced=24, raycast=False)],
                      [node("Fill", [rt(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5], sizeDelta=[-580, 0], anchoredPosition=[0, 0]),
                                     img("Sprites/UI/ProgressFill", sliced=24, raycast=False)]),
                       node("Text", [stretch(offsetMin=[16, 0], offsetMax=[-16, 0]), dict(txt("", 28, align="MiddleCenter"), wrap=False)])]),
                 node("Reward", [pinned(-290, 0, 120, 130, 1, 0.5)],
                      [node("Icon", [stretch(offsetMin=[10, 24], offsetMax=[-10, -6]), img(None, raycast=False, aspect=True)]),
                       node("Amount", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 40], anchoredPosition=[0, -6]),
                                       txt("0", 32)])]),
                 node("BtnClaim", [pinned(-110, 0, 190, 110, 1, 0.5), img("Sprites/UI/ButtonGrey", sliced=36), {"type": "ButtonBase"}],
                      [node("Title", [stretch(offsetMin=[10, 8], offsetMax=[-10, -4]), txt("CLAIM", 36)]), dot()])])


def track_cell():
    return node("DailyMissionRewardItem", [pinned(0, 0, 170, 230), img(color="#00000001"), {"type": "ButtonBase"},
                                           {"type": "DailyMissionRewardItem", "reward": "Reward", "goEquiped": "Claimed",
                                            "goSelected": "Claimable", "rectLine": "Line/Fill", "txtRequireXP": "Require",
                                            "btnSelect": "."}],
                [node("Line", [pinned(-100, 50, 60, 16, 0.5, 0.5, 1, 0.5), img("Sprites/UI/SliderTrack", sliced=6, raycast=False)],
                      [node("Fill", [rt(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5], sizeDelta=[-60, 0], anchoredPosition=[0, 0]),
                                     img("Sprites/UI/ProgressFill", sliced=6, raycast=False)])]),
                 node("Claimable", [pinned(0, 50, 180, 180), img("Sprites/UI/Shine", color="#ffd23aaa", raycast=False)], active=False),
                 reward_cell("Reward", 0, 50, 150),
                 node("Claimed", [pinned(0, 50, 150, 150), img("Sprites/UI/ItemCellEquiped", sliced=30, raycast=False)], active=False),
                 label("Require", "0", 0, -70, 170, 50, 34, color="#9fc4ffff")])


def mission_list(name, kind, mission_type, top, extra=None, extra_fields=None):
    fields = {"type": kind, "missionType": mission_type, "itemPrefab": F + "MissionItem", "contents": "Scroll/Viewport/Content"}
    fields.update(extra_fields or {})
    children = list(extra or [])
    children.append(scroll("Scroll", vlist(), [0, 0], [0, -top]))
    return node(name, [stretch(offsetMin=[40, 370], offsetMax=[-40, -470]), fields], children)


def mission_page():
    track = [node("Track", [rt(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 280], anchoredPosition=[0, 0]),
                            img("Sprites/UI/PanelInner", sliced=30)],
                  [node("XP", [pinned(90, 0, 130, 130, 0, 0.5)], [node("Icon", [stretch(), img("Sprites/Icons/XP", raycast=False, aspect=True)])]),
                   label("CurXP", "0", 90, -100, 160, 50, 40, ax=0, ay=0.5, color="#ffe27aff"),
                   node("Tiers", [stretch(offsetMin=[190, 10], offsetMax=[-10, -10]), hrow(14)])])]
    daily = mission_list("DailyPanel", "DailyMissionPanel", 1, 300, track,
                         {"txtCurXP": "Track/CurXP", "contentsRewards": "Track/Tiers", "rewardPrefab": F + "DailyMissionRewardItem"})
    achievements = mission_list("AchievementPanel", "AchievementPanel", 0, 0)
    return node("MissionPage", [stretch(), img(color="#050818ff"),
                                {"type": "MissionPage", "isInitStart": False, "pageType": 1, "listMissionTag": ["TabDaily", "TabAchievement"],
                                 "missions": ["DailyPanel", "AchievementPanel"], "txtNameMission": "Title", "btnClaimAll": "BtnClaimAll"}],
                [background(), label("Title", "DAILY MISSION", 0, -220, 900, 90, 64, ay=1, outline="#150a3aff", width=4),
                 tab("TabDaily", "DAILY", -220, -330, "MissionTag", 1), tab("TabAchievement", "ACHIEVEMENT", 220, -330, "MissionTag", 0),
                 daily, achievements,
                 button("ButtonGrey", "BtnClaimAll", "CLAIM ALL", 0, 280, 520, 140, ay=0, size=50)],
                active=False)


# ---------------------------------------------------------------- daily login
def daily_item():
    return node("DailyRewardItem", [pinned(0, 0, 128, 164), img("Sprites/UI/ItemCell", sliced=24),
                                    {"type": "DailyRewardItem", "reward": "Reward", "txtNameDay": "Day", "goClaimed": "Claimed",
                                     "goSelected": "Selected"}],
                [node("Selected", [stretch(offsetMin=[-6, -6], offsetMax=[6, 6]), img("Sprites/UI/ItemCellSelected", sliced=24, raycast=False)],
                      active=False),
                 label("Day", "DAY 1", 0, -4, 128, 34, 24, ay=1, color="#9fc4ffff"),
                 reward_cell("Reward", 0, -16, 112),
                 node("Claimed", [pinned(0, -16, 112, 112), img("Sprites/UI/ItemCellEquiped", sliced=24, raycast=False)], active=False)])


def daily_page():
    p = panel(1020, 1560, 0, "Title", "DAILY REWARDS")
    p["children"] += [
        node("Days", [stretch(offsetMin=[30, 220], offsetMax=[-30, -150]),
                      {"type": "GridLayoutGroup", "cellSize": [128, 164], "spacing": [12, 12], "constraint": "FixedColumnCount",
                       "constraintCount": 7, "childAlignment": "UpperCenter", "padding": [4, 4, 4, 4]}]),
        button("ButtonGreen", "BtnClaim", "CLAIM", -230, 110, 380, 140, ay=0, size=52),
        button("ButtonYellow", "BtnClaimX2", "CLAIM X2", 230, 110, 380, 140, ay=0, size=52),
        node("Dot", [pinned(-55, 142, 56, 56, 0.5, 0), img(RED_DOT, raycast=False)], active=False),  # on the claim button's corner
        close_button(),
    ]
    return node("DailyRewardPage", [stretch(), img(color="#040614cc"),
                                    {"type": "DailyRewardPage", "isInitStart": False, "pageType": 1, "rectPopup": "Panel",
                                     "btnClose": "Panel/BtnClose", "btnClaim": "Panel/BtnClaim", "btnClaimX2": "Panel/BtnClaimX2",
                                     "itemPrefab": F + "DailyRewardItem", "container": "Panel/Days", "notiGraphic": "Panel/Dot"}],
                [p], active=False)


# ---------------------------------------------------------------- battle pass
def pass_column(name, x, premium):
    return node(name, [pinned(x, 0, 300, 190),
                       {"type": "BattlePassRewardsItem", "rewardsItem": "Reward", "txtAmount": "Reward/Amount", "goIsClaim": "Claim",
                        "goIsClaimed": "Claimed", "goIsLock": "Lock", "btnClaim": "."},
                       {"type": "ButtonBase"}, img("Sprites/UI/PanelInner", sliced=30, color="#ffd86b33" if premium else None)],
                [node("Claim", [pinned(0, 10, 170, 170), img("Sprites/UI/Shine", color="#ffd23aaa", raycast=False)], active=False),
                 reward_cell("Reward", 0, 0, 160),
                 node("Claimed", [pinned(0, 10, 140, 140), img("Sprites/UI/ItemCellEquiped", sliced=30, raycast=False)], active=False),
                 node("Lock", [pinned(-20, -20, 60, 60, 1, 1, 0.5, 0.5), img("Sprites/Home/Lock", raycast=False)], active=False)])


def pass_item():
    return node("BattlePassItem", [pinned(0, 0, 940, 200),
                                   {"type": "BattlePassItem", "require": "Require", "rewardFree": "Free", "rewardBattle": "Premium"}],
                [node("Require", [pinned(0, 0, 150, 150), img("Sprites/Home/LevelRound", raycast=False),
                                  {"type": "BattlePassRequireItem", "goCircle": "Circle", "txtAmount": "Amount"}],
                      [node("Circle", [stretch(offsetMin=[-8, -8], offsetMax=[8, 8]), img("Sprites/Home/Ring", raycast=False)], active=False),
                       node("Star", [pinned(0, 34, 60, 60), img("Sprites/Home/Star", raycast=False)]),
                       node("Amount", [pinned(0, -26, 150, 56), txt("0", 40)])]),
                 pass_column("Free", -300, False), pass_column("Premium", 300, True)])


def pass_page():
    content = node("Content", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 2200], anchoredPosition=[0, 0])])
    detail = node("Detail", [stretch()],
                  [node("Scroll", [stretch(offsetMin=[0, 10], offsetMax=[0, -10]),
                                   {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
                                    "vertical": True}],
                        [node("Viewport", [stretch(), img(color="#00000001"), {"type": "RectMask"}], [content])])])
    banner = node("Active", [rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[0, 150], anchoredPosition=[0, 0]),
                             img("Sprites/UI/PanelHeader", sliced=36)],
                  [node("Text", [stretch(offsetMin=[30, 8], offsetMax=[-330, -8]), txt("", 36, align="MiddleLeft")]),
                   activate_button(button("ButtonYellow", "BtnBuy", "ACTIVATE", -160, 0, 280, 120, ax=1, ay=0.5, size=34))])
    head = [label("PassTitle", "", 0, -220, 900, 80, 60, ay=1, outline="#150a3aff", width=4),
            label("Chapter", "", 0, -300, 600, 70, 46, ay=1, color="#ffe27aff"),
            node("BtnPrev", [pinned(120, -300, 110, 110, 0, 1), img("Sprites/Home/Back"), {"type": "ButtonBase"}],
                 [dot("Dot", -10, -10)]),
            node("BtnNext", [pinned(-120, -300, 110, 110, 1, 1), img("Sprites/Home/Back"), {"type": "ButtonBase"}],
                 [dot("Dot", -10, -10)])]
    head[3]["scale"] = [-1, 1, 1]  # the back arrow, mirrored
    columns = [label("FreeCaption", "FREE", -300, -400, 300, 50, 36, ay=1, color="#9fc4ffff"),
               label("PremiumCaption", "PREMIUM", 300, -400, 300, 50, 36, ay=1, color="#ffd86bff")]
    # Down to the page's lower edge: the banner sits on it, and slid away by its height it leaves
    # nothing of itself on screen.
    body = node("Body", [stretch(offsetMin=[40, 0], offsetMax=[-40, -440])], [detail, banner])
    return node("BattlePassPage", [stretch(), img(color="#050818ff"),
                                   {"type": "BattlePassPage", "isInitStart": False, "pageType": 1, "paddingTop": 10, "paddingBot": 10,
                                    "spacing": [0, 16], "itemPrefab": F + "BattlePassItem",
                                    "contents": "Body/Detail/Scroll/Viewport/Content", "scrollItem": "Body/Detail/Scroll",
                                    "rectDetail": "Body/Detail", "rectActive": "Body/Active", "txtTitleBattle": "PassTitle",
                                    "txtTitleChapter": "Chapter", "txtTitleActive": "Body/Active/Text", "imgBackground": "Picture",
                                    "btnPrev": "BtnPrev", "btnNext": "BtnNext", "btnBuyBattle": "Body/Active/BtnBuy",
                                    "notiGraphicRewardPrev": "BtnPrev/Dot", "notiGraphicRewardNext": "BtnNext/Dot"}],
                [background(), node("Picture", [pinned(0, -160, 1080, 300, 0.5, 1, 0.5, 1), img(None, color="#ffffff22", raycast=False, aspect=True)]),
                 *head, *columns, body],
                active=False)


def rich(n):
    # A label whose text carries markup (the price's inline icon).
    n["components"][1]["richText"] = True
    return n


def activate_button(b):
    # The banner's button shows the price under its word ("ACTIVATE", a line break, the price).
    b["overrides"]["Title:Text"]["richText"] = True
    b["overrides"]["Title:Text"]["wrap"] = False
    b["overrides"]["Title:RectTransform"] = {"offsetMin": [12, 8], "offsetMax": [-12, -4]}
    return b


def pass_active_page():
    p = panel(900, 760, 0, "Title", "PREMIUM PASS")
    p["children"] += [
        node("Content", [stretch(offsetMin=[60, 300], offsetMax=[-60, -150]),
                         txt("Activate the premium track of this chapter and get 100 gems at once.", 42, bold=False, outline=None)]),
        rich(label("Price", "", 0, 250, 600, 70, 50, ay=0, color="#ffe27aff")),
        button("ButtonYellow", "BtnBuy", "ACTIVATE", 0, 70, 420, 140, ay=0, size=48),
        close_button(),
    ]
    return node("BattlePassActivePage", [stretch(), img(color="#040614cc"),
                                         {"type": "BattlePassActivePage", "isInitStart": False, "rectPopup": "Panel",
                                          "btnClose": "Panel/BtnClose", "btnBuyBattle": "Panel/BtnBuy", "txtPrice": "Panel/Price"}],
                [p], active=False)


# ---------------------------------------------------------------- online rewards
def online_item():
    return node("OnlineRewardsItem", [pinned(0, 0, 280, 330), img("Sprites/UI/ItemCell", sliced=30), {"type": "ButtonBase"},
                                      {"type": "OnlineRewardsItem", "reward": "Reward", "txtTime": "Time", "goSelected": "Claimed",
                                       "btnSelect": ".", "notiGraphic": "Dot"}],
                [reward_cell("Reward", 0, 30, 190),
                 label("Time", "", 0, 40, 260, 50, 36, ay=0, color="#ffe27aff"),
                 node("Claimed", [pinned(0, 30, 190, 190), img("Sprites/UI/ItemCellEquiped", sliced=30, raycast=False)], active=False),
                 dot("Dot", -20, -20, 56)])


def online_page():
    p = panel(1000, 1000, 0, "Title", "ONLINE REWARDS")
    p["children"] += [
        label("Caption", "STAY ONLINE TO COLLECT GIFTS", 0, -190, 900, 60, 38, ay=1, color="#9fc4ffff"),
        node("Gifts", [stretch(offsetMin=[40, 60], offsetMax=[-40, -270]),
                       {"type": "GridLayoutGroup", "cellSize": [280, 330], "spacing": [20, 20], "constraint": "FixedColumnCount",
                        "constraintCount": 3, "childAlignment": "UpperCenter", "padding": [0, 0, 0, 0]}]),
        close_button(),
    ]
    return node("OnlineRewardsPage", [stretch(), img(color="#040614cc"),
                                      {"type": "OnlineRewardsPage", "isInitStart": False, "pageType": 1, "rectPopup": "Panel",
                                       "btnClose": "Panel/BtnClose", "itemPrefab": F + "OnlineRewardsItem", "contents": "Panel/Gifts"}],
                [p], active=False)


# ---------------------------------------------------------------- endless rewards
def endless_entry(kind):
    rank = kind == "EndlessRewardsRankItem"
    fields = {"type": kind, "rewardsPanel": "RewardsPanel", "goClaimed": "Claimed"}
    fields.update({"imgIcon": "Icon"} if rank else {"txtName": "Name"})
    lead = (node("Icon", [pinned(100, 0, 140, 140, 0, 0.5), img(None, raycast=False, aspect=True)]) if rank
            else label("Name", "", 110, 0, 200, 80, 40, ax=0, color="#ffe27aff"))
    return node(kind, [pinned(0, 0, 900, 200), img("Sprites/UI/PanelInner", sliced=30), fields],
                [lead,
                 {"template": "Prefabs/Rewards/RewardsPanel", "name": "RewardsPanel",
                  "overrides": {":RectTransform": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                                   "sizeDelta": [560, 180], "anchoredPosition": [210, 0]}}},
                 node("Claimed", [pinned(-90, 0, 130, 130, 1, 0.5), img("Sprites/UI/ClaimButton", raycast=False, aspect=True)],
                      [node("Text", [stretch(), txt("CLAIMED", 26)])], active=False)])


def endless_panel():
    def rewards_list(name, kind, prefab):
        return node(name, [stretch(offsetMin=[0, 0], offsetMax=[0, -150]), {"type": kind, "contents": "Scroll/Viewport/Content",
                                                                               "itemPrefab": F + prefab}],
                    [scroll("Scroll", vlist(16), [0, 0], [0, 0])])
    p = panel(1000, 1380, 40, "Title", "RANK")
    p["children"] += [
        tab("TabRank", "RANK", -220, -150, "EndlessTag", 0, 400), tab("TabRound", "ROUND", 220, -150, "EndlessTag", 1, 400),
        node("Lists", [stretch(offsetMin=[30, 30], offsetMax=[-30, -150])],
             [rewards_list("RankList", "EndlessRewardsRankPanel", "EndlessRewardsRankItem"),
              rewards_list("RoundList", "EndlessRewardsRoundPanel", "EndlessRewardsRoundItem")]),
        close_button(),
    ]
    return node("EndlessRewardsPanel", [stretch(), img(color="#040614ee"),
                                        {"type": "EndlessRewardsPanel", "txtName": "Panel/Header/Title",
                                         "rewardsRankPanel": "Panel/Lists/RankList", "rewardsRoundPanel": "Panel/Lists/RoundList",
                                         "endlessTags": ["Panel/TabRank", "Panel/TabRound"]}],
                [p])


def main():
    write(F + "MissionPage", mission_page())
    write(F + "MissionItem", mission_item())
    write(F + "DailyMissionRewardItem", track_cell())
    write(F + "DailyRewardPage", daily_page())
    write(F + "DailyRewardItem", daily_item())
    write(F + "BattlePassPage", pass_page())
    write(F + "BattlePassItem", pass_item())
    write(F + "BattlePassActivePage", pass_active_page())
    write(F + "OnlineRewardsPage", online_page())
    write(F + "OnlineRewardsItem", online_item())
    write(F + "EndlessRewardsPanel", endless_panel())
    write(F + "EndlessRewardsRankItem", endless_entry("EndlessRewardsRankItem"))
    write(F + "EndlessRewardsRoundItem", endless_entry("EndlessRewardsRoundItem"))


if __name__ == "__main__":
    main()
