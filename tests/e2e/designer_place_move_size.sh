#!/usr/bin/env bash
# End to end: the real designer on a virtual display with a window manager. Opens a small form,
# places a panel, a label inside it and a cell from the palette with the mouse, moves the cell,
# sizes the panel by its handle, saves with Ctrl+S and checks the saved form file; then shows the
# page's cell table over the form (Ctrl+T) with the live design findings below, and verifies the
# page in Chromium (F10) where it is installed, and places a label over the cell, which the
# findings panel lists as an overlap. Screenshots of each stage are kept.
#
#   designer_place_move_size.sh KORVO_DESIGNER SCREENSHOT_FOLDER
#
# Exit 77 (skipped) when Xvfb, openbox, xdotool or ImageMagick's import is not installed.
set -euo pipefail
program="$1"
shots="$2"
source "$(dirname "$0")/desktop-session.sh"

form="$work/page.dfm"
cat > "$form" <<'FORM'
object PageForm: TForm
  ClientHeight = 360
  ClientWidth = 480
  Color = clBtnFace
end
FORM

start_desktop

# The recent files go to a settings folder of the test's own.
HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$program" "$form" &
app_pid=$!

win=$(window_id "page.dfm - Korvo Designer")
xdotool windowmove --sync "$win" 0 0 >/dev/null 2>&1 || true
wait_for "the designer to be drawn" drawn "$win"

# Window coordinates: the palette's entries, below its filter line (a row is 14 px), and the
# form's corner on the surface, which starts right of the palette below the menu bar. X hands
# the program the events in the order they are made, so the steps need no pauses between them:
# what they made is checked in the saved file.
palette() { xdotool mousemove --window "$win" 57 "$1" click 1; }
cell_entry=101; label_entry=143; panel_entry=199
fx=275; fy=32
at() { echo "$((fx + $1)) $((fy + $2))"; }
drag() {  # drag X1 Y1 X2 Y2, in form coordinates
  xdotool mousemove --window "$win" $(at "$1" "$2") mousedown 1
  xdotool mousemove --window "$win" $(at $(( ($1 + $3) / 2 )) $(( ($2 + $4) / 2 )))
  xdotool mousemove --window "$win" $(at "$3" "$4")
  xdotool mouseup 1
}
shot() { settled_shot "$shots/$1.png" "$win"; shots_taken="${shots_taken:-} $1"; }

mkdir -p "$shots"
palette "$panel_entry"; drag 40 40 240 160
palette "$label_entry"; xdotool mousemove --window "$win" $(at 64 64) click 1
palette "$cell_entry"; drag 280 40 360 96
wait_for "the form to be changed" visible "page.dfm\\* - Korvo Designer"
shot designer-placed
# The cell is selected: move it by dragging its middle, then size the panel by its corner.
drag 320 64 336 120
xdotool mousemove --window "$win" $(at 100 100) click 1
drag 240 160 272 200
shot designer-moved-sized
xdotool key --window "$win" ctrl+s
wait_for "the form to be saved" visible "page.dfm - Korvo Designer"
wait_for "the saved form to hold the cell" grep -q KorvoCell1 "$form"
shot designer-saved

# The advisor: the cell table over the form and the findings panel, then the browser's verdict.
xdotool key --window "$win" ctrl+t
shot designer-cell-table
if [ -x /usr/bin/chromium ]; then
  # The Verify panel says the run started, and then what it found: the screen changes again.
  # Only a screenshot depends on it, so a verdict that came before the first capture (the screen
  # then never changes again) costs the wait's two minutes, not the test.
  xdotool key --window "$win" F10
  settled_shot "$work/verifying.png" "$win"
  for _ in $(seq 600); do looks_other_than "$work/verifying.png" "$win" && break; sleep 0.2; done
  shot designer-verify
fi
# A label placed over the cell: the findings list the overlap and both are marked.
xdotool key --window "$win" ctrl+t
palette "$label_entry"; xdotool mousemove --window "$win" $(at 304 104) click 1
wait_for "the label over the cell" visible "page.dfm\\* - Korvo Designer"
shot designer-findings

status=0
saved="$(cat "$form")"
expect() {
  grep -qzP "$1" <<<"$saved" || { echo "FAIL: the saved form lacks: $2"; status=1; }
}
expect 'object KorvoPanel1: TKorvoPanel\n    Left = 40\n    Top = 40\n    Width = 232\n    Height = 160' \
  "the panel placed at 40,40 and sized to 232 x 160"
expect 'object KorvoPanel1: TKorvoPanel(.|\n)*object KorvoLabel1: TKorvoLabel\n      Left = 24\n      Top = 24' \
  "the label inside the panel at 24,24"
expect 'object KorvoCell1: TKorvoCell\n    Left = 296\n    Top = 96\n    Width = 80\n    Height = 56' \
  "the cell moved to 296,96"
[ "$status" -eq 0 ] || { echo "--- saved form:"; cat "$form"; }
for shot in $shots_taken; do
  colours=$(convert "$shots/$shot.png" -format %k info:)
  [ "$colours" -ge 8 ] || { echo "FAIL: $shot.png has only $colours colours"; status=1; }
done
echo "screenshots in $shots"
exit "$status"
