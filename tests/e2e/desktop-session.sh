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
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.2
  done
}
