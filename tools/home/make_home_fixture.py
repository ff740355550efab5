#!/usr/bin/env python3
"""Turns a data folder of a fresh run into one that has finished the first-battle tutorial,
so the next run opens the home scene.

    zentrix --headless --frames 60 --data-dir DIR       # writes the fresh saves
    python3 tools/home/make_home_fixture.py DIR [--level N] [--energy N]

--level sets the unlocked campaign level (0-based), --energy the owned energy; each
--set ID.FIELD=VALUE sets a field of the owned record of item ID (--set 50.level=9). Each
--squad N=SHIP[,LEFT[,RIGHT]] unlocks squad N and fills its ship slot (and drone slots) with
those items, owned (--squad 1=52,55). The daily login is left claimed a minute ago, so no daily
popup covers the home page; --daily-due leaves it due.
The timed sale pack is left bought, so its popup stays away too; --sale Q.P puts pack P of queue Q
on sale (30 hours left). Those times count from the machine's clock, or from --now
YYYY-MM-DDTHH:MM:SS for a run whose clock is fixed with the game's --clock.
"""
import argparse
import datetime
import json
import sqlite3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--level", type=int)
    parser.add_argument("--energy", type=int)
    parser.add_argument("--tutorial", type=int, default=100)
    parser.add_argument("--daily-due", action="store_true")
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--squad", action="append", default=[])
    parser.add_argument("--sale")
    parser.add_argument("--now", type=datetime.datetime.fromisoformat)
    args = parser.parse_args()
    now = args.now or datetime.datetime.now()
    db = sqlite3.connect(args.dir + "/prefs.sqlite")
    root = json.loads(db.execute("select value from prefs where key='ZRQ3'").fetchone()[0])
    root["tutorialDatastage"]["curTutorial"] = args.tutorial
    changes = [(int(k.split(".")[0]), k.split(".")[1], int(v)) for k, v in (item.split("=") for item in args.set)]
    if args.energy is not None:
        changes.append((2, "amount", args.energy))
    squads = root["dpsDatastage"]["datastage"]
    for entry in args.squad:
        squad_id, items = entry.split("=")
        items = [int(i) for i in items.split(",")]
        squad = next(s for s in squads if s["id"] == int(squad_id))
        squad["level"] = max(squad["level"], 0)
        # The ship slot first, then the left and right drone slots (idDirect 4, 2, 3).
        for direct, item in zip((4, 2, 3), items):
            slot = next(s for s in squad["equipmentDatastage"]["datastage"] if s["itemType"] == 1 and s["idDirect"] == direct)
            slot["isEquip"] = True
            slot["idItem"] = item
            changes.append((item, "level", 0))
    if changes:
        for section in root.values():
            if isinstance(section, dict) and isinstance(section.get("datastage"), list):
                for record in section["datastage"]:
                    for item, field, value in changes:
                        if isinstance(record, dict) and record.get("id") == item and field in record:
                            record[field] = value
    db.execute("update prefs set value=? where key='ZRQ3'", (json.dumps(root),))
    if args.level is not None:
        player = json.loads(db.execute("select value from prefs where key='playerData'").fetchone()[0])
        player["levelUnlock"] = args.level
        db.execute("update prefs set value=? where key='playerData'", (json.dumps(player),))
    if not args.daily_due:
        # Local-clock ticks (100 ns from 0001-01-01) of a claim a minute ago.
        claimed = now - datetime.timedelta(minutes=1)
        ticks = (claimed - datetime.datetime(1, 1, 1)) // datetime.timedelta(microseconds=1) * 10
        daily = json.dumps({"curDay": 1, "curTime": ticks})
        db.execute("insert or replace into prefs(key, value) values('dailyRewardsData', ?)", (daily,))
    db.execute("insert or replace into prefs(key, value) values('localSalePack', ?)", (json.dumps(sale_pack(args.sale, now)),))
    db.commit()


def sale_pack(sale, now):
    """The sale-pack record: the pack on sale when asked, else the current one already bought."""
    text = lambda t: t.strftime("%d/%m/%Y %H:%M:%S")
    queue, pack = (int(n) for n in sale.split(".")) if sale else (1, 1)
    return {"cq": queue, "cp": pack, "bc": not sale, "qst": text(now - datetime.timedelta(days=1)),
            "qft": text(now + datetime.timedelta(days=2)), "pst": text(now - datetime.timedelta(hours=1)),
            "pft": text(now + datetime.timedelta(hours=30))}


if __name__ == "__main__":
    main()
