#!/usr/bin/env python3
"""The difficulty curve as measured: the pilot plays every campaign level in every mode (and the
boss battles and an endless run) with the squad the economy's pace affords on reaching the level,
several seeds each, and the table goes to docs/BALANCE.md.

    tools/pilot/balance.py --bin build/rel --out docs/BALANCE.md [--levels 1-60] [--seeds 5] [--jobs 6]

The squads come from zentrix-economy (OUT/level-NN/ is the save on reaching level NN); each battle
starts from a copy of that save. A boss battle U is played with the save of the campaign level
that unlocks it; the endless run with the save of level 30.
"""
import argparse
import concurrent.futures
import datetime
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

MODES = ["easy", "medium", "hard"]


def parse_range(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out += list(range(int(a), int(b) + 1))
        elif part:
            out.append(int(part))
    return out


ASSETS = []


def run_economy(bin_dir, work, levels):
    pace = os.path.join(work, "pace")
    if os.path.exists(os.path.join(pace, "pace.json")):
        with open(os.path.join(pace, "pace.json")) as f:
            data = json.load(f)
        if len(data.get("levels", [])) >= levels:
            return data
    shutil.rmtree(pace, ignore_errors=True)
    fresh = os.path.join(work, "pace-save")
    shutil.rmtree(fresh, ignore_errors=True)
    cmd = [os.path.join(bin_dir, "zentrix-economy"), "--headless", "--seed", "1", "--data-dir", fresh,
           "--pace-out", pace, "--pace-levels", str(levels), "--frames", "100000",
           "--draw-every", "100000", "--window", "270x480"] + ASSETS
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=1800)
    with open(os.path.join(pace, "pace.json")) as f:
        return json.load(f)


def limit_of(battle, limit):
    """A boss battle plays the waves of every boss level up to its unlock in a row (the boss-battle
    table's rule), so it is given the limit once for each two of those levels."""
    if isinstance(battle, str) and battle.startswith("boss:"):
        return limit * max(1, (int(battle[5:]) + 1) // 2)
    return limit


def play(bin_dir, work, save_level, battle, mode, seed, limit):
    limit = limit_of(battle, limit)
    pace = os.path.join(work, "pace", "level-%02d" % save_level)
    data = tempfile.mkdtemp(prefix="pilot-", dir=work)
    try:
        for name in ("prefs.sqlite", "prefs.sqlite-wal"):
            if os.path.exists(os.path.join(pace, name)):
                shutil.copy(os.path.join(pace, name), os.path.join(data, name))
        report = os.path.join(data, "report.json")
        cmd = [os.path.join(bin_dir, "zentrix-pilot"), "--headless", "--battle", str(battle), "--mode", mode,
               "--seed", str(seed), "--data-dir", data, "--draw-every", "100000", "--window", "270x480",
               "--frames", str(int(limit * 60 + 3600)), "--pilot-time-limit", str(limit), "--pilot-report", report] + ASSETS
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=limit * 4 + 600)
        if not os.path.exists(report):
            return {"won": False, "ended": False, "crashed": True}
        with open(report) as f:
            return json.load(f)
    except subprocess.TimeoutExpired:
        return {"won": False, "ended": False, "crashed": True}
    finally:
        shutil.rmtree(data, ignore_errors=True)


def summary(runs):
    wins = [r for r in runs if r.get("won")]
    phases = []
    for r in runs:
        for p in r.get("bossPhases", []):
            if p.get("seconds", 0) >= 0.5:  # bodies spawning a frame apart are one phase
                phases.append(p.get("seconds", 0))
    return {
        "wins": len(wins), "runs": len(runs),
        "time": statistics.median([r["seconds"] for r in wins]) if wins else None,
        "wave": max((r.get("wave", 0) for r in runs), default=0),
        "waves": max((r.get("waves", 0) for r in runs), default=0),
        "revives": sum(r.get("revives", 0) for r in runs) / max(1, len(runs)),
        "deaths": sum(r.get("deaths", 0) for r in runs) / max(1, len(runs)),
        "coins": statistics.median([r.get("coins", 0) for r in wins]) if wins else 0,
        "health": sum(r.get("damageTaken", 0) for r in runs) / max(1, len(runs)),
        "phases": phases,
        "crashed": sum(1 for r in runs if r.get("crashed")),
    }


def fmt_time(t):
    return "-" if t is None else "%d s" % round(t)


def fmt_phases(p):
    if not p:
        return ""
    return "max %d s (%d)" % (round(max(p)), len(p))


def squad_line(entry):
    parts = []
    for squad in entry.get("squads", []):
        slots = ", ".join("%s %s%d" % (s["item"], s["rank"], s["level"]) for s in squad["slots"])
        parts.append(slots)
    return " / ".join(parts)


def met(ok):
    return "Met" if ok else "NOT met"


def targets(results, levels, modes, bosses, seeds):
    """The curve's targets, each with the figure measured and whether it holds."""
    most = seeds // 2 + 1                  # won in most seeds (3 of 5)
    easy_need = min(4, max(1, seeds * 4 // 5))
    s = {(lv, m): summary(results.get(("level", lv, m), [])) for lv in levels for m in modes}
    won = {m: [lv for lv in levels if s[(lv, m)]["wins"] >= most] for m in modes}
    n = len(levels)
    lines = ["## Targets", ""]
    if "easy" in modes:
        easy_ok = [lv for lv in levels if s[(lv, "easy")]["wins"] >= easy_need]
        missed = sorted(set(levels) - set(easy_ok))
        lines.append("- Easy won in at least %d of %d seeds on every level: %d of %d levels%s. %s." % (
            easy_need, seeds, len(easy_ok), n, " (not %s)" % ", ".join(map(str, missed)) if missed else "",
            met(not missed)))
    if all(m in modes for m in MODES):
        e, md, h = (len(won[m]) for m in MODES)
        lines.append("- Medium won (in %d of %d seeds) on most levels, more than Hard and no more than Easy: "
                     "%d of %d levels (Easy %d, Hard %d). %s." % (most, seeds, md, n, e, h, met(md * 2 > n and h < md <= e)))
        lines.append("- Hard won (in %d of %d seeds) on some levels only, about 10 to 30: %d of %d levels (%s). %s." % (
            most, seeds, h, n, ", ".join(map(str, won["hard"])) or "none", met(10 <= h <= 30)))
        order = [lv for lv in levels
                 if not (s[(lv, "easy")]["wins"] >= s[(lv, "medium")]["wins"] >= s[(lv, "hard")]["wins"])]
        lines.append("- Each mode no easier than the one before, level by level (wins): %d of %d levels%s. %s." % (
            n - len(order), n, " (not %s)" % ", ".join(map(str, order)) if order else "", met(not order)))
        per = {m: [s[(lv, m)] for lv in levels] for m in MODES}
        lost = {m: sum(x["deaths"] for x in per[m]) / max(1, n) for m in MODES}
        revives = {m: sum(x["revives"] for x in per[m]) / max(1, n) for m in MODES}
        health = {m: sum(x["health"] for x in per[m]) / max(1, n) for m in MODES}
        lines.append("- Losses rise from Easy to Hard: squads lost per battle %.2f / %.2f / %.2f, revives %.2f / %.2f / "
                     "%.2f, health lost %d / %d / %d. %s." % (
                         lost["easy"], lost["medium"], lost["hard"], revives["easy"], revives["medium"],
                         revives["hard"], health["easy"], health["medium"], health["hard"],
                         met(lost["easy"] < lost["medium"] < lost["hard"])))
    longest = {}
    for key, runs in results.items():
        for p in summary(runs)["phases"]:
            name = key[2] if key[0] == "level" else key[0]
            if p > longest.get(name, (0, None))[0]:
                longest[name] = (p, key)
    for name in [m for m in MODES if m in longest] + [k for k in longest if k not in MODES]:
        p, key = longest[name]
        where = {"level": "level %d" % key[1], "boss": "unlock %d" % key[1]}.get(key[0], "the endless run")
        if name == "easy":
            lines.append("- No boss phase much over 40 s at the HP of its level (Easy): longest %d s (%s). %s." % (
                round(p), where, met(p <= 45)))
        else:
            label = {"boss": "boss battles", "endless": "endless"}.get(name, name)
            lines.append("- Longest boss phase, %s: %d s (%s)." % (label, round(p), where))
    if bosses:
        b = [summary(results.get(("boss", u, "easy"), [])) for u in bosses]
        lines.append("- Boss battles by unlock, wins: %s." % ", ".join("%d: %d/%d" % (u, x["wins"], x["runs"])
                                                                  for u, x in zip(bosses, b)))
    endless = results.get(("endless", 0, "easy"))
    if endless:
        x = summary(endless)
        lines.append("- Endless with the squad of level 30: furthest round %d, %.1f squads lost." % (x["wave"], x["deaths"]))
    lines.append("")
    return lines


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", default="build/rel")
    ap.add_argument("--out", default="docs/BALANCE.md")
    ap.add_argument("--work", default=None)
    ap.add_argument("--levels", default="1-60")
    ap.add_argument("--modes", default="easy,medium,hard")
    ap.add_argument("--seeds", type=int, default=5)
    ap.add_argument("--bosses", default="1-12")
    ap.add_argument("--endless", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--limit", type=float, default=600.0, help="seconds of battle before the pilot gives up")
    ap.add_argument("--json", default=None, help="also write every run's report here")
    ap.add_argument("--assets", default=None, help="the content folder (default: the program's)")
    ap.add_argument("--merge", nargs="*", default=[],
                    help="earlier --json files: their battles stand where this run plays none of the same kind")
    args = ap.parse_args()
    if args.assets:
        ASSETS[:] = ["--assets", os.path.abspath(args.assets)]

    work = os.path.abspath(args.work or os.path.join(args.bin, "balance"))
    os.makedirs(work, exist_ok=True)
    levels = parse_range(args.levels)
    modes = [m for m in args.modes.split(",") if m]
    bosses = parse_range(args.bosses)
    pace = run_economy(args.bin, work, max(levels + [30]))
    by_level = {e["level"]: e for e in pace["levels"]}
    top = max(by_level)

    jobs = []
    for level in levels:
        for mode in modes:
            for seed in range(1, args.seeds + 1):
                jobs.append((("level", level, mode), min(level, top), level, mode, seed))
    for unlock in bosses:
        save = min(top, unlock * 5)
        for seed in range(1, args.seeds + 1):
            jobs.append((("boss", unlock, "easy"), save, "boss:%d" % unlock, "easy", seed))
    for seed in range(1, args.endless + 1):
        jobs.append((("endless", 0, "easy"), min(top, 30), "endless", "easy", seed))

    results = {}
    done = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(play, args.bin, work, save, battle, mode, seed, args.limit): key
                   for key, save, battle, mode, seed in jobs}
        for fut in concurrent.futures.as_completed(futures):
            key = futures[fut]
            results.setdefault(key, []).append(fut.result())
            done += 1
            if done % 10 == 0:
                print("%d/%d battles" % (done, len(jobs)), file=sys.stderr, flush=True)

    if args.json:
        with open(args.json, "w") as f:
            json.dump({"%s %s %s" % k: v for k, v in results.items()}, f, indent=1)
    for earlier in args.merge:
        with open(earlier) as f:
            for name, runs in json.load(f).items():
                kind, number, mode = name.split(" ")
                key = (kind, int(number), mode)
                if key not in results:
                    results[key] = runs
    for key in results:
        if key[0] == "level" and key[1] not in levels:
            levels.append(key[1])
        if key[0] == "boss" and key[1] not in bosses:
            bosses.append(key[1])
    levels.sort()
    bosses.sort()

    lines = ["# Balance", "",
             "The difficulty curve as the pilot (`zentrix-pilot`, tools/pilot) plays it with the squad the economy's",
             "pace (`zentrix-economy`) affords on reaching each level: %d seeds per level and mode, a battle given up" % args.seeds,
             "after %d s (a boss battle, which plays every boss level up to its unlock in a row, after that much" % args.limit,
             "for each two of those levels). Written by `make balance` (tools/pilot/balance.py) on %s." % datetime.date.today().isoformat(),
             "",
             "Columns: wins of the seeds played; median time to win; the furthest wave reached of the level's waves;",
             "revives bought (the pilot pays with gems only), squads lost and the ship's health lost to hits per",
             "battle (over every life: a fresh ship has 60); median coins picked up in a won battle (the level's own",
             "rewards come on top); boss phases: the longest stretch with the same boss bodies alive, and how many",
             "such stretches the seeds saw. A mode counts as won on a level in most seeds (%d of %d)." % (args.seeds // 2 + 1, args.seeds), ""]
    lines += targets(results, levels, modes, bosses, args.seeds)
    lines += ["## Campaign", "", "| level | mode | wins | time | wave | revives | lost | health lost | coins | boss phases |",
              "|---|---|---|---|---|---|---|---|---|---|"]
    for level in levels:
        for mode in modes:
            s = summary(results.get(("level", level, mode), []))
            lines.append("| %d | %s | %d/%d | %s | %d/%d | %.1f | %.1f | %d | %d | %s |" % (
                level, mode, s["wins"], s["runs"], fmt_time(s["time"]), s["wave"], s["waves"], s["revives"],
                s["deaths"], round(s["health"]), s["coins"], fmt_phases(s["phases"])))
    if bosses:
        lines += ["", "## Boss battles", "", "| unlock | wins | time | battles reached | lost | boss phases |",
                  "|---|---|---|---|---|---|"]
        for unlock in bosses:
            s = summary(results.get(("boss", unlock, "easy"), []))
            lines.append("| %d | %d/%d | %s | %d | %.1f | %s |" % (unlock, s["wins"], s["runs"], fmt_time(s["time"]),
                                                                  s["wave"], s["deaths"], fmt_phases(s["phases"])))
    if ("endless", 0, "easy") in results:
        s = summary(results[("endless", 0, "easy")])
        lines += ["", "## Endless", "", "With the squad of level 30: furthest round %d, %.1f squads lost." % (s["wave"], s["deaths"])]
    lines += ["", "## The economy's pace", "",
              "What the steady player of `zentrix-economy` owns on reaching each level (item, rank, level per squad).", "",
              "| level | day | coins | gems | power | squads |", "|---|---|---|---|---|---|"]
    for level in sorted(by_level):
        e = by_level[level]
        lines.append("| %d | %d | %d | %d | %d | %s |" % (level, e["day"], e["coins"], e["gems"], round(e["power"]), squad_line(e)))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %s" % args.out, file=sys.stderr)


if __name__ == "__main__":
    main()
