#!/usr/bin/env bash
# Level 1 on Easy in a real window under Xvfb, the mouse (moved by xdotool) as the finger: the
# ship (its first ship at its last level: the ship steps at most one unit a frame, and a sanitized
# build in a window draws far fewer frames than the headless runs, so a new player's ship falls
# behind the finger; level 1's balance is checked headless) sweeps across the width near the
# bottom while
# it fires until the battle ends; a defeat is
# replayed (at most three tries, as a player would) until the victory panel opens. The run is then
# closed as a window is, and writes its last frame (SHOTS/window_victory.png) and UI dump.
#   window_battle.sh ZENTRIX ASSETS PYTHON FIXTURE WORK SHOTS
# Exit 77 (skipped) where Xvfb or xdotool is missing or no X server can start.
set -u
ZENTRIX=$1 ASSETS=$2 PYTHON=$3 FIXTURE=$4 WORK=$5 SHOTS=$6

if [ -z "${ZENTRIX_WINDOW_INSIDE:-}" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool: skipped"; exit 77; }
  xvfb-run -a -s "-screen 0 540x960x24" true >/dev/null 2>&1 || { echo "no X server starts here: skipped"; exit 77; }
  ZENTRIX_WINDOW_INSIDE=1 exec xvfb-run -a -s "-screen 0 540x960x24" "$0" "$@"
fi

rm -rf "$WORK" && mkdir -p "$WORK/data" "$SHOTS" || exit 1
"$ZENTRIX" --headless --seed 1 --frames 150 --assets "$ASSETS" --data-dir "$WORK/data" >/dev/null 2>&1 ||
  { echo "the fresh run failed"; exit 1; }
"$PYTHON" "$FIXTURE" "$WORK/data" --level 0 --set 50.level=49 || { echo "the fixture could not be made"; exit 1; }

log=$WORK/log.txt
shot=$SHOTS/window_victory.png
# The window system's libraries (dbus, the X drivers SDL loads) keep allocations past exit; the
# headless runs check the game's own leaks.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "$ZENTRIX" --battle 1 --mode easy --seed 4 --assets "$ASSETS" --data-dir "$WORK/data" \
  --screenshot "$shot" --dump-ui "$WORK/ui.json" >"$log" 2>&1 &
game=$!

window=$(timeout 60 xdotool search --sync --pid "$game" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
  echo "the game opened no window:"; cat "$log"; kill "$game" 2>/dev/null; exit 1
fi
at() { xdotool mousemove --window "$window" "$1" "$2"; }
ends() { grep -c "\[UIIngameManager\] \(victory\|defeat\)" "$log"; }

won=0
for try in 1 2 3; do
  seen=$(ends)
  # The squad flies in first.
  sleep 4
  start=$(date +%s.%N)
  at 270 700; xdotool mousedown 1
  pressed=$start
  # At most four minutes of battle a try.
  while [ "$(ends)" -eq "$seen" ] && kill -0 "$game" 2>/dev/null; do
    now=$(date +%s.%N)
    # A triangle wave across the width every 5 s, lifting and pressing again every 3 s.
    x=$(awk -v t="$now" -v s="$start" 'BEGIN { u = ((t - s) / 5 + 0.25) % 1; tri = u < 0.5 ? 4 * u - 1 : 3 - 4 * u; printf "%d", 270 + 260 * tri }')
    at "$x" 700
    if awk -v t="$now" -v p="$pressed" 'BEGIN { exit !(t - p > 3) }'; then
      # Up for a few frames, as a thumb is, before it presses again.
      xdotool mouseup 1; sleep 0.15; at "$x" 700; xdotool mousedown 1; pressed=$now
    fi
    if awk -v t="$now" -v s="$start" 'BEGIN { exit !(t - s > 240) }'; then break; fi
    sleep 0.03
  done
  xdotool mouseup 1
  if grep -q "\[UIIngameManager\] victory" "$log"; then won=1; break; fi
  grep -q "\[UIIngameManager\] defeat" "$log" || break
  # REPLAY on the defeat panel, once it is up, opens the pre-battle page; PLAY starts again.
  sleep 3
  at 270 528; xdotool click 1
  sleep 4
  at 270 785; xdotool click 1
done

# The victory panel slides in; then the window is closed (SDL turns the signal into a quit).
sleep 4
kill -TERM "$game" 2>/dev/null
wait "$game"
code=$?
if [ "$won" -ne 1 ]; then
  echo "no victory in three tries ($shot):"; grep -v UNodeData "$log"; exit 1
fi
if [ "$code" -ne 0 ]; then
  echo "the game exited with $code:"; grep -v UNodeData "$log"; exit 1
fi
for text in VICTORY EASY-1 NEXT MAP; do
  grep -q "\"text\": \"$text\"" "$WORK/ui.json" || { echo "the window shows no \"$text\" ($shot)"; exit 1; }
done
echo "won in a window after $try tries ($shot)"
