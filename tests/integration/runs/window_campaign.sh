#!/usr/bin/env bash
# A new player's campaign in a real window under Xvfb, played by the pilot (zentrix-pilot): the
# first start on an empty data folder (the tutorial battle, then Home, as the program runs it),
# then levels 1 to 5 on Easy, one run each on the same save, the squad as the tutorial leaves it
# (never upgraded). Level 5's last wave is the first boss. Level 1 and level 5 are played in the
# window; levels 2 to 4 on the way headless (the same game at fixed steps, in a fraction of the
# time a window takes to play them at its own pace). Every battle must be won (a lost one is
# played again once, as a player would); each run stops on its victory panel and leaves its last
# frame in SHOTS/campaign_level-N.png and its UI dump and pilot report in WORK.
#   window_campaign.sh PILOT ASSETS WORK SHOTS
# Exit 77 (skipped) where Xvfb is missing or no X server can start.
set -u
PILOT=$1 ASSETS=$2 WORK=$3 SHOTS=$4

if [ -z "${ZENTRIX_WINDOW_INSIDE:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "no xvfb-run: skipped"; exit 77; }
  xvfb-run -a -s "-screen 0 540x960x24" true >/dev/null 2>&1 || { echo "no X server starts here: skipped"; exit 77; }
  ZENTRIX_WINDOW_INSIDE=1 exec xvfb-run -a -s "-screen 0 540x960x24" "$0" "$@"
fi

rm -rf "$WORK" && mkdir -p "$WORK/data" "$SHOTS" || exit 1
# The window system's libraries (dbus, the X drivers SDL loads) keep allocations past exit; the
# headless runs check the game's own leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

show() { grep -v -e UNodeData -e "^ALSA" "$1"; }
# The mean frame (simulate, draw, present) of a run, in milliseconds.
frame_ms() { awk 'NR > 1 { s += $2 + $3 + $5; n++ } END { if (n) printf "%.0f ms a frame over %d frames", s / n, n }' "$1"; }

# The first start: no battle asked. The pilot wins the tutorial battle and taps Home; once Home
# is up the window is closed (SDL turns the signal into a quit, and the quit saves).
log=$WORK/first.log
"$PILOT" --seed 1 --assets "$ASSETS" --data-dir "$WORK/data" --pilot-stay --pilot-time-limit 300 \
  --pilot-report "$WORK/first.json" --screenshot "$SHOTS/campaign_first_start.png" \
  --frame-times "$WORK/first.frames" >"$log" 2>&1 &
game=$!
home=0
for _ in $(seq 1 600); do
  kill -0 "$game" 2>/dev/null || break
  if grep -q "\[Pilot\]" "$log" && sed -n '/\[Pilot\]/,$p' "$log" | grep -q "loading 'Home'"; then home=1; break; fi
  sleep 1
done
[ "$home" -eq 1 ] && sleep 3
kill -TERM "$game" 2>/dev/null
wait "$game"
code=$?
if [ "$home" -ne 1 ] || [ "$code" -ne 0 ] || ! grep -q '"won": true' "$WORK/first.json" 2>/dev/null; then
  echo "the first start did not win its battle and reach Home (exit $code):"; show "$log"; exit 1
fi
echo "first start: tutorial won, Home reached ($(frame_ms "$WORK/first.frames"))"

for level in 1 2 3 4 5; do
  won=0
  for try in 1 2; do
    name=level-$level
    log=$WORK/$name.log
    report=$WORK/$name.json
    rm -f "$report"
    # Ten minutes of battle at most; the victory panel stays up 4 s before the run stops.
    where=()
    case $level in 2|3|4) where=(--headless --draw-every 600) ;; esac
    timeout -s TERM 900 "$PILOT" "${where[@]}" --battle "$level" --mode easy --seed "$try" --assets "$ASSETS" --data-dir "$WORK/data" \
      --pilot-time-limit 600 --pilot-hold 4 --pilot-report "$report" --screenshot "$SHOTS/campaign_$name.png" \
      --dump-ui "$WORK/$name.ui.json" --frame-times "$WORK/$name.frames" >"$log" 2>&1
    code=$?
    if [ "$code" -ne 0 ] || [ ! -f "$report" ]; then
      echo "level $level: the run exited with $code$([ -f "$report" ] || echo ", no report"):"; show "$log"; exit 1
    fi
    if grep -q '"won": true' "$report"; then won=1; break; fi
    echo "level $level, try $try: not won:"; cat "$report"
  done
  [ "$won" -eq 1 ] || { echo "level $level was lost twice in a window"; exit 1; }
  for text in VICTORY "EASY-$level"; do
    grep -q "\"text\": \"$text\"" "$WORK/$name.ui.json" ||
      { echo "level $level: the window shows no \"$text\" ($SHOTS/campaign_$name.png)"; exit 1; }
  done
  seconds=$(sed -n 's/.*"seconds": \([0-9.]*\),*$/\1/p' "$report" | tail -n 1)
  echo "level $level won on try $try in ${seconds} s of battle${where:+ (headless)} ($(frame_ms "$WORK/$name.frames"))"
done

# Level 5 ends on its boss: the pilot saw the boss (not only mini bosses), and every wave was flown.
grep -q '"boss": true' "$WORK/level-5.json" || { echo "level 5 was won without meeting its boss:"; cat "$WORK/level-5.json"; exit 1; }
waves=$(sed -n 's/.*"waves": \([0-9]*\).*/\1/p' "$WORK/level-5.json")
wave=$(sed -n 's/.*"wave": \([0-9]*\).*/\1/p' "$WORK/level-5.json")
[ -n "$waves" ] && [ "$wave" = "$waves" ] || { echo "level 5 ended on wave $wave of $waves"; exit 1; }
echo "a new player's squad won levels 1 to 5 and the boss of level 5 in a window"
