#include "bench/BenchForms.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SlotWidth = 120, SlotHeight = 30, LabelWidth = 100, LabelHeight = 20;
constexpr int BlockWidth = 240, BlockHeight = 140, BlockSlotWidth = 250, BlockSlotHeight = 150;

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

void Label(std::string& Text, const std::string& Indent, int Number, int Left, int Top, int Width,
           bool AutoSize) {
  Begin(Text, Indent, "Label" + std::to_string(Number), "TKorvoLabel", Left, Top, Width,
        LabelHeight);
  if (!AutoSize) Text += Indent + "  AutoSize = False\r\n";
  Text += Indent + "  Caption = 'Label " + std::to_string(Number) + "'\r\n";
  End(Text, Indent);
}

// A panel of four labels and a repeater of three, inside a panel: ten controls.
void Block(std::string& Text, int Block, int Left, int Top, int& Number) {
  const std::string Id = std::to_string(Block);
  Begin(Text, "  ", "Block" + Id, "TKorvoPanel", Left, Top, BlockWidth, BlockHeight);
  Text += "    AutoSize = False\r\n";
  Begin(Text, "    ", "Inner" + Id, "TKorvoPanel", 0, 0, 110, BlockHeight);
  Text += "      AutoSize = False\r\n";
  for (int I = 0; I < 4; ++I) Label(Text, "      ", ++Number, 5, 5 + I * 24, LabelWidth, false);
  End(Text, "    ");
  Begin(Text, "    ", "Repeater" + Id, "TKorvoRepeater", 120, 0, 110, BlockHeight);
  Text += "      Orientation = eoVertical\r\n";
  for (int I = 0; I < 3; ++I) Label(Text, "      ", ++Number, 5, 2 + I * 22, LabelWidth, false);
  End(Text, "    ");
  End(Text, "  ");
}

}  // namespace

const std::vector<int>& BenchSizes() {
  static const std::vector<int> Sizes{10, 100, 1000, 10000, 100000};
  return Sizes;
}

const char* BenchFormName(TBenchForm Form) {
  switch (Form) {
    case bfFixedLabels:
      return "FixedLabels";
    case bfAutoLabels:
      return "AutoLabels";
    default:
      return "Nested";
  }
}

std::string BenchFormText(TBenchForm Form, int Controls) {
  const bool Blocks = Form == bfNested;
  const int Items = Blocks ? (Controls + 9) / 10 : Controls;
  const int Side = GridSide(Items);
  const int PitchX = Blocks ? BlockSlotWidth : SlotWidth;
  const int PitchY = Blocks ? BlockSlotHeight : SlotHeight;
  std::string Text = "object BenchForm: TForm\r\n";
  Text += "  ClientWidth = " + std::to_string(Side * PitchX) + "\r\n";
  Text += "  ClientHeight = " + std::to_string((Items + Side - 1) / Side * PitchY) + "\r\n";
  Text += "  object Generator: TKorvoHtmlGenerator\r\n  end\r\n";
  int Number = 0;
  for (int I = 0; I < Items; ++I) {
    const int Left = I % Side * PitchX, Top = I / Side * PitchY;
    if (Blocks)
      Block(Text, I + 1, Left, Top, Number);
    else
      Label(Text, "  ", I + 1, Left, Top, LabelWidth, Form == bfAutoLabels);
  }
  return Text + "end\r\n";
}

std::string BenchMjmlText(int Controls) {
  const int Side = GridSide(Controls);
  std::string Text = "<mjml>\n  <mj-body width=\"" + std::to_string(Side * SlotWidth) + "px\">\n";
  for (int Row = 0; Row * Side < Controls; ++Row) {
    Text += "    <mj-section>\n";
    for (int I = Row * Side; I < std::min(Controls, (Row + 1) * Side); ++I)
      Text +=
          "      <mj-column><mj-text>Label " + std::to_string(I + 1) + "</mj-text></mj-column>\n";
    Text += "    </mj-section>\n";
  }
  return Text + "  </mj-body>\n</mjml>\n";
}
