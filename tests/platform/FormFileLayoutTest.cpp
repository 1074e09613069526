// A form file read with its layout held back until Loaded comes out as the same writes made in
// code, where every write places the siblings at once: aligned, anchored, constrained and
// auto-sized children, before and after the form is shown.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FormFileReader.h"
#include "tests/platform/FormFileFixtures.h"

namespace {

class TLayoutBox : public TWinControl {
 public:
  using TWinControl::TWinControl;
  static const TClassInfo& Published() {
    using T = TLayoutBox;
    // clang-format off
    static const auto Info = FixtureControlInfo<T, TWinControl>("TLayoutBox")
        .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
        .Property("Anchors", &T::Anchors, &T::SetAnchors, Default(DefaultAnchors))
        .Property("AutoSize", &T::AutoSize, &T::SetAutoSize, Default(false))
        .Object("Constraints", &T::Constraints);
    // clang-format on
    return Info;
  }
};

// One box of a case; the boxes of a case are listed parents first, the root first of all.
struct TBox {
  std::string Name, Parent;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  TAlign Align = alNone;
  TAnchors Anchors = DefaultAnchors;
  bool AutoSize = false;
  int MaxHeight = 0, MaxWidth = 0, MinHeight = 0, MinWidth = 0;
};

// A form file stores the sizes the layout gave, so the cases do too: the children of a box are
// read against its stored size, which its alignment must not change. An auto-sized box read from
// a file fits its children when it is shown, not before: while it loads it takes no size, and
// its parent's last placement came before its own Loaded.
struct TLayoutCase {
  const char* Name;
  std::vector<TBox> Boxes;
  bool FitsWhenShown = false;
};

// The boxes in the order a form file lists them: each followed by its children.
std::vector<const TBox*> FileOrder(const std::vector<TBox>& Boxes) {
  std::vector<const TBox*> Order;
  std::function<void(const TBox&)> Visit = [&](const TBox& Box) {
    Order.push_back(&Box);
    for (const TBox& Child : Boxes)
      if (Child.Parent == Box.Name) Visit(Child);
  };
  Visit(Boxes.front());
  return Order;
}

// A box's writes, in the order of its class's table; the file writes only what is not default.
void ForEachWrite(const TBox& Box,
                  const std::function<void(const std::string&, int, std::string)>& Write) {
  const std::pair<const char*, int> Bounds[] = {
      {"Left", Box.Left}, {"Top", Box.Top}, {"Width", Box.Width}, {"Height", Box.Height}};
  for (const auto& [Name, Value] : Bounds) Write(Name, Value, std::to_string(Value));
  const char* const AlignNames[] = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
  if (Box.Align != alNone) Write("Align", Box.Align, AlignNames[Box.Align]);
  if (Box.Anchors != DefaultAnchors) {
    const char* const AnchorNames[] = {"akLeft", "akTop", "akRight", "akBottom"};
    std::string Text;
    for (TAnchorKind Kind : {akLeft, akTop, akRight, akBottom})
      if (Box.Anchors.Contains(Kind))
        Text += (Text.empty() ? "" : ", ") + std::string(AnchorNames[Kind]);
    Write("Anchors", static_cast<int>(Box.Anchors.Bits()), "[" + Text + "]");
  }
  if (Box.AutoSize) Write("AutoSize", 1, "True");
  const std::pair<const char*, int> Limits[] = {{"Constraints.MaxHeight", Box.MaxHeight},
                                                {"Constraints.MaxWidth", Box.MaxWidth},
                                                {"Constraints.MinHeight", Box.MinHeight},
                                                {"Constraints.MinWidth", Box.MinWidth}};
  for (const auto& [Name, Value] : Limits)
    if (Value != 0) Write(Name, Value, std::to_string(Value));
}

std::string FormText(const std::vector<TBox>& Boxes) {
  std::string Text;
  std::function<void(const TBox&, const std::string&)> Emit = [&](const TBox& Box,
                                                                  const std::string& Indent) {
    Text += Indent + "object " + Box.Name + ": TLayoutBox\n";
    ForEachWrite(Box, [&](const std::string& Name, int, const std::string& Value) {
      Text += Indent + "  " + Name + " = " + Value + "\n";
    });
    for (const TBox& Child : Boxes)
      if (Child.Parent == Box.Name) Emit(Child, Indent + "  ");
    Text += Indent + "end\n";
  };
  Emit(Boxes.front(), "");
  return Text;
}

// The same writes in code, in file order, with the layout applied after each.
std::unique_ptr<TLayoutBox> BuildInCode(const std::vector<TBox>& Boxes) {
  std::unique_ptr<TLayoutBox> Root;
  std::map<std::string, TLayoutBox*> Made;
  for (const TBox* Box : FileOrder(Boxes)) {
    TLayoutBox* Control = Root ? new TLayoutBox(Root.get()) : new TLayoutBox(nullptr);
    if (!Root) Root.reset(Control);
    Control->SetName(Box->Name);
    if (!Box->Parent.empty()) Control->SetParent(Made.at(Box->Parent));
    Made[Box->Name] = Control;
    ForEachWrite(*Box, [&](const std::string& Name, int Value, const std::string&) {
      TSizeConstraints& Limits = *Control->Constraints();
      const std::map<std::string, std::function<void()>> Setters = {
          {"Left", [&] { Control->SetLeft(Value); }},
          {"Top", [&] { Control->SetTop(Value); }},
          {"Width", [&] { Control->SetWidth(Value); }},
          {"Height", [&] { Control->SetHeight(Value); }},
          {"Align", [&] { Control->SetAlign(static_cast<TAlign>(Value)); }},
          {"Anchors", [&] { Control->SetAnchors(TAnchors::FromBits(Value)); }},
          {"AutoSize", [&] { Control->SetAutoSize(Value != 0); }},
          {"Constraints.MaxHeight", [&] { Limits.SetMaxHeight(Value); }},
          {"Constraints.MaxWidth", [&] { Limits.SetMaxWidth(Value); }},
          {"Constraints.MinHeight", [&] { Limits.SetMinHeight(Value); }},
          {"Constraints.MinWidth", [&] { Limits.SetMinWidth(Value); }}};
      Setters.at(Name)();
    });
  }
  return Root;
}

// Every box's bounds by name, the root's included.
std::map<std::string, TRect> AllBounds(const TComponent& Root) {
  std::map<std::string, TRect> Bounds;
  Bounds[Root.Name()] = static_cast<const TControl&>(Root).BoundsRect();
  for (int I = 0; I < Root.ComponentCount(); ++I)
    Bounds[Root.Components(I)->Name()] = static_cast<TControl*>(Root.Components(I))->BoundsRect();
  return Bounds;
}

std::string Dump(const std::map<std::string, TRect>& Bounds) {
  std::string Text;
  for (const auto& [Name, R] : Bounds)
    Text += Name + " " + std::to_string(R.Left) + "," + std::to_string(R.Top) + " " +
            std::to_string(R.Width()) + "x" + std::to_string(R.Height()) + "\n";
  return Text;
}

const TAnchors LeftTopRight{akLeft, akTop, akRight};
const TAnchors AllSides{akLeft, akTop, akRight, akBottom};

const TLayoutCase LayoutCases[] = {
    {"AlignedChildrenTakeTheirPlaceWhateverTheFileSays",
     {{"Root", "", 0, 0, 300, 200},
      {"Top1", "Root", 0, 0, 10, 20, alTop},
      {"Bottom", "Root", 5, 5, 10, 30, alBottom},
      {"Left", "Root", 0, 0, 40, 10, alLeft},
      {"Right", "Root", 0, 0, 50, 10, alRight},
      {"Client", "Root", 1, 2, 3, 4, alClient},
      {"Top2", "Root", 0, 0, 10, 15, alTop},
      {"Free", "Root", 7, 8, 9, 10}}},
    {"AnchoredChildrenOfAnAlignedPanel",
     {{"Root", "", 0, 0, 300, 200},
      {"Header", "Root", 0, 0, 300, 20, alTop},
      {"Panel", "Root", 0, 20, 300, 180, alClient},
      {"Stretch", "Panel", 10, 10, 280, 20, alNone, LeftTopRight},
      {"Corner", "Panel", 250, 150, 40, 20, alNone, TAnchors{akRight, akBottom}},
      {"Fill", "Panel", 10, 40, 280, 100, alNone, AllSides},
      {"Floating", "Panel", 100, 100, 20, 20, alNone, TAnchors{}},
      {"Footer", "Panel", 0, 0, 0, 12, alBottom}}},
    {"ConstraintsLimitAlignedAndWrittenSizes",
     {{"Root", "", 0, 0, 300, 200},
      {"Narrow", "Root", 0, 0, 100, 10, alLeft, DefaultAnchors, false, 0, 60},
      {"Tall", "Root", 0, 0, 10, 10, alTop, DefaultAnchors, false, 0, 0, 30},
      {"Client", "Root", 60, 30, 250, 100, alClient, DefaultAnchors, false, 100, 0, 0, 250},
      {"Inner", "Client", 5, 5, 20, 20, alNone, AllSides, false, 0, 0, 0, 30},
      {"Big", "Root", 0, 0, 500, 500, alNone, DefaultAnchors, false, 80, 120}}},
    {"AutoSizedBoxesEncloseTheirUnalignedChildren",
     {{"Root", "", 0, 0, 300, 200},
      {"Box", "Root", 10, 10, 50, 50, alNone, DefaultAnchors, true},
      {"Wide", "Box", 0, 0, 80, 30},
      {"Low", "Box", 20, 40, 30, 30},
      {"Strip", "Box", 0, 0, 0, 5, alBottom},
      {"Nested", "Box", 90, 0, 10, 10, alNone, DefaultAnchors, true, 0, 0, 0, 0},
      {"Deep", "Nested", 5, 5, 60, 25},
      {"Capped", "Root", 150, 10, 10, 10, alNone, DefaultAnchors, true, 40, 40},
      {"Huge", "Capped", 0, 0, 100, 100}},
     true},
};

class FormFileLayout : public testing::TestWithParam<TLayoutCase> {
 protected:
  void SetUp() override { RegisterClasses<TLayoutBox>(); }
};

TEST_P(FormFileLayout, ReadEqualsBuiltInCodeBeforeAndAfterShowing) {
  const std::vector<TBox>& Boxes = GetParam().Boxes;
  const std::unique_ptr<TLayoutBox> Built = BuildInCode(Boxes);
  const std::unique_ptr<TComponent> Read = ReadComponent(FormText(Boxes));
  auto* ReadRoot = dynamic_cast<TLayoutBox*>(Read.get());
  ASSERT_NE(ReadRoot, nullptr);
  ASSERT_EQ(Read->ComponentCount(), static_cast<int>(Boxes.size()) - 1);
  if (!GetParam().FitsWhenShown) {
    EXPECT_EQ(Dump(AllBounds(*Read)), Dump(AllBounds(*Built))) << FormText(Boxes);
  }
  Built->HandleNeeded();
  ReadRoot->HandleNeeded();
  EXPECT_EQ(Dump(AllBounds(*Read)), Dump(AllBounds(*Built))) << FormText(Boxes);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormFileLayout, testing::ValuesIn(LayoutCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
