#!/usr/bin/env python3
"""Equips an owned active skill in the skill slot of squad 1 of a data folder (after the home
fixture has run), so a battle starts with that skill's button.

    python3 tests/integration/runs/equip_skill.py DIR 601
"""
import json
import sqlite3
import sys


def main():
    folder, skill = sys.argv[1], int(sys.argv[2])
    db = sqlite3.connect(folder + "/prefs.sqlite")
    root = json.loads(db.execute("select value from prefs where key='ZRQ3'").fetchone()[0])
    squad = next(s for s in root["dpsDatastage"]["datastage"] if s["id"] == root["dpsDatastage"]["idSelected"])
    slot = next(s for s in squad["equipmentDatastage"]["datastage"] if s["itemType"] == 3)
    slot["isEquip"] = True
    slot["idItem"] = skill
    for section in root.values():
        if isinstance(section, dict) and isinstance(section.get("datastage"), list):
            for record in section["datastage"]:
                if isinstance(record, dict) and record.get("id") == skill and "level" in record:
                    record["level"] = max(record["level"], 0)
    db.execute("update prefs set value=? where key='ZRQ3'", (json.dumps(root),))
    db.commit()


if __name__ == "__main__":
    main()
