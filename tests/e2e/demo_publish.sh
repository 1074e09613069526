#!/usr/bin/env bash
# End to end: the real demonstration program on a virtual display with a window manager. Clicks
# "Publish" as a user would, checks that page.html appears beside the program and is handed to
# the desktop's opener, checks that the page window, which has no close button, outlives the
# window manager's close shortcut, and saves screenshots of both windows and of the editor's
# "BorderGroup" tab.
#
#   demo_publish.sh KORVO_DEMO SCREENSHOT_FOLDER
#
# Exit 77 (skipped) when Xvfb, openbox, xdotool or ImageMagick's import is not installed.
set -euo pipefail
program="$1"
shots="$2"
source "$(dirname "$0")/desktop-session.sh"

# The program writes page.html into its own folder, so it runs from a copy in a folder of ours;
# it is started from another working folder to show that the folder is the program's.
mkdir -p "$work/bin" "$work/elsewhere" "$work/opener"
cp "$program" "$work/bin/korvo-demo"
# Nothing is opened for real: a stand-in opener records what it was asked to open.
cat > "$work/opener/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" > "$work/opened"
OPENER
chmod +x "$work/opener/xdg-open"

start_desktop

(cd "$work/elsewhere" && PATH="$work/opener:$PATH" QT_QPA_PLATFORM=xcb exec "$work/bin/korvo-demo") &
app_pid=$!

editor=$(window_id "Property Editor")
page=$(window_id "KorvoHtml Example 04 - Run-time Properties")
wait_for "the editor to be drawn" drawn "$editor"
wait_for "the page to be drawn" drawn "$page"

# The tool bar's only button sits at the editor's top-left corner.
xdotool mousemove --window "$editor" 18 9 click 1
published() { [ -s "$work/bin/page.html" ] && [ -s "$work/opened" ]; }
for _ in $(seq 600); do published && break; sleep 0.2; done

status=0
if [ ! -s "$work/bin/page.html" ]; then
  echo "FAIL: no page.html beside the program after Publish"; status=1
elif ! grep -q 'KorvoGroup:</font></td>' "$work/bin/page.html"; then
  echo "FAIL: page.html does not hold the example page"; status=1
fi
[ -e "$work/elsewhere/page.html" ] && { echo "FAIL: page.html went to the working folder"; status=1; }
if [ "$(cat "$work/opened" 2>/dev/null)" != "$work/bin/page.html" ]; then
  echo "FAIL: the opener was asked for '$(cat "$work/opened" 2>/dev/null)'"; status=1
fi

# The page window has no close button, though openbox draws one; its close shortcut is ignored.
xdotool windowactivate --sync "$page" >/dev/null 2>&1 || true
if [ "$(xdotool getactivewindow)" != "$page" ]; then
  echo "FAIL: the page window could not be activated to close it"; status=1
fi
xdotool key --clearmodifiers alt+F4
# The window manager handles the key before the activation asked for after it; the page window
# has had its chance to close once the editor is active again.
xdotool windowactivate --sync "$editor" >/dev/null 2>&1 || true
if ! xdotool search --onlyvisible --name "^KorvoHtml Example 04 - Run-time Properties\$" >/dev/null; then
  echo "FAIL: the page window was closed by the window manager"; status=1
fi

mkdir -p "$shots"
import -window "$editor" "$shots/editor-window.png"
import -window "$page" "$shots/page-window.png"
# The "BorderGroup" tab, the last one, at the right end of the tab bar below the tool bar.
settled_shot "$work/before-tab.png" "$editor"
xdotool mousemove --window "$editor" 225 30 click 1
wait_for "the BorderGroup tab" looks_other_than "$work/before-tab.png" "$editor"
settled_shot "$shots/editor-borders.png" "$editor"
for shot in editor-window page-window editor-borders; do
  colours=$(convert "$shots/$shot.png" -format %k info:)
  [ "$colours" -ge 8 ] || { echo "FAIL: $shot.png has only $colours colours"; status=1; }
done
echo "screenshots in $shots"
exit "$status"
