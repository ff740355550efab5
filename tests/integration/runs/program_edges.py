#!/usr/bin/env python3
"""Whole runs of the program at the edges of its command line and its stops, one case a run:

    program_edges.py ZENTRIX ASSETS WORK CASE

  sigterm, sigint, sighup   a headless run without --frames, stopped by the signal in its first
                            battle, ends with code 0 and its quit save (a later latest time seen)
  empty_data_dir            --data-dir "" is refused with code 2
  long_data_dir             a data folder whose save file path passes the store's limit: code 1
  input_device, input_dir   --input /dev/zero, --input FOLDER: refused at once with code 1
  shot_unwritable           a --screenshot that cannot be written: code 1
  dump_unwritable           a --dump-ui that cannot be written: code 1
  frame_times               --frame-times FILE: one line of numbers per frame after its header
  frame_times_unwritable    a --frame-times file that cannot be made: code 1 before the first frame
  check_number_type         --check-assets over templates whose component types are numbers:
                            code 1 naming the files, never an abort
  check_hostile_svg         --check-assets over a planet whose gradient sits at -1e308: code 1
                            naming file and attribute
"""
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

ZENTRIX, ASSETS, WORK, CASE = sys.argv[1:5]


def fail(message, log=""):
    print(f"{CASE}: {message}")
    if log:
        print(log[-6000:])
    sys.exit(1)


def fresh(name):
    path = os.path.join(WORK, name)
    subprocess.run(["rm", "-rf", path], check=True)
    os.makedirs(path)
    return path


def run(args, timeout=120):
    base = [] if "--assets" in args else ["--assets", ASSETS]
    base += [] if "--check-assets" in args else ["--seed", "1"]
    try:
        done = subprocess.run([ZENTRIX] + base + args, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        fail(f"did not end within {timeout} s: {args}")
    return done.returncode, done.stdout + done.stderr


def latest_time_seen(data):
    db = sqlite3.connect(f"file:{os.path.join(data, 'prefs.sqlite')}?mode=ro", uri=True)
    try:
        row = db.execute("SELECT value FROM prefs WHERE key = 'latestTimeSeen'").fetchone()
    finally:
        db.close()
    return int(row[0]) if row else None


def stopped_by(sig):
    data = fresh("data")
    log_path = os.path.join(WORK, "log.txt")
    with open(log_path, "w") as log:
        proc = subprocess.Popen([ZENTRIX, "--headless", "--assets", ASSETS, "--seed", "1", "--data-dir", data,
                                 "--draw-every", "30"], stdout=log, stderr=subprocess.STDOUT)
        # Into the first battle: the scene load's save has written the latest time seen.
        deadline = time.time() + 240
        while "loading 'Ingame'" not in open(log_path).read():
            if proc.poll() is not None or time.time() > deadline:
                proc.kill()
                fail("the run never entered its first battle", open(log_path).read())
            time.sleep(0.2)
        time.sleep(3.0)
        before = latest_time_seen(data)
        proc.send_signal(sig)
        try:
            code = proc.wait(timeout=120)
        except subprocess.TimeoutExpired:
            proc.kill()
            fail("the run did not stop after the signal", open(log_path).read())
    text = open(log_path).read()
    if code != 0:
        fail(f"the run ended with {code} after {signal.Signals(sig).name}", text)
    if f"stopped by {signal.Signals(sig).name}" not in text:
        fail("no log line tells of the stop", text)
    after = latest_time_seen(data)
    if before is None or after is None or after <= before:
        fail(f"no quit save: the latest time seen went from {before} to {after}", text)


def refused(args, code_wanted, fragment, within=30):
    started = time.time()
    code, text = run(args, timeout=within)
    if code != code_wanted:
        fail(f"ended with {code}, not {code_wanted}: {args}", text)
    if fragment not in text:
        fail(f"no message with '{fragment}'", text)
    if time.time() - started > within:
        fail("took too long", text)


if CASE in ("sigterm", "sigint", "sighup"):
    stopped_by({"sigterm": signal.SIGTERM, "sigint": signal.SIGINT, "sighup": signal.SIGHUP}[CASE])
elif CASE == "empty_data_dir":
    refused(["--headless", "--frames", "1", "--data-dir", ""], 2, "--data-dir: an empty path")
elif CASE == "long_data_dir":
    deep = os.path.join(fresh("long"), *(["d" * 100] * 5))
    refused(["--headless", "--frames", "1", "--data-dir", deep], 1, "cannot hold the saves")
elif CASE == "input_device":
    refused(["--headless", "--frames", "1", "--data-dir", fresh("data"), "--input", "/dev/zero"], 1,
            "is not a file (it is a device")
elif CASE == "input_dir":
    folder = fresh("folder")
    refused(["--headless", "--frames", "1", "--data-dir", fresh("data"), "--input", folder], 1,
            "is not a file (it is a folder)")
elif CASE in ("shot_unwritable", "dump_unwritable"):
    blocker = os.path.join(fresh("nowhere"), "a-file")
    open(blocker, "w").write("x")
    target = os.path.join(blocker, "out")  # under a file: no folder can be made there
    flag = "--screenshot" if CASE == "shot_unwritable" else "--dump-ui"
    refused(["--headless", "--frames", "2", "--data-dir", fresh("data"), flag, target], 1, "could not write", 120)
elif CASE == "frame_times":
    times = os.path.join(fresh("times"), "sub", "times.tsv")
    code, text = run(["--headless", "--frames", "30", "--data-dir", fresh("data"), "--frame-times", times])
    if code != 0:
        fail(f"ended with {code}", text)
    lines = open(times).read().splitlines()
    if lines[0].split("\t") != ["frame", "simulate_ms", "draw_ms", "paint_ms", "present_ms", "presented", "rows"]:
        fail(f"the header is {lines[0]!r}")
    if len(lines) != 31:
        fail(f"{len(lines) - 1} frames written for 30")
    for i, line in enumerate(lines[1:]):
        cells = line.split("\t")
        if len(cells) != 7 or int(cells[0]) != i or cells[5] not in ("0", "1") or int(cells[6]) < -1:
            fail(f"frame line {i} is {line!r}")
        if any(float(c) < 0 for c in cells[1:5]):
            fail(f"a negative time on frame {i}: {line!r}")
    if sum(float(line.split("\t")[2]) for line in lines[1:]) <= 0:
        fail("no frame spent any time drawing")
elif CASE == "frame_times_unwritable":
    blocker = os.path.join(fresh("nowhere"), "a-file")
    open(blocker, "w").write("x")
    refused(["--headless", "--frames", "2", "--data-dir", fresh("data"), "--frame-times",
             os.path.join(blocker, "t.tsv")], 1, "cannot write the frame times")
elif CASE in ("check_number_type", "check_hostile_svg"):
    copy = os.path.join(fresh("assets"), "assets")
    shutil.copytree(ASSETS, copy)
    if CASE == "check_number_type":
        files = ["Prefabs/Bosses/Boss1.json", "Prefabs/Home/CampaignPage.json"]
        for name in files:
            path = os.path.join(copy, name)
            doc = json.load(open(path))

            def renumber(node):  # every component of the file gets a number for its type
                if isinstance(node, dict):
                    for c in node.get("components", []):
                        if isinstance(c, dict) and "type" in c:
                            c["type"] = 5
                    for v in node.values():
                        renumber(v)
                elif isinstance(node, list):
                    for v in node:
                        renumber(v)
            renumber(doc)
            json.dump(doc, open(path, "w"))
        wanted = files
    else:
        path = os.path.join(copy, "Sprites", "Backgrounds", "Planet_02.svg")
        text = open(path).read()
        at = text.index('cx="')
        end = text.index('"', at + 4)
        open(path, "w").write(text[:at] + 'cx="-1e308' + text[end:])
        wanted = ["Sprites/Backgrounds/Planet_02.svg: attribute 'cx'", "-1e308"]
    code, text = run(["--check-assets", "--assets", copy], timeout=400)
    if code != 1:
        fail(f"--check-assets ended with {code}, not 1", text)
    for fragment in wanted:
        if fragment not in text:
            fail(f"the report does not name '{fragment}'", text)
else:
    fail("unknown case")
print(f"{CASE}: ok")
