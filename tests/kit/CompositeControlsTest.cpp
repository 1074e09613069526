/*
 * Builds the kit's composite controls on a form and compares their boxes, painting and HTML as
 * strings. A border group lays up to eight cells around an inner group; a repeater holds the
 * design of one copy in its panel and writes it as often as its count and its handler say. A
 * control placed into either one lands in that inner control. The repeater's size, count and
 * orientation depend on each other, so the order of the setters matters, and loading suspends the
 * adjustment until the stored properties are in. The last tests go through form text in both
 * directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoRegistration.h"
#include "platform/FormFileReader.h"
#include "platform/FormFileWriter.h"
#include "platform/Forms.h"
#include "platform/Strings.h"
#include "tests/support/CaseName.h"
#include "tests/support/RecordingCanvas.h"

namespace {

// Gives "left,top widthxheight". The position is relative to the parent, so a repeater's panel
// reads 0,0 wherever the repeater stands.
std::string Box(const TControl* C) {
  return std::to_string(C->Left()) + "," + std::to_string(C->Top()) + " " +
         std::to_string(C->Width()) + "x" + std::to_string(C->Height());
}

// The eight border cells, hidden ones as "-", then the inner group.
std::string Frame(const TKorvoBorderGroup& G) {
  std::string S;
  // The index order is left, top, right, bottom, then the corners left-top, right-top,
  // left-bottom, right-bottom. The expected strings rely on it.
  for (int I = 0; I < TKorvoBorderGroup::BorderCellCount; ++I)
    S += (G.BorderCells(I)->Visible() ? Box(G.BorderCells(I)) : std::string("-")) + " | ";
  return S + Box(G.InnerGroup());
}

std::vector<std::string> Lines(const TStrings& L) { return L.Lines(); }

}  // namespace

// --- Border group -----------------------------------------------------------------------------

struct FrameCase {
  const char* Name;
  TKorvoBorders Borders;
  const char* Expected;
};

class BorderGroupFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(BorderGroupFrame, TilesTheFrameForEverySubsetOfSides) {
  TForm Form(nullptr);
  auto* G = new TKorvoBorderGroup(&Form);
  G->SetParent(&Form);
  // With the default border width of 4 and all sides on, this leaves 193 - 8 = 185 by 101 - 8 = 93
  // for the inner group.
  G->SetBounds(8, 120, 193, 101);
  G->SetBorders(GetParam().Borders);
  EXPECT_EQ(Frame(*G), GetParam().Expected);
}

// A corner cell shows only when both of its sides do. Where a neighbouring side is missing, the
// remaining one runs on to the edge: the left cell is 93 high between two corners, 97 with the top
// alone, and the full 101 by itself.
INSTANTIATE_TEST_SUITE_P(
    Sides, BorderGroupFrame,
    testing::Values(
        FrameCase{"All",
                  {tbLeft, tbTop, tbRight, tbBottom},
                  "0,4 4x93 | 4,0 185x4 | 189,4 4x93 | 4,97 185x4 | 0,0 4x4 | 189,0 4x4 | "
                  "0,97 4x4 | 189,97 4x4 | 4,4 185x93"},
        FrameCase{"None", {}, "- | - | - | - | - | - | - | - | 0,0 193x101"},
        FrameCase{"LeftTop",
                  {tbLeft, tbTop},
                  "0,4 4x97 | 4,0 189x4 | - | - | 0,0 4x4 | - | - | - | 4,4 189x97"},
        FrameCase{"Left", {tbLeft}, "0,0 4x101 | - | - | - | - | - | - | - | 4,0 189x101"},
        FrameCase{"RightBottom",
                  {tbRight, tbBottom},
                  "- | - | 189,0 4x97 | 0,97 189x4 | - | - | - | 189,97 4x4 | 0,0 189x97"}),
    [](const testing::TestParamInfo<FrameCase>& Info) { return std::string(Info.param.Name); });

TEST(BorderGroup, ResizingFollowsTheAnchorsAsARearrangementWould) {
  TForm Form(nullptr);
  auto* G = new TKorvoBorderGroup(&Form);
  G->SetParent(&Form);
  G->SetBounds(0, 0, 193, 101);
  // The group grows in width and shrinks in height, so the anchors are tried in both directions at
  // once.
  G->SetBounds(0, 0, 250, 60);
  // Has to be taken before UpdateBorders, which lays the cells out afresh and would hide a wrong
  // anchor.
  const std::string Followed = Frame(*G);
  G->UpdateBorders();
  EXPECT_EQ(Frame(*G), Followed);
}

TEST(BorderGroup, ColourRecoloursTheCellsAndWidthRearrangesThem) {
  TForm Form(nullptr);
  auto* G = new TKorvoBorderGroup(&Form);
  G->SetParent(&Form);
  EXPECT_EQ(G->BorderCells(0)->Color(), clBtnShadow);
  const std::string Before = Frame(*G);
  G->SetBorderColor(clRed);
  EXPECT_EQ(Frame(*G), Before);
  for (int I = 0; I < TKorvoBorderGroup::BorderCellCount; ++I) {
    EXPECT_EQ(G->BorderCells(I)->Color(), clRed);
    // The colour is held in two places, the control and its cell format, and both have to follow
    // the group.
    EXPECT_EQ(G->BorderCells(I)->CellFormat()->Color(), clRed);
    EXPECT_EQ(G->BorderCells(I)->Outline(), nullptr);
  }
  G->SetBorderWidth(7);
  // The default group is 192 by 132. Cells of 7 on every side leave 178 by 118 for the inner
  // group.
  EXPECT_EQ(Box(G->BorderCells(TKorvoBorderGroup::bcLeftTop)), "0,0 7x7");
  EXPECT_EQ(Box(G->InnerGroup()), "7,7 178x118");
  G->SetBorderGraphic("frame.gif");
  EXPECT_EQ(G->BorderGraphic(), "frame.gif");
}

TEST(BorderGroup, AControlPlacedIntoItGoesIntoTheInnerGroupAndIsListedAsItsChild) {
  TForm Form(nullptr);
  auto* G = new TKorvoBorderGroup(&Form);
  G->SetParent(&Form);
  auto* Cell = new TKorvoCell(&Form);
  // The group is passed as the parent but hands the control on to its inner group, which is what
  // Parent() reports afterwards.
  Cell->SetParent(G);
  EXPECT_EQ(Cell->Parent(), G->InnerGroup());
  std::vector<TComponent*> Listed;
  G->GetChildren([&](TComponent* C) { Listed.push_back(C); }, &Form);
  // The border cells and the inner group are parts of the composite and are not listed. A caller
  // sees just what was placed into it.
  EXPECT_EQ(Listed, std::vector<TComponent*>{Cell});
  EXPECT_EQ(G->GetChildParent(), G->InnerGroup());
  EXPECT_EQ(G->GetChildOwner(), nullptr);
}

TEST(BorderGroup, PublishesItsVisibleCellsAndTheInnerChildrenInThePagesCoordinates) {
  TForm Form(nullptr);
  auto* G = new TKorvoBorderGroup(&Form);
  G->SetParent(&Form);
  G->SetBounds(8, 120, 193, 101);
  G->SetBorders({tbLeft, tbTop});
  auto* Cell = new TKorvoCell(&Form);
  Cell->SetParent(G);
  // These bounds count from the inner group. On the page the cell starts at 8 + 4 + 11 = 23 and
  // 120 + 4 + 28 = 152, and with its size of 142 by 57 it ends at 165 and 209.
  Cell->SetBounds(11, 28, 142, 57);
  TCellControlList Entries = GetCellControls(Form);
  std::vector<std::string> Rects;
  for (const TCellControl& E : Entries) {
    const TRect R = E.BoundsRect();
    Rects.push_back(std::to_string(R.Left) + "," + std::to_string(R.Top) + "-" +
                    std::to_string(R.Right) + "," + std::to_string(R.Bottom));
  }
  // The three visible border cells come first, in index order, and then the placed cell. The right
  // and bottom cells and their corners are hidden and give no entry.
  EXPECT_EQ(Rects, (std::vector<std::string>{"8,124-12,221", "12,120-201,124", "8,120-12,124",
                                             "23,152-165,209"}));
  // A border cell's td: its colour and both sizes.
  auto Tag = NewCellTag(4, 97, 1, 1, haDefault, vaDefault, true);
  // UpdateTag sets the sizes again, and an attribute set again moves to the end. That is why width
  // and height follow valign and bgcolor here although the factory put them first.
  G->BorderCells(0)->UpdateTag(*Tag);
  EXPECT_EQ(Tag->OpenTag(""), "<td valign=\"top\" bgcolor=\"#A0A0A0\" width=\"4\" height=\"97\">");
}

// --- Expander and repeater --------------------------------------------------------------------

class RepeaterTest : public testing::Test {
 protected:
  void SetUp() override {
    Repeater = new TKorvoRepeater(&Form);
    Repeater->SetParent(&Form);
    Label = new TKorvoLabel(&Form);
    // Given to the repeater, the label ends up in its panel and so becomes part of each copy that
    // is written.
    Label->SetParent(Repeater);
    Label->SetBounds(8, 8, 8, 19);
  }
  std::vector<std::string> Html() {
    TStringList L;
    // Rendering runs the OnRepeat handler, so every call of this helper repeats the handler's side
    // effects. Tests that record calls clear their list before it.
    Repeater->GetHtml(L);
    return Lines(L);
  }
  TForm Form{nullptr};
  TKorvoRepeater* Repeater = nullptr;
  TKorvoLabel* Label = nullptr;
};

TEST_F(RepeaterTest, ANewRepeaterHoldsTwoCopiesWithThePanelOnTheLeft) {
  EXPECT_EQ(Box(Repeater), "0,0 192x128");
  EXPECT_EQ(Box(Repeater->Panel()), "0,0 96x128");
  EXPECT_EQ(Repeater->Count(), 2);
  EXPECT_EQ(Label->Parent(), Repeater->Panel());
  EXPECT_EQ(Repeater->GetChildParent(), Repeater->Panel());
  std::vector<TComponent*> Listed;
  Repeater->GetChildren([&](TComponent* C) { Listed.push_back(C); }, &Form);
  EXPECT_EQ(Listed, std::vector<TComponent*>{Label});
}

TEST_F(RepeaterTest, CountKeepsOneCopysSizeExceptWhileLoading) {
  // Outside loading, the count of 7 would keep one copy at 182 / 2 = 91 and widen the repeater to
  // 637. While loading, the width stays at 182 and the panel becomes 182 / 7 = 26.
  Repeater->BeginLoading();
  Repeater->SetWidth(182);
  Repeater->SetCount(7);
  Repeater->Loaded();
  EXPECT_EQ(Repeater->Width(), 182);
  EXPECT_EQ(Repeater->Panel()->Width(), 26);
  Repeater->SetCount(3);
  // One copy keeps its 26, so three of them take 78.
  EXPECT_EQ(Repeater->Width(), 78);
  EXPECT_EQ(Repeater->Panel()->Width(), 26);
  Repeater->SetCount(7);
  EXPECT_EQ(Repeater->Width(), 182);
  Repeater->SetWidth(185);  // snaps to the largest whole multiple of one copy
  EXPECT_EQ(Repeater->Width(), 182);
  EXPECT_EQ(Repeater->Panel()->Width(), 26);
}

TEST_F(RepeaterTest, VerticalOrientationStacksThePanelOnTop) {
  Repeater->SetOrientation(eoVertical);
  // Turning the orientation leaves the outer size alone and divides the height instead, 128 / 2 =
  // 64.
  EXPECT_EQ(Box(Repeater), "0,0 192x128");
  EXPECT_EQ(Box(Repeater->Panel()), "0,0 192x64");
}

TEST_F(RepeaterTest, ZeroOrNegativeCountWritesNoCopyAndAsksOnce) {
  std::vector<std::string> Calls;
  Repeater->SetOnRepeat(TKorvoRepeatEvent([&](int Index, bool& Stop) {
    Calls.push_back(std::to_string(Index) + (Stop ? " stop" : " go"));
  }));
  for (int Count : {0, -3}) {
    Repeater->SetCount(Count);
    EXPECT_EQ(Repeater->Count(), Count);
    // Count gives back the value as it was set, even -3, while CopyCount does not go below zero.
    // Code that loops over copies needs the second one.
    EXPECT_EQ(Repeater->CopyCount(), 0);
    EXPECT_EQ(Repeater->Width(), Repeater->Panel()->Width());
    Calls.clear();
    // In a row the copies share one table, so its frame is written even when no cell goes into it.
    EXPECT_EQ(Html(), (std::vector<std::string>{"<table cellpadding=\"0\" cellspacing=\"0\">",
                                                "<tr>", "</tr>", "</table>"}));
    // The handler is asked once even without copies. It gets index 0 with Stop already true, and
    // leaving Stop alone ends the output.
    EXPECT_EQ(Calls, std::vector<std::string>{"0 stop"});
  }
  Repeater->SetOrientation(eoVertical);
  Calls.clear();
  // Stacked copies bring a table each, so with no copies there is no line at all.
  EXPECT_TRUE(Html().empty());
  EXPECT_EQ(Calls, std::vector<std::string>{"0 stop"});
  TRecordingCanvas Canvas;
  PaintControlTree(Repeater, Canvas);
  for (const std::string& Op : Canvas.Operations)
    EXPECT_EQ(Op.find("bdiagonal"), std::string::npos) << Op;
}

TEST_F(RepeaterTest, HandlerSeesEveryCopyThenTheStopAndCanChangeWhatEachCopyWrites) {
  Repeater->SetWidth(182);
  Repeater->SetCount(7);
  std::vector<std::string> Calls;
  Repeater->SetOnRepeat(TKorvoRepeatEvent([&](int Index, bool& Stop) {
    Calls.push_back(std::to_string(Index) + (Stop ? " stop" : " go"));
    // Runs before the copy with this index is written, so the new caption appears in that copy.
    Label->SetCaption(std::to_string(Index));
  }));
  const std::vector<std::string> Page = Html();
  // Seven copies need eight calls: the last one has index 7 and arrives with Stop set.
  EXPECT_EQ(Calls, (std::vector<std::string>{"0 go", "1 go", "2 go", "3 go", "4 go", "5 go", "6 go",
                                             "7 stop"}));
  // The final call also changed the label. Nothing is written after it, so "7" stays in the
  // control but not on the page.
  EXPECT_EQ(Label->Caption(), "7");
  std::vector<std::string> Copies;
  for (const std::string& Line : Page)
    if (Line.rfind("<td valign=\"top\" width=\"", 0) == 0) Copies.push_back(Line);
  EXPECT_EQ(Copies.size(), 7u);
  int Digit = 0;
  for (const std::string& Line : Page) {
    // A short line with "</td>" at index 1 is a one-character caption that ends its cell. Reading
    // these in order has to give 0 to 6, which shows that each change reached its own copy.
    if (Line.size() <= 12 && Line.find("</td>") == 1) {
      EXPECT_EQ(Line[0], '0' + Digit);
      ++Digit;
    }
  }
  EXPECT_EQ(Digit, 7);
  EXPECT_EQ(Page.front(), "<table cellpadding=\"0\" cellspacing=\"0\">");
  EXPECT_EQ(Page[1], "<tr>");
  EXPECT_EQ(Page[2], "<td valign=\"top\">");
  EXPECT_EQ(Page.back(), "</table>");
}

TEST_F(RepeaterTest, AHandlerCanStopEarlyOrGoOnPastTheCount) {
  // Stacked copies have a table each, so counting the lines that open a table counts the copies.
  Repeater->SetOrientation(eoVertical);
  int Tables = 0;
  auto CountTables = [&] {
    Tables = 0;
    for (const std::string& Line : Html())
      if (Line.rfind("<table", 0) == 0) ++Tables;
  };
  Repeater->SetOnRepeat(TKorvoRepeatEvent([](int Index, bool& Stop) { Stop = Index >= 1; }));
  CountTables();
  EXPECT_EQ(Tables, 1);
  // The count is 2, so index 2 arrives with Stop true. The handler overwrites it with false and
  // goes on until index 5, which gives five copies.
  Repeater->SetOnRepeat(TKorvoRepeatEvent([](int Index, bool& Stop) { Stop = Index >= 5; }));
  CountTables();
  EXPECT_EQ(Tables, 5);
}

TEST_F(RepeaterTest, AControlPlacedAtRunTimeIsWrittenInEveryCopy) {
  auto* Cell = new TKorvoCell(&Form);
  Cell->SetParent(Repeater);
  Cell->SetBounds(20, 40, 30, 10);
  EXPECT_EQ(Cell->Parent(), Repeater->Panel());
  int CellLines = 0;
  // The text matches the placed cell's own size of 30 by 10, and the default count of 2 makes it
  // appear twice.
  for (const std::string& Line : Html())
    if (Line == "<td valign=\"top\" width=\"30\" height=\"10\">") ++CellLines;
  EXPECT_EQ(CellLines, 2);
}

TEST_F(RepeaterTest, PaintingHatchesTheCopiesAfterTheFirst) {
  TRecordingCanvas Canvas;
  PaintControlTree(Repeater, Canvas);
  // The panel is 96 wide, so the hatching begins at 96 and not at 0, which leaves the first copy,
  // the one being designed, uncovered.
  EXPECT_TRUE(
      Canvas.Contains("Rectangle (96,0)-(192,128) brush bdiagonal #C0C0C0 pen dot #808080"));
  EXPECT_TRUE(
      Canvas.Contains("Rectangle (192,0)-(288,128) brush bdiagonal #C0C0C0 pen dot #808080"));
}

// A count read from a form far beyond the repeater's stored size leaves copies of no size; a paint
// must not then draw one rectangle per copy, which for a count near the 32-bit limit never ends.
TEST_F(RepeaterTest, PaintingAHugeCountDrawsOnlyWhatCanShow) {
  Repeater->BeginLoading();
  // Split over 2147483647 copies, a width of 7 gives 7 / 2147483647 = 0 per copy in integer
  // division.
  Repeater->SetWidth(7);
  Repeater->SetCount(2147483647);
  Repeater->Loaded();
  // Without a panel of zero width the limit below would prove nothing, so the test stops here if
  // the setup fails.
  ASSERT_EQ(Repeater->Panel()->Width(), 0);
  TRecordingCanvas Canvas;
  PaintControlTree(Repeater, Canvas);
  const auto Hatched =
      std::count_if(Canvas.Operations.begin(), Canvas.Operations.end(), [](const std::string& Op) {
        return Op.find("brush bdiagonal #C0C0C0") != std::string::npos;
      });
  // The bound does not depend on the count. It allows a couple of rectangles but not a loop over
  // the copies.
  EXPECT_LE(Hatched, 2);
}

// --- Repeaters read from a form file ----------------------------------------------------------

struct StoredRepeater {
  const char* Orientation;  // "eoHorizontal" or "eoVertical"
  int Width;
  int Height;
  // May be zero or negative; the repeater is then sized like a single copy.
  int Count;
  const char* Expected;  // the repeater's box, then its panel's, after reading
};

void PrintTo(const StoredRepeater& Case, std::ostream* Out) {
  *Out << Case.Orientation << " " << Case.Width << "x" << Case.Height << " Count " << Case.Count;
}

class RepeaterReadBack : public testing::TestWithParam<StoredRepeater> {};

// The stored size stays while the form is read (the panel fitted to it), and snaps once at the
// end to a whole number of the count read: the count comes after Orientation in the file.
TEST_P(RepeaterReadBack, KeepsTheStoredSizeAndSnapsOnceToTheCountRead) {
  // The text names the class as a string, so the kit's classes are registered before the reader
  // meets that name.
  RegisterKorvoClasses();
  const StoredRepeater& Case = GetParam();
  TForm Form(nullptr);
  auto Property = [](const std::string& Name, const std::string& Value) {
    return "    " + Name + " = " + Value + "\n";
  };
  // The sizes come before the count, so a repeater with its initial count of 2 receives them
  // first. Snapping at that moment would cut 185 down to 184; waiting for the count of 7 gives 26
  // * 7 = 182.
  ReadRootComponent(Form, "object Form1: TForm\n  object Repeater1: TKorvoRepeater\n" +
                              Property("Left", "3") + Property("Top", "4") +
                              Property("Width", std::to_string(Case.Width)) +
                              Property("Height", std::to_string(Case.Height)) +
                              Property("Orientation", Case.Orientation) +
                              Property("Count", std::to_string(Case.Count)) + "  end\nend\n");
  auto* Repeater = static_cast<TKorvoRepeater*>(Form.FindComponent("Repeater1"));
  // Stops the test when the name was not found, since the lines below go through the pointer.
  ASSERT_NE(Repeater, nullptr);
  // The reader has to end the loading state itself; otherwise later changes of the count would no
  // longer resize the repeater.
  EXPECT_FALSE(Repeater->IsLoading());
  EXPECT_EQ(Repeater->Count(), Case.Count);
  EXPECT_EQ(Box(Repeater) + " | " + Box(Repeater->Panel()), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RepeaterReadBack,
    testing::Values(
        // whole multiples of the count read stay as stored
        StoredRepeater{"eoHorizontal", 99, 40, 3, "3,4 99x40 | 0,0 33x40"},
        StoredRepeater{"eoHorizontal", 185, 40, 5, "3,4 185x40 | 0,0 37x40"},
        StoredRepeater{"eoHorizontal", 7, 40, 7, "3,4 7x40 | 0,0 1x40"},
        StoredRepeater{"eoHorizontal", 182, 40, 7, "3,4 182x40 | 0,0 26x40"},
        StoredRepeater{"eoHorizontal", 150, 40, 3, "3,4 150x40 | 0,0 50x40"},
        StoredRepeater{"eoVertical", 50, 45, 3, "3,4 50x45 | 0,0 50x15"},
        StoredRepeater{"eoVertical", 31, 91, 7, "3,4 31x91 | 0,0 31x13"},
        StoredRepeater{"eoVertical", 20, 9, 1, "3,4 20x9 | 0,0 20x9"},
        // a size that is no whole multiple snaps down to one of the count read, not of 2
        StoredRepeater{"eoHorizontal", 185, 40, 7, "3,4 182x40 | 0,0 26x40"},
        StoredRepeater{"eoHorizontal", 100, 40, 3, "3,4 99x40 | 0,0 33x40"},
        StoredRepeater{"eoVertical", 50, 47, 3, "3,4 50x45 | 0,0 50x15"},
        // no copies: sized like one
        StoredRepeater{"eoHorizontal", 11, 40, 0, "3,4 11x40 | 0,0 11x40"},
        StoredRepeater{"eoVertical", 50, 13, -2, "3,4 50x13 | 0,0 50x13"}),
    CaseNames(PrintedCase));

// What the kit writes reads back to the same sizes, whatever the orientation, so a second write
// gives the same text.
TEST(RepeaterRoundTrip, OddSizesInBothOrientationsReadBackAsWritten) {
  RegisterKorvoClasses();
  struct Design {
    TKorvoExpanderOrientation Orientation;
    int Count;
    int Size;  // width (horizontal) or height (vertical), a whole multiple of Count
  };
  const std::vector<Design> Designs = {
      {eoHorizontal, 3, 99}, {eoHorizontal, 5, 185}, {eoHorizontal, 7, 7}, {eoHorizontal, 7, 91},
      {eoVertical, 3, 45},   {eoVertical, 5, 185},   {eoVertical, 7, 7},   {eoVertical, 3, 123}};
  TForm Written(nullptr);
  Written.SetName("Form1");
  std::vector<std::string> Boxes;
  for (size_t I = 0; I < Designs.size(); ++I) {
    auto* Repeater = new TKorvoRepeater(&Written);
    Repeater->SetName("Repeater" + std::to_string(I + 1));
    Repeater->SetParent(&Written);
    Repeater->SetOrientation(Designs[I].Orientation);
    // Orientation and count are set before the bounds, so SetBounds snaps to the final count along
    // the right axis. Each size is a multiple of that count and therefore stays as given.
    Repeater->SetCount(Designs[I].Count);
    if (Designs[I].Orientation == eoHorizontal)
      Repeater->SetBounds(5, 10 + 60 * static_cast<int>(I), Designs[I].Size, 33);
    else
      Repeater->SetBounds(5, 10 + 60 * static_cast<int>(I), 33, Designs[I].Size);
    auto* Cell = new TKorvoCell(&Written);
    Cell->SetName("Cell" + std::to_string(I + 1));
    Cell->SetParent(Repeater);
    // One by one fits the smallest panels too: seven copies in a size of 7 leave a single pixel
    // each.
    Cell->SetBounds(0, 0, 1, 1);
    Boxes.push_back(Box(Repeater) + " | " + Box(Repeater->Panel()));
  }
  // The designs hold: each size is the one asked for.
  for (size_t I = 0; I < Designs.size(); ++I) {
    const auto* Repeater = static_cast<TKorvoRepeater*>(Written.Controls(static_cast<int>(I)));
    EXPECT_EQ(Designs[I].Orientation == eoHorizontal ? Repeater->Width() : Repeater->Height(),
              Designs[I].Size)
        << Boxes[I];
  }
  const std::string Text = WriteComponent(Written);

  TForm Read(nullptr);
  ReadRootComponent(Read, Text);
  for (size_t I = 0; I < Designs.size(); ++I) {
    const std::string Name = "Repeater" + std::to_string(I + 1);
    auto* Repeater = static_cast<TKorvoRepeater*>(Read.FindComponent(Name));
    ASSERT_NE(Repeater, nullptr) << Name;
    EXPECT_EQ(Box(Repeater) + " | " + Box(Repeater->Panel()), Boxes[I]) << Name;
    const auto* Cell = static_cast<TControl*>(Read.FindComponent("Cell" + std::to_string(I + 1)));
    ASSERT_NE(Cell, nullptr) << Name;
    // The cell has to come back inside the panel, which shows that reading uses the same
    // redirection as placing a control by hand.
    EXPECT_EQ(Cell->Parent(), Repeater->Panel()) << Name;
  }
  // Comparing the whole text also covers names, counts and orientations, which the boxes above do
  // not show.
  EXPECT_EQ(WriteComponent(Read), Text);
}
