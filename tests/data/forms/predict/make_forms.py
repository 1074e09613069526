#!/usr/bin/env python3
"""Writes the forms that test whether the design checks predict the browser.

Each form is small and aims at one way a page can differ from its design in a browser (or looks
as if it might and does not): captions in every face and HTML size, free HTML, odd sizes,
overlaps, nested containers and repeaters. The test table in tests/publish/PublishRunTest.cpp
names, for each form, the controls that the checks warn about; in Chromium, a form is exact
exactly when that list is empty. Run from this folder: python3 make_forms.py
"""

FACES = ["Times New Roman", "Arial", "Courier New", "Verdana", "Tahoma", "Georgia", "Helvetica"]
SIZES = ["1", "2", "3", "4", "5", "6", "7", "-2", "+1"]


def props(indent, **values):
    return "".join(f"{indent}{key.replace('_', '.')} = {value}\n" for key, value in values.items())


def font(face=None, size=None, style=None):
    values = {}
    if face is not None:
        values["HtmlFont_FontColor"] = "clBlack"
        values["HtmlFont_FontName"] = f"'{face}'"
    if size is not None:
        values["HtmlFont_FontSize"] = f"'{size}'"
    if style is not None:
        values["HtmlFont_FontStyle"] = style
    if values:
        values["HtmlFont_Default"] = "[]"
    return values


def control(kind, name, left, top, width, height, indent="  ", children="", **values):
    text = f"{indent}object {name}: {kind}\n"
    text += props(indent + "  ", Left=left, Top=top, Width=width, Height=height, **values)
    return text + children + f"{indent}end\n"


def label(name, left, top, caption, width=0, height=0, auto=True, indent="  ", **font_args):
    return control("TKorvoLabel", name, left, top, width, height, indent,
                   AutoSize="True" if auto else "False", Caption=f"'{caption}'",
                   CellFormat_AlignV="vaTop", CellFormat_FixedMinimumSize="True",
                   **font(**font_args))


def cell(name, left, top, width, height, indent="  ", colour="clLime"):
    return control("TKorvoCell", name, left, top, width, height, indent,
                   CellFormat_AlignV="vaTop", CellFormat_FixedMinimumSize="True",
                   CellFormat_Color=colour, CellFormat_ParentColor="False")


def html(name, left, top, width, height, caption, indent="  ", **font_args):
    return control("TKorvoGenericControl", name, left, top, width, height, indent,
                   Caption=f"'{caption}'", CellFormat_AlignV="vaTop",
                   CellFormat_FixedMinimumSize="True", **font(**font_args))


def panel(name, left, top, width, height, children, indent="  "):
    return control("TKorvoPanel", name, left, top, width, height, indent, children,
                   AutoSize="False", CellFormat_AlignV="vaTop", CellFormat_Color="clSilver",
                   CellFormat_ParentColor="False")


def repeater(name, left, top, width, height, count, orientation, children, indent="  "):
    return control("TKorvoRepeater", name, left, top, width, height, indent, children,
                   Orientation=orientation, Count=count, CellFormat_AlignV="vaTop")


def image(name, left, top, width, height, border, indent="  "):
    return control("TKorvoImage", name, left, top, width, height, indent, AutoSize="False",
                   CellFormat_AlignV="vaTop", Image="'missing.png'", AltText="''",
                   Stretch="True", Border=border)


def form(body, width=400, centred=False):
    return (f"object PredictForm: TForm\n  ClientHeight = 300\n  ClientWidth = {width}\n"
            "  Color = clWhite\n  object Generator: TKorvoHtmlGenerator\n"
            f"    CenterPage = {centred}\n  end\n  object Header: TKorvoHeader\n    Priority = 0\n"
            "    RefreshSeconds = 0\n    PreventCache = False\n  end\n" + body + "end\n")


def face_name(face):
    return face.replace(" ", "")


FORMS = {}

# Every face at every size, auto-sized to the display font, bold and italic too.
for face in FACES:
    body, top = "", 10
    for number, size in enumerate(SIZES):
        body += label(f"{face_name(face)}{number}", 10, top, "Quick brown fox", face=face,
                      size=size)
        top += 60
    body += label(f"{face_name(face)}Bold", 300, 10, "Bold and italic", face=face, size="2",
                  style="[fsBold, fsItalic]")
    FORMS[f"face-{face_name(face).lower()}"] = form(body)

# Long captions in labels of a fixed size: a word that cannot wrap, and more lines than fit.
FORMS["long-word"] = form(label("LongWord", 10, 10, "Incomprehensibilities", 60, 19, False) +
                          cell("Beside", 80, 10, 40, 19))
FORMS["long-lines"] = form(label("LongLines", 10, 10, "one two three four five six seven", 90,
                                 30, False) + cell("Below", 10, 50, 90, 20))
FORMS["long-fits"] = form(label("Roomy", 10, 10, "one two three four five six seven", 90, 80,
                                False) + cell("Below", 10, 100, 90, 20))
FORMS["long-small-face"] = form(label("SmallFace", 10, 10, "WWWWWWWWWW", 93, 12, False,
                                      face="Verdana", size="-2") + cell("Beside", 110, 10, 40, 12))

# Free HTML blocks.
FORMS["html-wide"] = form(html("WideHtml", 10, 10, 60, 40, "<b>Unbreakable</b> text") +
                          cell("Beside", 80, 10, 40, 40))
FORMS["html-tall"] = form(html("TallHtml", 10, 10, 100, 40, "one<br>two<br>three") +
                          cell("Below", 10, 60, 100, 20))
FORMS["html-entities"] = form(html("JoinedHtml", 10, 10, 80, 40,
                                   "joined&nbsp;by&nbsp;spaces") + cell("Beside", 100, 10, 40, 40))
FORMS["html-font"] = form(html("BigHtml", 10, 10, 120, 30, "Large text", face="Arial", size="5") +
                          cell("Below", 10, 50, 120, 20))
FORMS["html-fits"] = form(html("SmallHtml", 10, 10, 150, 60,
                               "<p>one</p><i>two</i> &amp; three") + cell("Below", 10, 80, 150, 20))

# Free HTML whose markup sizes it: a heading, a styled division, a label's <big> part. The
# checks cannot measure them and say so.
FORMS["html-heading"] = form(html("Heading", 10, 10, 200, 30, "<h1>Title</h1>") +
                             cell("Below", 10, 50, 200, 20))
FORMS["html-styled"] = form(html("Styled", 10, 10, 200, 30,
                                 "<div style=\"font-size: 40px\">Big</div>") +
                            cell("Below", 10, 50, 200, 20))
FORMS["caption-big"] = form(label("BigPart", 10, 10, "<big>Larger</big> text") +
                            cell("Beside", 200, 10, 40, 20))

# Pictures drawn with a border: the img element is the picture and twice the border.
FORMS["image-border"] = form(image("Framed", 10, 10, 60, 40, 2) + cell("Beside", 80, 10, 40, 40) +
                             image("Plain", 10, 60, 60, 40, 0))

# A control past the right edge of a centred page: the page grows, and moves.
FORMS["past-page-edge"] = form(cell("Inside", 10, 10, 100, 20) +
                               cell("Outside", 380, 40, 100, 20), centred=True)

# A repeater of no copies: what it holds never appears, whatever it is.
FORMS["repeater-none"] = form(repeater("Never", 10, 10, 100, 40, 0, "eoVertical", label(
    "Hidden", 5, 5, "Unbreakable", 20, 19, False, indent="    ")) + cell("Below", 10, 60, 100,
                                                                          20))

# Odd sizes: a label lower than its line, a caption in a cell of no width, a one-pixel cell.
FORMS["odd-low-label"] = form(label("LowLabel", 10, 10, "Low", 40, 10, False) +
                              cell("Beside", 60, 10, 40, 10))
FORMS["odd-zero-width"] = form(html("NoRoom", 10, 10, 0, 20, "x") + cell("Beside", 10, 10, 0, 0) +
                               cell("Next", 20, 10, 40, 20))
FORMS["odd-thin-cells"] = form(cell("Thin", 10, 10, 1, 1) + cell("Wide", 11, 10, 200, 1) +
                               label("Exact", 10, 20, "Exact fit"))

# Overlaps.
FORMS["overlap-cells"] = form(cell("First", 10, 10, 100, 40) + cell("Second", 60, 30, 100, 40,
                                                                   colour="clRed"))
FORMS["overlap-label"] = form(cell("Under", 10, 10, 100, 40) + label("Over", 20, 20, "On top"))
FORMS["overlap-touching"] = form(cell("Left", 10, 10, 50, 40) + cell("Right", 60, 10, 50, 40,
                                                                     colour="clRed"))

# Nested containers.
FORMS["nested-fits"] = form(panel("Outer", 10, 10, 200, 100, panel(
    "Inner", 10, 10, 150, 60, label("Deep", 10, 10, "Deep inside", indent="      ") +
    cell("DeepCell", 10, 40, 100, 20, indent="      "), indent="    ")))
FORMS["nested-wide-label"] = form(panel("Box", 10, 10, 150, 60, label(
    "Squeezed", 10, 10, "Unbreakable", 30, 19, False, indent="    ") + cell(
    "BoxCell", 40, 10, 100, 19, indent="    ")) + cell("Below", 10, 80, 150, 20))
FORMS["nested-arial-size"] = form(panel("Box", 10, 10, 200, 60, label(
    "SmallArial", 10, 10, "Sized in points, drawn in pixels", face="Arial", size="-2",
    indent="    ") + cell("BoxCell", 10, 30, 100, 20, indent="    ")) + cell("Below", 10, 80, 200,
                                                                             20))

# Repeaters: copies of a panel that fits, and of a panel whose caption does not.
FORMS["repeater-fits"] = form(repeater("Row", 10, 10, 150, 40, 3, "eoHorizontal", label(
    "Number", 5, 5, "No. 1", indent="    ") + cell("Mark", 5, 25, 20, 10, indent="    ")))
FORMS["repeater-wide"] = form(repeater("Column", 10, 10, 60, 80, 2, "eoVertical", label(
    "Wide", 5, 5, "Unbreakable", 20, 19, False, indent="    ") + cell(
    "Mark", 5, 25, 20, 10, indent="    ")))

for name, text in FORMS.items():
    with open(f"{name}.dfm", "w") as out:
        out.write(text)
