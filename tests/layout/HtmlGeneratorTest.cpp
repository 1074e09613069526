/*
 * Checks the lines that generators write for a built cell table, including what remains when a
 * control or the output list fails midway. Most tests call BuildTable, then Generate into a string
 * list, and compare its lines exactly. The table cases vary the controls' behaviour and layout,
 * and the repeat cases drive a handler that decides before each table whether to write it. A small
 * dump generator exposes the order in which the base class visits rows and cells, and the last
 * cases cover the helper that joins text to the last line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "html/HtmlTag.h"
#include "kit/KorvoCtrls.h"
#include "layout/CellWriter.h"
#include "layout/HtmlGenerator.h"
#include "platform/Controls.h"
#include "tests/support/CaseName.h"

namespace {

using TLines = std::vector<std::string>;

// The opening line of a table that is not centred; the centred case spells out its own, because
// there the same tag carries an align attribute.
const std::string TableOpen = R"(<table cellpadding="0" cellspacing="0">)";

// What a control of a table case does when the generator asks it for its cell.
enum TBehaviour {
  bhCaption,            // a kit control as created, showing its name as caption
  bhEmptyCaption,       // a kit control as created, without a caption
  bhNoLines,            // OnGetHtml adds nothing
  bhTwoLinesThenThrow,  // OnGetHtml adds two lines, then raises Exception
  bhLineThenThrowStd,   // OnGetHtml adds one line, then raises something that is no Exception
  bhUpdateTagThrows,    // UpdateTag raises before it sets anything
  bhPlainControl,       // not a kit control at all
};

// A kit control whose UpdateTag fails before touching the tag.
class TFailingTagControl : public TKorvoCustomControl {
 public:
  using TKorvoCustomControl::TKorvoCustomControl;
  // Throwing before any change shows what the generator itself puts in the tag: width and height.
  // A working kit control ends up with valign and width and no height. The failure does not stop
  // the cell's text, so the caption is still written.
  void UpdateTag(THtmlTag&) override { throw Exception("cannot fill the tag"); }
};

struct ControlSpec {
  const char* Name;
  TRect Bounds;
  // The default lets the span cases list just a name and a rectangle.
  TBehaviour Behaviour = bhCaption;
};

// The controls of a case, owned by one root, and the entry list that refers to them.
class CaseControls {
 public:
  explicit CaseControls(const std::vector<ControlSpec>& Specs) {
    for (const ControlSpec& Spec : Specs) {
      TControl* Control = Make(Spec.Behaviour);
      Control->SetName(Spec.Name);
      // A plain control gets a caption too, which proves that its empty cell comes from its type
      // and not from missing text.
      Control->SetCaption(Spec.Behaviour == bhEmptyCaption ? "" : Spec.Name);
      Control->SetBoundsRect(Spec.Bounds);
      FList.emplace_back(Control, Spec.Bounds);
    }
  }
  const TCellControlList& List() const { return FList; }

 private:
  // Each control is created with FRoot as its owner, so the raw pointer returned here needs no
  // delete by the caller.
  TControl* Make(TBehaviour Behaviour) {
    switch (Behaviour) {
      case bhPlainControl:
        return new TControl(&FRoot);
      case bhUpdateTagThrows:
        return new TFailingTagControl(&FRoot);
      default:
        break;
    }
    auto* Control = new TKorvoCustomControl(&FRoot);
    // The handler's lines take the place of the caption, so a handler that adds nothing leaves the
    // cell empty although a caption is set.
    if (Behaviour == bhNoLines) Control->SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings*) {}));
    if (Behaviour == bhTwoLinesThenThrow)
      Control->SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings* Lines) {
        Lines->Add("one");
        Lines->Add("two");
        // The generator must absorb this and keep both lines. The closing tag then joins the
        // second one, giving "two</td>", so the table stays well formed.
        throw Exception("failed after two lines");
      }));
    if (Behaviour == bhLineThenThrowStd)
      Control->SetOnGetHtml(TKorvoGetHtmlEvent([](TStrings* Lines) {
        Lines->Add("one");
        // Derives from std::exception and not from Exception, so a generator that caught just the
        // kit's own type would let it escape.
        throw std::runtime_error("not a kit failure");
      }));
    return Control;
  }

  // Owns the controls that FList points to, so a CaseControls object must outlive the use of any
  // table built from its list.
  TComponent FRoot{nullptr};
  TCellControlList FList;
};

struct TableCase {
  const char* Label;
  std::vector<ControlSpec> Controls;
  int Width;
  int Height;
  bool Center;
  TLines Expected;
};
void PrintTo(const TableCase& C, std::ostream* Out) { *Out << C.Label; }

// Starts with a new list on every call, so the result holds the lines of this run alone.
TLines Generate(THtmlTableGenerator& Generator) {
  TStringList Output;
  Generator.Generate(Output);
  return Output.Lines();
}

}  // namespace

class TableGeneratorCases : public testing::TestWithParam<TableCase> {};

TEST_P(TableGeneratorCases, WritesTheTableLines) {
  const TableCase& C = GetParam();
  const CaseControls Controls(C.Controls);
  THtmlTableGenerator Generator;
  Generator.SetCenterTable(C.Center);
  Generator.BuildTable(Controls.List(), C.Width, C.Height);
  EXPECT_EQ(Generate(Generator), C.Expected);
}

// An empty caption still counts as a line, so "</td>" stands on its own there, while a handler
// adding no line leaves both tags on one line. In ColumnSpans the edges 0, 50, 100 and 150 give
// three columns of 50: A covers the first two and B the last two, each with colspan 2 and width
// 100, beside an empty 50 by 30 cell. In RowSpans, A fills the left of both rows, so the second
// row has just the empty right cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableGeneratorCases,
    testing::Values(
        TableCase{"NoEntriesNoHeight", {}, 100, 0, false, {TableOpen, "</table>"}},
        TableCase{"NoEntriesWithHeight",
                  {},
                  100,
                  50,
                  false,
                  {TableOpen, "<tr>", R"(<td width="100" height="50"></td>)", "</tr>", "</table>"}},
        TableCase{"Centred",
                  {},
                  100,
                  50,
                  true,
                  {R"(<table cellpadding="0" cellspacing="0" align="center">)", "<tr>",
                   R"(<td width="100" height="50"></td>)", "</tr>", "</table>"}},
        TableCase{
            "ControlWritingNoLine",
            {{"A", {0, 0, 100, 30}, bhNoLines}},
            100,
            0,
            false,
            {TableOpen, "<tr>", R"(<td valign="top" width="100"></td>)", "</tr>", "</table>"}},
        TableCase{
            "EmptyCaptionLeavesTheClosingTagAlone",
            {{"A", {0, 0, 100, 30}, bhEmptyCaption}},
            100,
            0,
            false,
            {TableOpen, "<tr>", R"(<td valign="top" width="100">)", "</td>", "</tr>", "</table>"}},
        TableCase{"GetHtmlFailsAfterTwoLines",
                  {{"A", {0, 0, 100, 30}, bhTwoLinesThenThrow}},
                  100,
                  0,
                  false,
                  {TableOpen, "<tr>", R"(<td valign="top" width="100">)", "one", "two</td>",
                   "</tr>", "</table>"}},
        TableCase{"GetHtmlFailsWithForeignException",
                  {{"A", {0, 0, 100, 30}, bhLineThenThrowStd}},
                  100,
                  0,
                  false,
                  {TableOpen, "<tr>", R"(<td valign="top" width="100">)", "one</td>", "</tr>",
                   "</table>"}},
        TableCase{
            "UpdateTagFailsBeforeSettingAnything",
            {{"A", {0, 0, 100, 30}, bhUpdateTagThrows}},
            100,
            0,
            false,
            {TableOpen, "<tr>", R"(<td width="100" height="30">)", "A</td>", "</tr>", "</table>"}},
        TableCase{"PlainControlGetsAnEmptyCell",
                  {{"A", {0, 0, 100, 30}, bhPlainControl}},
                  100,
                  0,
                  false,
                  {TableOpen, "<tr>", R"(<td width="100" height="30"></td>)", "</tr>", "</table>"}},
        TableCase{"ColumnSpans",
                  {{"A", {0, 0, 100, 30}}, {"B", {50, 30, 150, 60}}},
                  150,
                  0,
                  false,
                  {TableOpen, "<tr>", R"(<td colspan="2" valign="top" width="100">)", "A</td>",
                   R"(<td width="50" height="30"></td>)", "</tr>", "<tr>",
                   R"(<td width="50" height="30"></td>)",
                   R"(<td colspan="2" valign="top" width="100">)", "B</td>", "</tr>", "</table>"}},
        TableCase{"RowSpans",
                  {{"A", {0, 0, 50, 60}}, {"B", {50, 0, 100, 30}}},
                  100,
                  0,
                  false,
                  {TableOpen, "<tr>", R"(<td rowspan="2" valign="top" width="50">)", "A</td>",
                   R"(<td valign="top" width="50">)", "B</td>", "</tr>", "<tr>",
                   R"(<td width="50" height="30"></td>)", "</tr>", "</table>"}}),
    CaseNames(&TableCase::Label));

// --- Repeat handler ---------------------------------------------------------------------------

namespace {

struct RepeatCase {
  const char* Label;
  std::vector<bool> Answers;  // one per call, in order
  // The first call receives false, and each later one receives the previous answer: answers true,
  // true, false are seen as false, true, true.
  std::vector<bool> Seen;     // the More each call receives
  int Tables;
};
void PrintTo(const RepeatCase& C, std::ostream* Out) { *Out << C.Label; }

}  // namespace

// The handler runs before each table and a false answer ends the run, so two tables take three
// calls and a false at once writes nothing, not even the table tags.
class TableRepeat : public testing::TestWithParam<RepeatCase> {};

TEST_P(TableRepeat, AsksOnceMoreThanItWrites) {
  const RepeatCase& C = GetParam();
  THtmlTableGenerator Generator;
  std::vector<int> Indexes;
  std::vector<bool> Seen;
  // The handler refers to local variables of this test, so the generator may call it only while
  // they exist.
  Generator.SetRepeatHandler(TTableRepeatEvent([&](int Index, bool& More) {
    Indexes.push_back(Index);
    Seen.push_back(More);
    // Picks the answer by the number of calls so far and not by Index, so a wrong Index cannot
    // hide itself. at() throws on a call beyond the expected ones instead of reading past the end.
    More = C.Answers.at(Indexes.size() - 1);
  }));
  Generator.BuildTable({}, 10, 5);
  const TLines One{TableOpen, "<tr>", R"(<td width="10" height="5"></td>)", "</tr>", "</table>"};
  TLines Expected;
  for (int I = 0; I < C.Tables; ++I) Expected.insert(Expected.end(), One.begin(), One.end());

  EXPECT_EQ(Generate(Generator), Expected);
  std::vector<int> ExpectedIndexes;
  // The call that ends the run has an index too, so answers true, true, false expect 0, 1, 2.
  for (int I = 0; I < static_cast<int>(C.Answers.size()); ++I) ExpectedIndexes.push_back(I);
  EXPECT_EQ(Indexes, ExpectedIndexes);
  EXPECT_EQ(Seen, C.Seen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableRepeat,
    testing::Values(RepeatCase{"TrueTrueFalse", {true, true, false}, {false, true, true}, 2},
                    RepeatCase{"FalseAtOnce", {false}, {false}, 0},
                    RepeatCase{"TrueFalse", {true, false}, {false, true}, 1}),
    CaseNames(&RepeatCase::Label));

TEST(TableGenerator, GeneratesAgainFromTheSameBuild) {
  THtmlTableGenerator Generator;
  Generator.BuildTable({}, 10, 5);
  TStringList Output;
  Generator.Generate(Output);
  Generator.Generate(Output);
  // One run gives five lines and the second is appended after them. The check must stop the test
  // on failure, since the iterator arithmetic below needs that length.
  ASSERT_EQ(Output.Count(), 10);
  EXPECT_EQ(TLines(Output.Lines().begin(), Output.Lines().begin() + 5),
            TLines(Output.Lines().begin() + 5, Output.Lines().end()));
}

TEST(TableGenerator, BuildingAgainReplacesTheTable) {
  THtmlTableGenerator Generator;
  Generator.BuildTable({}, 10, 5);
  // A height of 0 without entries gives no rows, so a row left from the first build would show
  // between the table tags.
  Generator.BuildTable({}, 20, 0);
  EXPECT_EQ(Generate(Generator), (TLines{TableOpen, "</table>"}));
}

// A failure that is not a kit control's leaves Generate; what was written stays, and the tags
// made so far are released (the sanitizer build checks the release).
TEST(TableGenerator, OutputFailureLeavesGenerateKeepingTheLinesWritten) {
  THtmlTableGenerator Generator;
  Generator.BuildTable({}, 10, 5);
  TStringList Output;
  int Adds = 0;
  // OnChange fires after a line has been added, so the third line is already in the list when this
  // throws, and the expected output includes it. That line has its closing tag as well, which
  // shows that an empty cell is written in one piece.
  Output.OnChange = TNotifyEvent([&](TObject*) {
    if (++Adds == 3) throw Exception("disk full");
  });
  EXPECT_THROW(Generator.Generate(Output), Exception);
  EXPECT_EQ(Output.Lines(), (TLines{TableOpen, "<tr>", R"(<td width="10" height="5"></td>)"}));
  // The output is released with the run: nothing can be written into it afterwards.
  EXPECT_THROW(Generator.WriteLine("late"), EInvalidOperation);
}

namespace {

// A control of no kit that writes its own cell, through the layout's interface alone.
class TOwnCellControl : public TControl, public TCellWriter {
 public:
  using TControl::TControl;
  // The class attribute is a marker that the table's output can be searched for, proving that the
  // generator called this method.
  void UpdateTag(THtmlTag& Tag) override { Tag.SetAttribute("class", "own"); }
  void GetHtml(TStrings& Strings) override { Strings.Add("own text"); }
};

}  // namespace

// Null and controls that do not implement the interface yield null. A kit control and a control
// that merely implements TCellWriter both get to write their cells, so no kit base class is
// needed.
TEST(TableGenerator, LetsCellWritersOnlyWriteTheirCells) {
  // Owns the controls created below, and is declared before the generator so that they outlive it.
  TComponent Root(nullptr);
  EXPECT_EQ(THtmlTableGenerator::CellWriterOf(nullptr), nullptr);
  EXPECT_EQ(THtmlTableGenerator::CellWriterOf(new TControl(&Root)), nullptr);
  EXPECT_EQ(THtmlTableGenerator::CellWriterOf(new TWinControl(&Root)), nullptr);
  EXPECT_NE(THtmlTableGenerator::CellWriterOf(new TKorvoCustomControl(&Root)), nullptr);

  auto* Own = new TOwnCellControl(&Root);
  THtmlTableGenerator Generator;
  const std::vector<TCellControl> Cells = {{Own, TRect{0, 0, 40, 20}}};
  Generator.BuildTable(Cells, 40, 20);
  const TLines Lines = Generate(Generator);
  // Table, row, cell, text, row end and table end make six lines. The test must stop here on any
  // other number, because the checks below index into them.
  ASSERT_EQ(Lines.size(), 6u) << testing::PrintToString(Lines);
  // Searches for the attribute instead of comparing the whole tag, so the other attributes and
  // their order do not matter.
  EXPECT_NE(Lines[2].find(R"(class="own")"), std::string::npos) << Lines[2];
  EXPECT_EQ(Lines[3], "own text</td>");
}

// --- The walk of the base generator -----------------------------------------------------------

namespace {

// Writes one text per cell, and an empty text before each, which WriteLine must drop.
class TDumpGenerator : public TBaseGenerator {
 protected:
  void GenerateCell(const TTableCell& Cell) override {
    WriteLine("");
    WriteLine((Cell.Control ? Cell.Control->Name() : "_") + " " + std::to_string(Cell.Width) + "x" +
              std::to_string(Cell.Height));
  }
  void GenerateRow(int Row) override {
    WriteLine("row " + std::to_string(Row));
    // The base method visits the row's cells and calls GenerateCell for them. Without this call
    // the row headings would be written and no cell.
    TBaseGenerator::GenerateRow(Row);
  }
};

}  // namespace

// The rectangles meet at one corner, so the 2 by 2 grid has A and B on its diagonal and empty
// squares elsewhere. Four cells write an empty text first, yet the output has six lines: two
// headings and four cells.
TEST(BaseGenerator, WalksRowsThenCellsInOrderAndDropsEmptyLines) {
  const CaseControls Controls({{"A", {0, 0, 50, 20}}, {"B", {50, 20, 100, 40}}});
  TDumpGenerator Generator;
  Generator.BuildTable(Controls.List(), 100, 0);
  TStringList Output;
  Generator.Generate(Output);
  EXPECT_EQ(Output.Lines(), (TLines{"row 0", "A 50x20", "_ 50x20", "row 1", "_ 50x20", "B 50x20"}));
}

// Covers a generator that has never run and so has no output; the output failure test above covers
// one whose run has ended.
TEST(BaseGenerator, WriteLineOutsideGenerateIsRefused) {
  TDumpGenerator Generator;
  EXPECT_THROW(Generator.WriteLine("x"), EInvalidOperation);
}

// --- AppendToLastLine -------------------------------------------------------------------------

namespace {

struct AppendCase {
  const char* Label;
  TLines Before;
  std::string Text;
  TLines After;
};
void PrintTo(const AppendCase& C, std::ostream* Out) { *Out << C.Label; }

}  // namespace

class AppendToLastLineCases : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendToLastLineCases, JoinsTheTextToTheLastLine) {
  const AppendCase& C = GetParam();
  TStringList Lines;
  for (const std::string& Line : C.Before) Lines.Add(Line);
  AppendToLastLine(Lines, C.Text);
  EXPECT_EQ(Lines.Lines(), C.After);
}

// An empty list gains the text as its first line. A last line that is empty is filled and not
// followed by a new one, so the number of lines stays at two.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendToLastLineCases,
    testing::Values(AppendCase{"EmptyList", {}, "</td>", {"</td>"}},
                    AppendCase{"LastOfTwo", {"a", "b"}, "</td>", {"a", "b</td>"}},
                    AppendCase{"EmptyLastLine", {"a", ""}, "</td>", {"a", "</td>"}}),
    CaseNames(&AppendCase::Label));
