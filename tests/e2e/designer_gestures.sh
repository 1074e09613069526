#!/usr/bin/env bash
# End to end: the real designer on a virtual display with a window manager, on a fresh form.
# Drags a label from the palette onto the form, double-clicks it and types a new caption in
# place; places a cell and sets its CellFormat.Color through the colour dialog, typed into its
# HTML field; places an image and sets its Picture through the picture dialog, typed into its
# file name field; saves with Ctrl+S through the Save As dialog and publishes with F9 (a stand-in
# opener records the page it is handed). Then checks that the saved form and the page hold the
# caption, the colour and the picture. A screenshot of the screen is kept at each step.
#
#   designer_gestures.sh KORVO_DESIGNER SCREENSHOT_FOLDER
#
# Exit 77 (skipped) when Xvfb, openbox, xdotool or ImageMagick's import is not installed.
set -euo pipefail
program="$1"
shots="$2"
pictures="$(cd "$(dirname "$0")/../data/pictures" && pwd)"
source "$(dirname "$0")/desktop-session.sh"

caption="Spring sale"
html_colour="#3366cc"
form_colour='\$00CC6633'  # the same colour as a form file writes it, $00BBGGRR
picture="$pictures/quadrants.jpg"
form="$work/saved/gestures.dfm"
page="$work/saved/gestures.html"  # the page is named after the form
mkdir -p "$work/saved" "$work/opener" "$shots"

# Nothing is opened for real: a stand-in opener records what it was asked to open.
cat > "$work/opener/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" > "$work/opened"
OPENER
chmod +x "$work/opener/xdg-open"

start_desktop

# The settings go to a folder of the test's own: the window opens at its first size.
HOME="$work" XDG_CONFIG_HOME="$work/config" PATH="$work/opener:$PATH" QT_QPA_PLATFORM=xcb \
  "$program" &
app_pid=$!

# Types into the window that has the focus (the test's own keys, not events sent to a window).
focus() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }

# The screen as it is once it stops changing, numbered by step.
step=0
shot() {
  step=$((step + 1))
  settled_shot "$shots/gestures-$(printf %02d "$step")-$1.png"
}

win=$(window_id "Untitled - Korvo Designer")
xdotool windowmove --sync "$win" 0 0 >/dev/null 2>&1 || true
focus "$win"
wait_for "the designer to be drawn" drawn "$win"
shot fresh-form

# Window coordinates, for the window's first size (1200 x 800): the palette's entries, the
# form's corner on the surface, the inspector's filter line and its first two rows' values.
cell_entry="52 101"; image_entry="59 129"; label_entry="57 143"
fx=275; fy=32
at() { echo "$((fx + $1)) $((fy + $2))"; }
inspector_filter="1070 269"; first_value="1110 312"; second_value="1110 326"; more_button="1190 312"
pointer() { xdotool mousemove --window "$win" "$@"; }

# 1. A label dragged from the palette: a press, a motion in steps, a release over the form.
pointer $label_entry mousedown 1
for x in 70 100 160 220; do pointer "$x" 140; done
for p in "0 100" "40 80" "80 56" "96 64"; do pointer $(at $p); done
xdotool mouseup 1
wait_for "the form to be changed by the drop" visible "Untitled\\* - Korvo Designer"
shot label-dropped

# 2. Its caption edited in place: a double-click on the label, the new text, Enter.
pointer $(at 120 72) click --repeat 2 --delay 80 1
xdotool key ctrl+a
xdotool type "$caption"
xdotool key Return
shot caption-typed

# 3. A cell placed by a drag on the form, then its colour through the inspector's colour dialog.
pointer $cell_entry click 1
pointer $(at 40 144) mousedown 1
pointer $(at 120 184)
pointer $(at 200 224)
xdotool mouseup 1
pointer $inspector_filter click 1
xdotool key ctrl+a
xdotool type "CellFormat.Color"
pointer $second_value click --repeat 2 --delay 80 1
xdotool key F4   # the drop-down's list; its last entry, "...", opens the dialog
xdotool key End Return
colour=$(window_id "Colour")
focus "$colour"
shot colour-dialog
xdotool key alt+h ctrl+a
xdotool type "$html_colour"
xdotool key Return
wait_for "the colour dialog to close" hidden "Colour"
shot colour-set

# 4. An image placed by a click (it takes the size of its picture), then its Image through the
# picture dialog.
focus "$win"
pointer $image_entry click 1
pointer $(at 280 144) click 1
pointer $inspector_filter click 1
xdotool key ctrl+a
xdotool type "Image"
pointer $first_value click --repeat 2 --delay 80 1
pointer $more_button click 1   # the "..." at the end of the path's field
picker=$(window_id "Picture")
focus "$picker"
xdotool type "$picture"
shot picture-dialog
xdotool key Return
wait_for "the picture dialog to close" hidden "Picture"
shot picture-set

# 5. Saved with Ctrl+S, which asks where (the form was never saved), then published with F9.
focus "$win"
xdotool key ctrl+s
saver=$(window_id "Save form as")
focus "$saver"
xdotool type "$form"
shot save-dialog
xdotool key Return
wait_for "the saved form" test -s "$form"
wait_for "the window to take the form's name" visible "gestures.dfm - Korvo Designer"
focus "$win"
xdotool key F9
wait_for "the published page handed to the opener" test -s "$work/opened"
shot published

status=0
fail() { echo "FAIL: $1"; status=1; }
[ "$(cat "$work/opened")" = "$page" ] || fail "the opener was asked for '$(cat "$work/opened")'"
saved="$(cat "$form")"
grep -q "Caption = '$caption'" <<<"$saved" || fail "the saved form lacks the caption '$caption'"
grep -qP "CellFormat\\.Color = (${form_colour}|13395507)\$" <<<"$saved" ||
  fail "the saved form lacks the cell's colour $html_colour"
grep -q "quadrants.jpg" <<<"$saved" || fail "the saved form lacks the picture"
if [ -s "$page" ]; then
  grep -q "$caption" "$page" || fail "the page lacks the caption '$caption'"
  grep -qi "bgcolor=\"\\?$html_colour" "$page" || fail "the page lacks the colour $html_colour"
  grep -qi '<img[^>]*quadrants' "$page" || fail "the page lacks the picture"
else
  fail "no page beside the saved form"
fi
if [ "$status" -ne 0 ]; then
  echo "--- saved form:"; cat "$form"
  echo "--- the page:"; cat "$page" 2>/dev/null || true
fi
echo "screenshots in $shots"
exit "$status"
