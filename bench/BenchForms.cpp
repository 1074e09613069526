/*
 * Builds benchmark input as strings: form text with CRLF line ends, and an mjml document with
 * plain newlines. BenchFormText lays equal slots out row by row and hands each slot to Control, or
 * to Block for the nested form, which calls Control for its labels. Begin and End bracket each
 * object, so properties and child objects have to be appended between the two calls. Nothing
 * changes between calls, so the same arguments give the same text.
 */
#include "bench/BenchForms.h"

#include <algorithm>
#include <cmath>

namespace {

// The widest caption, "Label 100000", fits 116 px in every engine's default font.
constexpr int SlotWidth = 120, SlotHeight = 30, ControlWidth = 116, ControlHeight = 20;
// These widths depend on each other: two inner widths of 126 and a gap of 4 make the block's 256.
// A label at left 5 ends at 121, inside the 126.
constexpr int InnerWidth = 126, BlockWidth = 256, BlockHeight = 140;
constexpr int BlockSlotWidth = 266, BlockSlotHeight = 150;

// The face the face-naming grids name, by form; nullptr for the others.
const char* NamedFace(TBenchForm Form) {
  // A nullptr result makes Control leave out the lines for face, size and Default.
  switch (Form) {
    case bfFaceInstalled:
      return "DejaVu Sans Mono";
    case bfFaceCompatible:
      return "Courier New";
    case bfFaceSubstituted:
      return "Verdana";
    default:
      return nullptr;
  }
}
// The HTML size of the face-naming grids, and the same in pixels for mjml.
constexpr const char* NamedFaceSize = "-2";
// Has to change together with NamedFaceSize, or the two documents no longer show the same text
// size.
constexpr const char* NamedFacePixels = "10px";

// Rounds the square root up, so Side columns need at most Side rows: 10 items give 4. The minimum
// of 1 keeps the callers from dividing by zero when there are no items.
int GridSide(int Count) {
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(Count)))));
}

// Appends "object Name: Class" with its bounds; the caller closes it with End.
void Begin(std::string& Text, const std::string& Indent, const std::string& Name,
           const char* ClassName, int Left, int Top, int Width, int Height) {
  Text += Indent + "object " + Name + ": " + ClassName + "\r\n";
  Text += Indent + "  Left = " + std::to_string(Left) + "\r\n";
  Text += Indent + "  Top = " + std::to_string(Top) + "\r\n";
  Text += Indent + "  Width = " + std::to_string(Width) + "\r\n";
  Text += Indent + "  Height = " + std::to_string(Height) + "\r\n";
}

void End(std::string& Text, const std::string& Indent) { Text += Indent + "end\r\n"; }

// One control of a grid form (a label in the nested blocks), numbered from 1.
void Control(std::string& Text, TBenchForm Form, const std::string& Indent, int Number, int Left,
             int Top) {
  const std::string Id = std::to_string(Number);
  const std::string Inner = Indent + "  ";
  if (Form == bfImages) {
    Begin(Text, Indent, "Image" + Id, "TKorvoImage", Left, Top, ControlWidth, ControlHeight);
    Text += Inner + "AutoSize = False\r\n";
    Text += Inner + "AltText = 'Picture " + Id + "'\r\n";
    Text += Inner + "Border = 2\r\n";
  } else if (Form == bfFreeHtml) {
    Begin(Text, Indent, "Html" + Id, "TKorvoGenericControl", Left, Top, ControlWidth,
          ControlHeight);
    Text += Inner + "Caption = '<b>Free</b> <i>" + Id + "</i>'\r\n";
  } else {
    Begin(Text, Indent, "Label" + Id, "TKorvoLabel", Left, Top, ControlWidth, ControlHeight);
    // Only bfAutoLabels leaves AutoSize out, so its labels keep the default and the bounds written
    // above are just a start.
    if (Form != bfAutoLabels) Text += Inner + "AutoSize = False\r\n";
    if (Form == bfMarkup)
      Text += Inner + "Caption = '<b>Label</b> <i>" + Id + "</i>'\r\n";
    else
      Text += Inner + "Caption = 'Label " + Id + "'\r\n";
    if (Form == bfAutoLabels) Text += Inner + "HtmlFont.FontName = 'Times New Roman'\r\n";
    if (const char* Face = NamedFace(Form)) {
      Text += Inner + "HtmlFont.FontName = '" + Face + "'\r\n";
      Text += Inner + "HtmlFont.FontSize = '" + NamedFaceSize + "'\r\n";
      Text += Inner + "HtmlFont.Default = []\r\n";
    }
  }
  End(Text, Indent);
}

// A panel of four labels and a repeater of three, inside a panel: ten controls.
void Block(std::string& Text, int Block, int Left, int Top, int& Number) {
  const std::string Id = std::to_string(Block);
  Begin(Text, "  ", "Block" + Id, "TKorvoPanel", Left, Top, BlockWidth, BlockHeight);
  Text += "    AutoSize = False\r\n";
  Begin(Text, "    ", "Inner" + Id, "TKorvoPanel", 0, 0, InnerWidth, BlockHeight);
  Text += "      AutoSize = False\r\n";
  for (int I = 0; I < 4; ++I) Control(Text, bfFixedLabels, "      ", ++Number, 5, 5 + I * 24);
  End(Text, "    ");
  // Starts at 130 and ends at 256, the right edge of the block.
  Begin(Text, "    ", "Repeater" + Id, "TKorvoRepeater", InnerWidth + 4, 0, InnerWidth,
        BlockHeight);
  Text += "      Orientation = eoVertical\r\n";
  for (int I = 0; I < 3; ++I) Control(Text, bfFixedLabels, "      ", ++Number, 5, 2 + I * 22);
  End(Text, "    ");
  End(Text, "  ");
}

}  // namespace

// The static vector is built on the first call and lives on, so callers may keep the reference.
const std::vector<int>& BenchSizes() {
  static const std::vector<int> Sizes{10, 100, 1000, 10000, 100000};
  return Sizes;
}

const char* BenchFormName(TBenchForm Form) {
  // Indexed by the enum value, so the order has to follow TBenchForm.
  static constexpr const char* Names[] = {"FixedLabels",    "AutoLabels",      "FaceInstalled",
                                          "FaceCompatible", "FaceSubstituted", "Markup",
                                          "Images",         "FreeHtml",        "Nested"};
  return Names[Form];
}

std::string BenchFormText(TBenchForm Form, int Controls) {
  const bool Blocks = Form == bfNested;
  // Rounds up to whole blocks: 100 controls give 10 blocks, 101 give 11.
  const int Items = Blocks ? (Controls + 9) / 10 : Controls;
  const int Side = GridSide(Items);
  const int PitchX = Blocks ? BlockSlotWidth : SlotWidth;
  const int PitchY = Blocks ? BlockSlotHeight : SlotHeight;
  std::string Text;
  // Only an estimate that saves reallocations; longer text still fits.
  Text.reserve(static_cast<size_t>(Controls) * 160 + 200);
  Text += "object BenchForm: TForm\r\n";
  Text += "  ClientWidth = " + std::to_string(Side * PitchX) + "\r\n";
  // The division rounds up to whole rows before the pitch is applied: 10 items in 4 columns take 3
  // rows, 90 px for single controls.
  Text += "  ClientHeight = " + std::to_string((Items + Side - 1) / Side * PitchY) + "\r\n";
  Text += "  object Generator: TKorvoHtmlGenerator\r\n  end\r\n";
  int Number = 0;
  for (int I = 0; I < Items; ++I) {
    // With 4 columns, index 5 is column 1 of row 1, at 120, 30 for single controls.
    const int Left = I % Side * PitchX, Top = I / Side * PitchY;
    if (Blocks)
      Block(Text, I + 1, Left, Top, Number);
    else
      Control(Text, Form, "  ", I + 1, Left, Top);
  }
  return Text + "end\r\n";
}

std::string BenchMjmlText(int Controls) {
  const int Side = GridSide(Controls);
  std::string Text = "<mjml>\n  <mj-body width=\"" + std::to_string(Side * SlotWidth) + "px\">\n";
  const std::string TextTag = std::string("<mj-text font-family=\"") +
                              NamedFace(bfFaceSubstituted) + "\" font-size=\"" + NamedFacePixels +
                              "\">";
  // The last row may be short: 10 labels make sections of 4, 4 and 2. With no labels, no section
  // is written.
  for (int Row = 0; Row * Side < Controls; ++Row) {
    Text += "    <mj-section>\n";
    for (int I = Row * Side; I < std::min(Controls, (Row + 1) * Side); ++I)
      Text += "      <mj-column>" + TextTag + "Label " + std::to_string(I + 1) +
              "</mj-text></mj-column>\n";
    Text += "    </mj-section>\n";
  }
  return Text + "  </mj-body>\n</mjml>\n";
}
