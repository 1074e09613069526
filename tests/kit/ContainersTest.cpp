// Containers: a panel writes its children as a nested table in its own cell; a group dissolves
// into its parent's table, at any depth.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/KorvoCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"

namespace {

// Expected output is compared line by line as exact text, so this must match the generated opening
// line down to the order of its attributes. PanelsNestToAnyDepth also counts tables by it.
const std::string TableOpen = R"(<table cellpadding="0" cellspacing="0">)";

// The form of each test owns the controls that Make creates, so tests hold plain pointers and
// delete nothing. Make is public because the factory lambdas of TContainerKind call it from
// outside the class.
class Containers : public testing::Test {
 public:
  // A control owned by the form and placed on Parent (the form when none).
  template <typename T>
  T* Make(TWinControl* Parent = nullptr, TRect Bounds = {}) {
    auto* Control = new T(FForm.get());
    Control->SetParent(Parent != nullptr ? Parent : FForm.get());
    // An empty rectangle, the default, leaves the size the constructor gave; tests that expect 192
    // by 132 without passing bounds depend on that.
    if (!Bounds.IsEmpty()) Control->SetBoundsRect(Bounds);
    return Control;
  }

 protected:
  // Starts from an empty list, so the result is only what this one call added.
  static std::vector<std::string> HtmlOf(TKorvoCustomControl* Control) {
    TStringList Lines;
    Control->GetHtml(Lines);
    return Lines.Lines();
  }
  // The entries as "Name (L,T)-(R,B)", for readable failures.
  static std::vector<std::string> Describe(const TCellControlList& Entries) {
    std::vector<std::string> Result;
    for (const TCellControl& E : Entries) {
      const TRect& R = E.BoundsRect();
      // Entries are told apart by component name, so a test that compares descriptions has to call
      // SetName on the controls it expects.
      Result.push_back(E.Control()->Name() + " (" + std::to_string(R.Left) + "," +
                       std::to_string(R.Top) + ")-(" + std::to_string(R.Right) + "," +
                       std::to_string(R.Bottom) + ")");
    }
    return Result;
  }

  // Created without an owner, so this pointer alone ends the form's life, and the controls the
  // form owns go with it.
  std::unique_ptr<TForm> FForm = std::make_unique<TForm>(nullptr);
};

// --- Construction -----------------------------------------------------------------------------

struct TContainerKind {
  // Becomes the last part of the test's name, so it must be unique in the suite and hold only
  // letters, digits and underscores, as GoogleTest demands.
  const char* Name;
  // Takes the running test's fixture because the parameters are built before there is a form to
  // own the control.
  std::function<TKorvoCustomContainer*(Containers&)> Make;
};

class NewContainer : public Containers, public testing::WithParamInterface<TContainerKind> {};

TEST_P(NewContainer, Is192By132AcceptsControlsAndAlignsItsCellToTheTop) {
  TKorvoCustomContainer* Container = GetParam().Make(*this);
  EXPECT_EQ(Container->Width(), 192);
  EXPECT_EQ(Container->Height(), 132);
  EXPECT_TRUE(Container->ControlStyle().Contains(csAcceptsControls));
  // In the page this is the valign attribute that NestedPanelWritesItsTableInsideItsCell expects
  // on the inner panel's td.
  EXPECT_EQ(Container->CellFormat()->AlignV(), vaTop);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NewContainer,
    testing::Values(TContainerKind{"Panel", [](Containers& F) { return F.Make<TKorvoPanel>(); }},
                    TContainerKind{"Group", [](Containers& F) { return F.Make<TKorvoGroup>(); }}),
    [](const testing::TestParamInfo<TContainerKind>& Info) {
      return std::string(Info.param.Name);
    });

// --- The panel's nested table -----------------------------------------------------------------

TEST_F(Containers, EmptyPanelWritesOneEmptyCellOverItsWholeArea) {
  auto* Panel = Make<TKorvoPanel>();
  // Nothing of the container's own content line reaches the page.
  Panel->SetCaption("not written");
  Panel->HtmlLink()->SetHref("x.html");
  Panel->HtmlFont()->SetFontName("Verdana");
  // Without children nothing divides the area, so a single row with a single td spans it. The td
  // carries no valign because no control stands in it.
  EXPECT_EQ(HtmlOf(Panel),
            (std::vector<std::string>{TableOpen, "<tr>", R"(<td width="192" height="132"></td>)",
                                      "</tr>", "</table>"}));
}

TEST_F(Containers, PanelLaysOutItsVisibleKitChildrenInItsOwnCoordinates) {
  // The panel's position (300,200) must not show in the table, whose origin is the panel's own top
  // left corner.
  auto* Panel = Make<TKorvoPanel>(nullptr, TRect::FromBounds(300, 200, 192, 132));
  Make<TKorvoCell>(Panel, TRect::FromBounds(10, 20, 100, 41));
  // Neither an invisible kit control nor a plain control takes part.
  Make<TKorvoCell>(Panel, TRect::FromBounds(150, 90, 20, 20))->SetVisible(false);
  // If the shape counted, its left edge would cut a further column at 120 and its top a further
  // row at 70.
  Make<TShape>(Panel, TRect::FromBounds(120, 70, 30, 30));

  // The edges of the one cell divide the panel. Columns are cut at 0, 10, 110 and 192, giving
  // widths 10, 100 and 82; rows at 0, 20, 61 and 132, giving heights 20, 41 and 71. Spacers open
  // and close on one line, while a td with a control opens on its own line and closes behind the
  // last line of its content, here an empty one.
  EXPECT_EQ(HtmlOf(Panel), (std::vector<std::string>{
                               TableOpen,
                               "<tr>",
                               R"(<td width="10" height="20"></td>)",
                               R"(<td width="100" height="20"></td>)",
                               R"(<td width="82" height="20"></td>)",
                               "</tr>",
                               "<tr>",
                               R"(<td width="10" height="41"></td>)",
                               R"(<td valign="top" width="100" height="41">)",
                               "</td>",
                               R"(<td width="82" height="41"></td>)",
                               "</tr>",
                               "<tr>",
                               R"(<td width="10" height="71"></td>)",
                               R"(<td width="100" height="71"></td>)",
                               R"(<td width="82" height="71"></td>)",
                               "</tr>",
                               "</table>",
                           }));
}

TEST_F(Containers, NestedPanelWritesItsTableInsideItsCell) {
  auto* Outer = Make<TKorvoPanel>();
  auto* Inner = Make<TKorvoPanel>(Outer, TRect::FromBounds(0, 0, 192, 132));
  Make<TKorvoCell>(Inner, TRect::FromBounds(0, 0, 192, 132))->SetCaption("deep");

  // Inner fills Outer, so each table has one cell and no spacers. The closing td tag is appended
  // to the last line of the nested table. Only the kit cell's td states a height; the panel's td
  // gives its width alone.
  EXPECT_EQ(HtmlOf(Outer), (std::vector<std::string>{
                               TableOpen,
                               "<tr>",
                               R"(<td valign="top" width="192">)",
                               TableOpen,
                               "<tr>",
                               R"(<td valign="top" width="192" height="132">)",
                               "deep</td>",
                               "</tr>",
                               "</table></td>",
                               "</tr>",
                               "</table>",
                           }));
}

TEST_F(Containers, PanelsNestToAnyDepth) {
  TWinControl* Parent = FForm.get();
  std::vector<TKorvoPanel*> Panels;
  // Each panel is the parent of the next, which covers it completely, so no spacer cells blur the
  // counts below.
  for (int Depth = 0; Depth < 5; ++Depth) {
    Panels.push_back(Make<TKorvoPanel>(Parent, TRect::FromBounds(0, 0, 192, 132)));
    Parent = Panels.back();
  }
  Make<TKorvoCell>(Parent, TRect::FromBounds(0, 0, 192, 132))->SetCaption("innermost");

  const std::vector<std::string> Lines = HtmlOf(Panels.front());
  // One opening line for each of the five panels, whatever its depth.
  EXPECT_EQ(std::count(Lines.begin(), Lines.end(), TableOpen), 5);
  EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "innermost</td>"), 1);
  // Four tables sit in a td of the table around them and share their last line with its closing
  // tag; the outermost ends on a line of its own.
  EXPECT_EQ(std::count(Lines.begin(), Lines.end(), "</table></td>"), 4);
  EXPECT_EQ(Lines.back(), "</table>");
}

TEST_F(Containers, PanelOnGetHtmlReplacesItsTable) {
  auto* Outer = Make<TKorvoPanel>();
  auto* Inner = Make<TKorvoPanel>(Outer, TRect::FromBounds(0, 0, 192, 132));
  Make<TKorvoCell>(Inner, TRect::FromBounds(0, 0, 50, 50));
  // The handler sits on Inner but runs while Outer builds its table. Its lines take the place of
  // the whole nested table, so the 50 by 50 cell leaves no trace, yet Outer still wraps them in
  // Inner's td.
  Inner->SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings* Lines) { Lines->Add("<p>custom</p>"); }));

  EXPECT_EQ(HtmlOf(Outer),
            (std::vector<std::string>{TableOpen, "<tr>", R"(<td valign="top" width="192">)",
                                      "<p>custom</p></td>", "</tr>", "</table>"}));
}

TEST_F(Containers, FailingChildDoesNotEndThePanelsTable) {
  auto* Panel = Make<TKorvoPanel>();
  auto* Cell = Make<TKorvoCell>(Panel, TRect::FromBounds(0, 0, 192, 132));
  // Adds a line before throwing, to show that output from before the failure is kept and that the
  // td, row and table are still closed around it. The exception does not reach the caller of the
  // panel, unlike one from GetChildCells.
  Cell->SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings* Lines) {
    Lines->Add("half");
    throw Exception("broken handler");
  }));
  EXPECT_EQ(HtmlOf(Panel), (std::vector<std::string>{
                               TableOpen, "<tr>", R"(<td valign="top" width="192" height="132">)",
                               "half</td>", "</tr>", "</table>"}));
}

// A container whose child entries cannot be gathered, and which shows whether its generator
// outlived the call.
class TBrokenPanel : public TKorvoPanel {
 public:
  using TKorvoPanel::TKorvoPanel;
  // On from the start, so the first build fails; the test clears it to let the same object build
  // again.
  bool Broken = true;
  // Stands in the path GenerateHtml takes to collect the panel's entries, so the throw comes while
  // a build is under way.
  TCellControlList GetChildCells() override {
    if (Broken) throw Exception("entries unavailable");
    return TKorvoPanel::GetChildCells();
  }
  // Expected to be false after each call, whether it returned or threw: a generator may live only
  // as long as one build.
  bool HoldsGenerator() const { return TableGenerator() != nullptr; }
};

TEST_F(Containers, FailedBuildReleasesTheGeneratorAndReachesTheCaller) {
  auto* Panel = Make<TBrokenPanel>();
  TStringList Lines;
  Lines.Add("before");
  // Calls GenerateHtml on a list that already holds a line, so that both a leftover of the failed
  // build and a loss of earlier lines would show.
  EXPECT_THROW(Panel->GenerateHtml(Lines), Exception);
  EXPECT_FALSE(Panel->HoldsGenerator());
  EXPECT_EQ(Lines.Lines(), std::vector<std::string>{"before"});
  // The next call starts afresh.
  Panel->Broken = false;
  Panel->GenerateHtml(Lines);
  EXPECT_FALSE(Panel->HoldsGenerator());
  // The earlier line plus the five lines of an empty panel's table: output is appended, not put in
  // place of what the list held.
  EXPECT_EQ(Lines.Count(), 6);
}

TEST_F(Containers, AutoSizedPanelEnclosesItsChildren) {
  auto* Panel = Make<TKorvoPanel>();
  Make<TKorvoCell>(Panel, TRect::FromBounds(10, 15, 50, 40));
  Make<TKorvoCell>(Panel, TRect::FromBounds(30, 5, 90, 20));
  Panel->SetAutoSize(true);
  EXPECT_TRUE(Panel->AutoSize());
  // Size is measured from the panel's origin to the farthest edges: right edges are 10+50=60 and
  // 30+90=120, bottom edges 15+40=55 and 5+20=25, so 120 by 55. The free space left of and above
  // the children stays.
  EXPECT_EQ(Panel->Width(), 120);
  EXPECT_EQ(Panel->Height(), 55);
}

// --- Groups dissolve into their parent's table ------------------------------------------------

TEST_F(Containers, GroupHandsInItsChildrenMovedByItsPosition) {
  auto* Group = Make<TKorvoGroup>(nullptr, TRect::FromBounds(8, 20, 192, 132));
  auto* Cell = Make<TKorvoCell>(Group, TRect::FromBounds(8, 27, 100, 41));
  const TCellControlList Entries = GetCellControls(*FForm);
  // Only the cell is an entry, not the group around it. The assertion stops the test before
  // Entries[0] is read from an empty list.
  ASSERT_EQ(Entries.size(), 1u);
  EXPECT_EQ(Entries[0].Control(), Cell);
  // The group's position is added to the cell's: left 8+8=16, top 20+27=47; the size 100 by 41 is
  // unchanged, so the far corner is (116,88).
  EXPECT_EQ(Entries[0].BoundsRect(), (TRect{16, 47, 116, 88}));
}

TEST_F(Containers, GroupsInGroupsAddUpTheirPositions) {
  auto* Before = Make<TKorvoCell>(nullptr, TRect::FromBounds(0, 0, 5, 5));
  Before->SetName("Before");
  auto* Outer = Make<TKorvoGroup>(nullptr, TRect::FromBounds(100, 200, 192, 132));
  Make<TKorvoCell>(Outer, TRect::FromBounds(1, 2, 10, 10))->SetName("InOuter");
  auto* Middle = Make<TKorvoGroup>(Outer, TRect::FromBounds(10, 20, 150, 100));
  auto* Inner = Make<TKorvoGroup>(Middle, TRect::FromBounds(3, 4, 100, 50));
  Make<TKorvoCell>(Inner, TRect::FromBounds(5, 6, 7, 8))->SetName("Deepest");
  Make<TKorvoCell>(Middle, TRect::FromBounds(0, 0, 9, 9))->SetName("InMiddle");
  // Hidden parts leave out everything below them.
  auto* Hidden = Make<TKorvoGroup>(Middle, TRect::FromBounds(50, 50, 40, 40));
  Make<TKorvoCell>(Hidden, TRect::FromBounds(0, 0, 9, 9))->SetName("InHidden");
  // Only the group is hidden. InHidden is itself still visible and must drop out because of its
  // parent.
  Hidden->SetVisible(false);
  Make<TKorvoCell>(Inner, TRect::FromBounds(0, 0, 9, 9))->SetVisible(false);
  Make<TShape>(Inner, TRect::FromBounds(0, 0, 9, 9));

  // Positions add up along the chain of groups: Middle starts at (110,220), Inner at (113,224),
  // and Deepest at (118,230) with its size 7 by 8. Entries come depth first in child order, so
  // Deepest precedes InMiddle because Inner was placed in Middle first.
  EXPECT_EQ(Describe(GetCellControls(*FForm)), (std::vector<std::string>{
                                                   "Before (0,0)-(5,5)",
                                                   "InOuter (101,202)-(111,212)",
                                                   "Deepest (118,230)-(125,238)",
                                                   "InMiddle (110,220)-(119,229)",
                                               }));
}

TEST_F(Containers, GroupInsidePanelBecomesPartOfThePanelsTable) {
  auto* Panel = Make<TKorvoPanel>();
  auto* Group = Make<TKorvoGroup>(Panel, TRect::FromBounds(40, 30, 100, 100));
  // Larger than its group on purpose: moved by (40,30) it ends at (192,132), the panel's far
  // corner. The group's size neither clips it nor cuts any column or row, which leaves just two of
  // each.
  Make<TKorvoCell>(Group, TRect::FromBounds(0, 0, 152, 102))->SetCaption("flat");
  int Calls = 0;
  Group->SetOnGetHtml(TKorvoGetHtmlEvent([&Calls](TStrings*) { ++Calls; }));
  Group->SetCaption("group caption");

  const std::vector<std::string> Lines = HtmlOf(Panel);
  EXPECT_EQ(Calls, 0);  // the group has no cell, so nothing asks it for lines
  EXPECT_EQ(Lines,
            (std::vector<std::string>{TableOpen, "<tr>", R"(<td width="40" height="30"></td>)",
                                      R"(<td width="152" height="30"></td>)", "</tr>", "<tr>",
                                      R"(<td width="40" height="102"></td>)",
                                      R"(<td valign="top" width="152" height="102">)", "flat</td>",
                                      "</tr>", "</table>"}));
}

TEST_F(Containers, GroupWritesNothingOfItsOwn) {
  auto* Group = Make<TKorvoGroup>();
  Make<TKorvoCell>(Group, TRect::FromBounds(0, 0, 10, 10));
  Group->SetCaption("never");
  TStringList Lines;
  // Asked directly, a group stays silent even about its child, whose lines belong to the table of
  // the group's parent.
  Group->GenerateHtml(Lines);
  EXPECT_EQ(Lines.Count(), 0);
}

TEST_F(Containers, GroupRecordsItsColourButNeverTakesTheCellFormats) {
  auto* Group = Make<TKorvoGroup>();
  FForm->SetColor(clAqua);
  EXPECT_EQ(Group->Color(), clAqua);  // the platform's parent colour
  EXPECT_TRUE(Group->CellFormat()->ParentColor());
  // The form's colour travels to the group and from there into its cell format, whose ParentColor
  // stays on.
  EXPECT_EQ(Group->CellFormat()->Color(), clAqua);

  int Reports = 0;
  Group->CellFormat()->SetOnChange(TNotifyEvent([&Reports](TObject*) { ++Reports; }));
  FForm->SetColor(clYellow);
  EXPECT_EQ(Group->CellFormat()->Color(), clYellow);
  EXPECT_EQ(Reports, 0);  // recorded without a report

  // A cell format with a colour of its own leaves the group's colour alone.
  auto* Fresh = Make<TKorvoGroup>();
  Fresh->CellFormat()->SetParentColor(false);
  Fresh->CellFormat()->SetColor(clLime);
  // Fresh was made after the form turned yellow, so yellow is the inherited colour; lime stays in
  // the cell format and does not travel back.
  EXPECT_EQ(Fresh->Color(), clYellow);
  EXPECT_TRUE(Fresh->ParentColor());
}

}  // namespace
