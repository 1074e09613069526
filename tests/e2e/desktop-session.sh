# Sourced by the end-to-end scripts: a virtual display with a window manager, a work folder, and
# a clean-up that ends the program under test ($app_pid), the window manager and the display and
# removes the folder, however the script ends.
#
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xprop or ImageMagick's import is not installed.
for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the display, waits until it answers, and starts the window manager, which draws frames
# and buttons of its own, whatever the window asks for.
start_desktop() {
  local display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY="$display"
  for _ in $(seq 300); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # Until the window manager runs: windows a program maps while it is still starting may be left
  # unmapped in frames of its own, and no search for a visible window finds them.
  for _ in $(seq 300); do
    # Not a pipe into grep -q: under pipefail, xprop cut off by grep's early exit fails it.
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]] && break
    sleep 0.2
  done
}

# Polls a command (the rest of the arguments) up to two minutes, a loaded machine runs programs
# slowly; fails the test, with a screenshot, when it never holds or the program under test ends.
wait_for() {
  local what="$1"
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$app_pid" 2>/dev/null || { echo "FAIL: the program ended while waiting for $what" >&2; exit 1; }
    sleep 0.2
  done
  echo "FAIL: timed out waiting for $what" >&2
  import -window root "$work/failed.png" 2>/dev/null && cp "$work/failed.png" "${shots:-$work}/failed.png"
  exit 1
}
visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
hidden() { ! visible "$1"; }
window_id() {  # the window with this exact title, once it is shown
  wait_for "a window titled '$1'" visible "$1"
  xdotool search --onlyvisible --name "^$1\$" | sed -n 1p  # reads all: no broken pipe
}

# True once WINDOW has drawn itself: shown is not yet ready for input, drawn (more than a few
# colours, and the same in two captures in a row) is.
drawn() {
  settled_shot "$work/drawn.png" "$1"
  [ "$(convert "$work/drawn.png" -format %k info:)" -ge 8 ]
}

# A screenshot of WINDOW (default: the whole screen) into FILE once it stops changing: two
# captures in a row alike.
settled_shot() {
  local file="$1" target="${2:-root}"
  import -window "$target" "$work/shot-a.png"
  for _ in $(seq 100); do
    import -window "$target" "$work/shot-b.png"
    [ "$(compare -metric AE "$work/shot-a.png" "$work/shot-b.png" null: 2>&1 || true)" = 0 ] && break
    mv "$work/shot-b.png" "$work/shot-a.png"
  done
  mv "$work/shot-a.png" "$file"
}
# True when WINDOW (default: the screen) no longer looks as FILE shows it.
looks_other_than() {
  import -window "${2:-root}" "$work/now.png"
  [ "$(compare -metric AE "$1" "$work/now.png" null: 2>&1 || true)" != 0 ]
}
