#!/usr/bin/env python3
"""Gives a data folder made by tools/home/make_home_fixture.py some unopened chests and lucky
wheel spins, for headless runs of the chest page and the lucky wheel.

    python3 tools/features/make_features_fixture.py DIR [--chest ID=N ...] [--spins N]
"""
import argparse
import json
import sqlite3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--chest", action="append", default=[], help="chest id=owned amount, e.g. 151=2")
    parser.add_argument("--spins", type=int)
    args = parser.parse_args()
    db = sqlite3.connect(args.dir + "/prefs.sqlite")
    root = json.loads(db.execute("select value from prefs where key='ZRQ3'").fetchone()[0])
    owned = {int(k): int(v) for k, v in (c.split("=") for c in args.chest)}
    for record in root["chestsData"]["datastage"]:
        if record["id"] in owned:
            record["amount"] = owned[record["id"]]
    if args.spins is not None:
        root["luckyWheelData"]["amountLuckyWheel"] = args.spins
    db.execute("update prefs set value=? where key='ZRQ3'", (json.dumps(root),))
    db.commit()


if __name__ == "__main__":
    main()
