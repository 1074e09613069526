#include "publish/BrowserCompare.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>

#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/KorvoGenerator.h"
#include "kit/PublishedTable.h"

// --- 1. The designed layout -------------------------------------------------------------------

namespace {

// A handler that keeps asking for copies would have kept the run from ending; this bound only
// keeps a handler that answers differently the second time from hanging the verification.
constexpr int MaxCopies = 10000;

std::string StepText(int Ordinal, int Row, int Index) {
  return std::to_string(Ordinal) + "." + std::to_string(Row) + "." + std::to_string(Index);
}

class TDesignWalk {
 public:
  explicit TDesignWalk(std::vector<TDesignedCell>& Cells) : FCells(Cells) {}

  // The cells of Table placed with its top-left corner at (X, Y); Prefix is the path of the
  // cell that holds the table ("" for the page), Ordinal its number among the tables there.
  void WalkTable(const TPublishedTable& Table, double X, double Y, const std::string& Prefix,
                 int Ordinal, const std::string& TableName) {
    for (const TPublishedTable::TPlacedCell& Placed : Table.Cells()) {
      TControl* Control = Placed.Cell.Control;
      const TCellControl* Entry = Control ? Table.EntryOf(Control) : nullptr;
      const TRect Rect = Entry ? Entry->BoundsRect() : Placed.Rect;
      TBox Box = TBox::FromRect(Rect);
      Box.X += X;
      Box.Y += Y;
      const std::string Path = Prefix + StepText(Ordinal, Placed.Row, Placed.Index);
      FCells.push_back(
          {Path, Box, Control, &Table.Owner(), Rect,
           Control ? ComponentDisplayName(*Control) : "an empty cell of " + TableName});
      if (TKorvoCustomContainer* Container = PublishedContainer(Control))
        WalkContainer(*Container, Box.X, Box.Y, Path + "/");
    }
  }

 private:
  void WalkContainer(TKorvoCustomContainer& Container, double X, double Y,
                     const std::string& Prefix) {
    const std::string Name = ComponentDisplayName(Container);
    auto* Expander = dynamic_cast<TKorvoExpander*>(&Container);
    if (Expander == nullptr) {
      WalkTable(TPublishedTable::Nested(Container), X, Y, Prefix, 0, Name);
    } else if (Expander->Orientation() == eoHorizontal) {
      WalkHorizontalCopies(*Expander, X, Y, Prefix);
    } else {
      // One build for all copies, before the first question: what the handler changes shows in
      // the cells' content, not in which cells there are.
      const TPublishedTable Table = TPublishedTable::Nested(*Expander);
      double CopyY = Y;
      for (int Copy = 0; Copy < MaxCopies && Expander->DoRepeat(Copy); ++Copy) {
        WalkTable(Table, X, CopyY, Prefix, Copy, CopyName(Copy, Name));
        CopyY += Table.Height();
      }
    }
  }

  // A row of copies in a table of its own, each copy a cell holding the panel's table built
  // after the handler had its say.
  void WalkHorizontalCopies(TKorvoExpander& Expander, double X, double Y,
                            const std::string& Prefix) {
    const std::string Name = ComponentDisplayName(Expander);
    int Left = 0;
    for (int Copy = 0; Copy < MaxCopies && Expander.CanRepeat(Copy); ++Copy) {
      const TPublishedTable Table = TPublishedTable::Nested(Expander);
      const std::string Path = Prefix + StepText(0, 0, Copy);
      const TRect Rect{Left, 0, Left + Table.Width(), Table.Height()};
      FCells.push_back({Path,
                        {X + Left, Y, double(Table.Width()), double(Table.Height())},
                        nullptr,
                        &Expander,
                        Rect,
                        CopyName(Copy, Name)});
      WalkTable(Table, X + Left, Y, Path + "/", 0, CopyName(Copy, Name));
      Left += Table.Width();
    }
  }

  static std::string CopyName(int Copy, const std::string& Name) {
    return "copy " + std::to_string(Copy) + " of " + Name;
  }

  std::vector<TDesignedCell>& FCells;
};

}  // namespace

int DesignedPageWidth(TKorvoHtmlGenerator& Generator) {
  return TPublishedTable::Page(Generator.ContainerControl()).ExtentWidth();
}

TDesignForBrowser DesignForBrowser(TKorvoHtmlGenerator& Generator) {
  TDesignForBrowser Design;
  Design.PageWidth = DesignedPageWidth(Generator);
  const std::vector<TDesignedCell> Cells = DesignedLayout(Generator, 0);
  for (size_t I = 0; I < Cells.size(); ++I) {
    // A cell holding a nested table is followed by that table's cells, in document order.
    const bool HoldsTable =
        I + 1 < Cells.size() && Cells[I + 1].Path.starts_with(Cells[I].Path + "/");
    if (Cells[I].Control != nullptr && !HoldsTable)
      Design.Probes.push_back({Cells[I].Path, Cells[I].Box.Width, Cells[I].Box.Height});
  }
  return Design;
}

double DesignedPageLeft(TKorvoHtmlGenerator& Generator, const TRenderedLayout& Rendered) {
  if (!Generator.CenterPage()) return 0;
  if (Rendered.PageTable) return Rendered.PageTable->Box.X - Rendered.BodyMarginLeft;
  // A centred table sits in the middle of the body, or at its left edge when it is wider.
  return std::max(0.0, (Rendered.ViewportWidth - DesignedPageWidth(Generator)) / 2);
}

std::vector<TDesignedCell> DesignedLayout(TKorvoHtmlGenerator& Generator, double PageLeft) {
  const TPublishedTable Page = TPublishedTable::Page(Generator.ContainerControl());
  std::vector<TDesignedCell> Cells;
  TDesignWalk(Cells).WalkTable(Page, PageLeft, 0, "", 0, "the page");
  return Cells;
}

// --- 2. Comparing -----------------------------------------------------------------------------

namespace {

// A move smaller than this is not a move back towards the cell's place: a quarter of a pixel is
// more than the rounding of a browser's layout and less than anything a reader sees.
constexpr double MeasurableShift = 0.25;
// The causes of one cell that its line names; more are counted.
constexpr size_t MaxContributors = 3;

// One designed cell, what became of it, and why.
struct TCellState {
  const TDesignedCell* Designed = nullptr;
  const TRenderedCell* Rendered = nullptr;
  bool Exact = false;
  std::string OwnCause;          // its content or a design finding: it is off by itself
  std::string OwnSummary;        // the same in a few words, for the cells it pushes
  bool ContentTooLarge = false;  // the browser measured its content larger than the cell
  std::string Cause;             // what the report says
};

// Works out why the off cells are off, in document order, so that a cell's container is
// explained before the cells it holds.
class TCauseFinder {
 public:
  TCauseFinder(std::vector<TCellState>& States, const TRenderedLayout& Rendered,
               std::span<const TDesignFinding> Findings)
      : FStates(States), FRendered(Rendered), FFindings(Findings) {
    for (size_t I = 0; I < FStates.size(); ++I) FByPath[FStates[I].Designed->Path] = I;
  }

  void Run() {
    for (TCellState& State : FStates)
      if (!State.Exact) FindOwnCause(State);
    FindProvedPushers();
    for (TCellState& State : FStates)
      if (!State.Exact) State.Cause = State.OwnCause.empty() ? OtherCause(State) : State.OwnCause;
  }

 private:
  static double Dx(const TCellState& S) { return S.Rendered->Box.X - S.Designed->Box.X; }
  static double Dy(const TCellState& S) { return S.Rendered->Box.Y - S.Designed->Box.Y; }
  static double Dw(const TCellState& S) { return S.Rendered->Box.Width - S.Designed->Box.Width; }
  static double Dh(const TCellState& S) { return S.Rendered->Box.Height - S.Designed->Box.Height; }
  static bool SameSize(const TCellState& S) {
    return NearlyEqual(Dw(S), 0) && NearlyEqual(Dh(S), 0);
  }

  // What the browser measured of the cell's content, and what the design checks found: the
  // measurement names the amount, the finding the reason.
  void FindOwnCause(TCellState& State) const {
    std::string Content;
    if (State.Rendered != nullptr) {
      const TBox& Designed = State.Designed->Box;
      const double Wider = State.Rendered->ContentWidth - Designed.Width;
      const double Taller = State.Rendered->ContentHeight - Designed.Height;
      if (Wider >= LayoutTolerance && Taller >= LayoutTolerance)
        Content = "its content is " + PixelText(Wider) + " px wider and " + PixelText(Taller) +
                  " px taller than its cell";
      else if (Wider >= LayoutTolerance)
        Content = "its content is " + PixelText(Wider) + " px wider than its cell";
      else if (Taller >= LayoutTolerance)
        Content = "its content is " + PixelText(Taller) + " px taller than its cell";
    }
    const TDesignFinding* Finding = FindingFor(State);
    State.OwnCause = Content;
    State.ContentTooLarge = !Content.empty();
    if (Finding != nullptr)
      State.OwnCause +=
          (Content.empty() ? "" : "; ") + std::string("design check: ") + Finding->Message;
    State.OwnSummary = !Content.empty()     ? Content
                       : Finding != nullptr ? DesignCauseText(Finding->Cause)
                                            : std::string();
  }

  // A finding about the cell's control; else a finding about the row it lies in, when the cell
  // is off in height or place vertically (which is what a row without a height does); else a
  // control of its table placed past the table's edges, which changes the whole table's grid.
  const TDesignFinding* FindingFor(const TCellState& State) const {
    const TDesignedCell& Cell = *State.Designed;
    if (Cell.Control != nullptr)
      for (const TDesignFinding& Finding : FFindings)
        if (Finding.Cause != dcRowWithoutHeight &&
            (Finding.Control == Cell.Control || Finding.Other == Cell.Control))
          return &Finding;
    if (State.Rendered != nullptr && (!NearlyEqual(Dy(State), 0) || !NearlyEqual(Dh(State), 0)))
      for (const TDesignFinding& Finding : FFindings)
        if (Finding.Cause == dcRowWithoutHeight && Finding.Table == Cell.Table &&
            Finding.Area.Top < Cell.TableRect.Bottom && Finding.Area.Bottom > Cell.TableRect.Top)
          return &Finding;
    for (const TDesignFinding& Finding : FFindings)
      if ((Finding.Cause == dcNegativePosition || Finding.Cause == dcPastContainer) &&
          Finding.Table == Cell.Table)
        return &Finding;
    return nullptr;
  }

  std::string OtherCause(const TCellState& State) const {
    if (State.Rendered == nullptr)
      return "the page has no such cell: its tables differ from the design (was it written "
             "from this form?)";
    if (const TCellState* Container = MovingContainer(State))
      return "moves with " + Container->Designed->Name + ": " + Container->Cause;
    if (MovedByBodyMargin(State))
      return "the page body's margin of " + PixelText(FRendered.BodyMarginLeft) + " x " +
             PixelText(FRendered.BodyMarginTop) +
             " px moves the whole page (no page component sets it to 0)";
    const bool Across = !NearlyEqual(Dx(State), 0) || !NearlyEqual(Dw(State), 0);
    const bool Down = !NearlyEqual(Dy(State), 0) || !NearlyEqual(Dh(State), 0);
    // A narrowed table shrinks every column, whatever pushes what.
    if (Across && FRendered.Squeezed()) return SqueezeCause();
    if (FRendered.Experimented)
      if (std::string Proven = ProvenPush(State); !Proven.empty()) return Proven;
    const TCellState* Left = Across ? Pusher(State, true) : nullptr;
    const TCellState* Above = Down ? Pusher(State, false) : nullptr;
    if (Left != nullptr || Above != nullptr) {
      std::string Text = "pushed by " + Culprit(Left ? *Left : *Above);
      if (Left != nullptr && Above != nullptr && Left != Above)
        Text += " and by " + Culprit(*Above);
      return Text;
    }
    if (FRendered.Experimented) return MovesWithTheTable(State);
    if (const TCellState* Wider = WiderInTheSameTable(State))
      return "narrowed by " + Culprit(*Wider) +
             ": its table cannot grow, so the browser takes the room from the other columns";
    return "no cause found: it moved by " + PixelText(Dx(State)) + ", " + PixelText(Dy(State)) +
           " and its size changed by " + PixelText(Dw(State)) + " x " + PixelText(Dh(State));
  }

  std::string SqueezeCause() const {
    return "the window of " + PixelText(FRendered.ViewportWidth) +
           " px is too narrow for the page table, which needs " +
           PixelText(FRendered.PageTable->NaturalWidth) + " px: the browser narrowed its columns";
  }

  // The pushing cell's own line says the rest.
  static std::string Culprit(const TCellState& State) {
    return State.OwnSummary.empty() ? State.Designed->Name
                                    : State.Designed->Name + " (" + State.OwnSummary + ")";
  }

  // The nearest enclosing cell that is off by the same shift, when this cell kept its size.
  const TCellState* MovingContainer(const TCellState& State) const {
    if (!SameSize(State)) return nullptr;
    std::string_view Path = State.Designed->Path;
    for (size_t Slash = Path.rfind('/'); Slash != std::string_view::npos; Slash = Path.rfind('/')) {
      Path = Path.substr(0, Slash);
      const auto Found = FByPath.find(std::string(Path));
      if (Found == FByPath.end()) continue;
      const TCellState& Outer = FStates[Found->second];
      if (Outer.Exact || Outer.Rendered == nullptr) return nullptr;
      if (NearlyEqual(Dx(Outer), Dx(State)) && NearlyEqual(Dy(Outer), Dy(State))) return &Outer;
      return nullptr;
    }
    return nullptr;
  }

  bool MovedByBodyMargin(const TCellState& State) const {
    const bool HasMargin =
        !NearlyEqual(FRendered.BodyMarginLeft, 0) || !NearlyEqual(FRendered.BodyMarginTop, 0);
    return HasMargin && SameSize(State) && NearlyEqual(Dx(State), FRendered.BodyMarginLeft) &&
           NearlyEqual(Dy(State), FRendered.BodyMarginTop);
  }

  // The path of the table a cell belongs to: its container cell's path and the table's number
  // there ("0.1.1/0" for "0.1.1/0.2.0"), so that repeated copies are tables of their own.
  static std::string_view TablePath(std::string_view Path) {
    const size_t Slash = Path.rfind('/');
    const size_t Start = Slash == std::string_view::npos ? 0 : Slash + 1;
    return Path.substr(0, Path.find('.', Start));
  }

  // For a cell that got narrower: a cell of its table, off by itself, that got wider. A table
  // that its container holds to a width gives that cell's room from its other columns.
  const TCellState* WiderInTheSameTable(const TCellState& State) const {
    if (Dw(State) > -LayoutTolerance) return nullptr;
    const std::string_view Table = TablePath(State.Designed->Path);
    for (const TCellState& Other : FStates)
      if (&Other != &State && !Other.OwnCause.empty() && Other.Rendered != nullptr &&
          Dw(Other) >= LayoutTolerance && TablePath(Other.Designed->Path) == Table)
        return &Other;
    return nullptr;
  }

  // How far a box is from the designed one: the sum of its four differences.
  static double Distance(const TBox& Box, const TBox& Designed) {
    return std::fabs(Box.X - Designed.X) + std::fabs(Box.Y - Designed.Y) +
           std::fabs(Box.Width - Designed.Width) + std::fabs(Box.Height - Designed.Height);
  }

  // The experiments on other cells that bring this one measurably nearer its designed box, with
  // how far it stays from it in each, nearest first.
  std::vector<std::pair<const TExperiment*, double>> ExperimentsMovingBack(
      const TCellState& State) const {
    const TBox& Designed = State.Designed->Box;
    const double Off = Distance(State.Rendered->Box, Designed);
    std::vector<std::pair<const TExperiment*, double>> Found;
    for (const TExperiment& Experiment : FRendered.Experiments) {
      if (Experiment.Path == State.Designed->Path || !FByPath.contains(Experiment.Path)) continue;
      const double Left = Distance(Experiment.BoxOf(*State.Rendered), Designed);
      if (Left <= Off - MeasurableShift) Found.emplace_back(&Experiment, Left);
    }
    std::stable_sort(Found.begin(), Found.end(),
                     [](const auto& A, const auto& B) { return A.second < B.second; });
    return Found;
  }

  // A push proved by experiment: the cell whose content, made to fit, puts this one back; else
  // the cells whose experiments move it back part of the way, the most first, with how much
  // each; empty when no experiment moves it back.
  std::string ProvenPush(const TCellState& State) const {
    const auto Found = ExperimentsMovingBack(State);
    if (Found.empty()) return {};
    const auto PusherOf = [this](const TExperiment* E) -> const TCellState& {
      return FStates[FByPath.at(E->Path)];
    };
    if (Found.front().second < LayoutTolerance)
      return "pushed by " + Culprit(PusherOf(Found.front().first));
    const double Off = Distance(State.Rendered->Box, State.Designed->Box);
    std::string Text = "pushed in part by ";
    for (size_t I = 0; I < Found.size() && I < MaxContributors; ++I)
      Text += (I == 0 ? "" : "; and by ") + Culprit(PusherOf(Found[I].first)) +
              ": with its content made to fit, the cell is " + PixelText(Off - Found[I].second) +
              " px nearer its place";
    if (Found.size() > MaxContributors)
      Text += "; and by " + std::to_string(Found.size() - MaxContributors) + " more";
    return Text;
  }

  // A cell no experiment moves back: the first cell of its table, in document order, sharing its
  // rows or columns, that an experiment proved to push another cell.
  std::string MovesWithTheTable(const TCellState& State) const {
    const TBox& Cell = State.Designed->Box;
    const std::string_view Table = TablePath(State.Designed->Path);
    for (const TCellState& Other : FStates) {
      if (&Other == &State || !ProvedPusher(Other) || TablePath(Other.Designed->Path) != Table)
        continue;
      const TBox& Box = Other.Designed->Box;
      const bool SharesColumns = Box.X < Cell.Right() && Cell.X < Box.Right();
      const bool SharesRows = Box.Y < Cell.Bottom() && Cell.Y < Box.Bottom();
      if (SharesColumns || SharesRows)
        return "moves with the table; the proven cause in its " +
               std::string(SharesRows ? "row" : "column") + " is " + Culprit(Other);
    }
    return "moves with the table: making the content of no single cell fit puts it back";
  }

  bool ProvedPusher(const TCellState& State) const {
    return FProvedPushers.contains(State.Designed->Path);
  }

  // The cells whose content, made to fit, puts back or measurably moves back another cell.
  void FindProvedPushers() {
    for (const TExperiment& Experiment : FRendered.Experiments)
      for (const TRenderedCell& Moved : Experiment.Changed) {
        const auto Found = FByPath.find(Moved.Path);
        if (Found == FByPath.end() || Moved.Path == Experiment.Path) continue;
        const TCellState& Other = FStates[Found->second];
        if (!Other.Exact && Other.Rendered != nullptr &&
            Distance(Moved.Box, Other.Designed->Box) <=
                Distance(Other.Rendered->Box, Other.Designed->Box) - MeasurableShift) {
          FProvedPushers.insert(Experiment.Path);
          break;
        }
      }
  }

  // The nearest cell, off by itself and changed in size in the direction asked, that lies
  // before this one in that direction (to its left, or above) or shares its columns (rows). With
  // experiments, only a cell off for a design finding alone, which no experiment can undo.
  const TCellState* Pusher(const TCellState& State, bool Across) const {
    const TBox& Cell = State.Designed->Box;
    const TCellState* Best = nullptr;
    double BestGap = 0;
    for (const TCellState& Other : FStates) {
      if (&Other == &State || Other.OwnCause.empty() || Other.Rendered == nullptr) continue;
      // Content too large for its cell pushes only where its experiment proved it.
      if (FRendered.Experimented && Other.ContentTooLarge) continue;
      const TBox& Box = Other.Designed->Box;
      const bool Grew = Across ? !NearlyEqual(Dw(Other), 0) : !NearlyEqual(Dh(Other), 0);
      const bool Before =
          Across ? Box.X < Cell.Right() - LayoutTolerance : Box.Y < Cell.Bottom() - LayoutTolerance;
      if (!Grew || !Before) continue;
      const double GapX = std::max({0.0, Cell.X - Box.Right(), Box.X - Cell.Right()});
      const double GapY = std::max({0.0, Cell.Y - Box.Bottom(), Box.Y - Cell.Bottom()});
      const double Gap = GapX + GapY;
      if (Best == nullptr || Gap < BestGap) Best = &Other, BestGap = Gap;
    }
    return Best;
  }

  std::vector<TCellState>& FStates;
  const TRenderedLayout& FRendered;
  std::span<const TDesignFinding> FFindings;
  std::map<std::string, size_t> FByPath;
  std::set<std::string> FProvedPushers;
};

// A picture the browser could not load leaves its cell without it, whatever the cell's box: the
// cell is off, and that is its first cause.
void MarkMissingPictures(std::vector<TCellState>& States, const std::vector<std::string>& Missing) {
  if (Missing.empty()) return;
  for (TCellState& State : States) {
    const auto* Image = dynamic_cast<const TKorvoImage*>(State.Designed->Control);
    if (Image == nullptr) continue;
    const std::string Source = Image->ImageSource();
    if (std::find(Missing.begin(), Missing.end(), Source) == Missing.end()) continue;
    const std::string Cause = "the picture \"" + Source + "\" did not load";
    State.Cause = State.Exact || State.Cause.empty() ? Cause : Cause + "; " + State.Cause;
    State.Exact = false;
  }
}

}  // namespace

TVerifyReport CompareLayouts(std::span<const TDesignedCell> Designed,
                             const TRenderedLayout& Rendered,
                             std::span<const TDesignFinding> Findings) {
  std::map<std::string_view, const TRenderedCell*> RenderedByPath;
  for (const TRenderedCell& Cell : Rendered.Cells) RenderedByPath.emplace(Cell.Path, &Cell);
  std::vector<TCellState> States;
  States.reserve(Designed.size());
  for (const TDesignedCell& Cell : Designed) {
    const auto Found = RenderedByPath.find(Cell.Path);
    const TRenderedCell* Match = Found == RenderedByPath.end() ? nullptr : Found->second;
    TCellState State;
    State.Designed = &Cell;
    State.Rendered = Match;
    State.Exact = Match != nullptr && SameBox(Match->Box, Cell.Box);
    States.push_back(std::move(State));
  }
  TCauseFinder(States, Rendered, Findings).Run();
  MarkMissingPictures(States, Rendered.MissingPictures);

  TVerifyReport Report;
  for (const TCellState& State : States) {
    TCellVerdict Verdict{State.Designed, std::nullopt, State.Exact, State.Cause};
    if (State.Rendered != nullptr) Verdict.Actual = State.Rendered->Box;
    Report.Cells.push_back(std::move(Verdict));
    ++Report.Checked;
    ++(State.Exact ? Report.Exact : Report.Off);
  }
  return Report;
}

void WriteReport(const TVerifyReport& Report, std::ostream& Out, const std::string& Engine) {
  for (const TCellVerdict& Cell : Report.Cells) {
    if (Cell.Exact) continue;
    Out << (Engine.empty() ? "off: " : "off in " + Engine + ": ") << Cell.Designed->Name << " ["
        << Cell.Designed->Path << "]: designed " << BoxText(Cell.Designed->Box) << ", actual "
        << (Cell.Actual ? BoxText(*Cell.Actual) : std::string("none")) << ": " << Cell.Cause
        << "\n";
  }
  if (!Engine.empty()) Out << Engine << ": ";
  Out << Report.Checked << " cells checked, " << Report.Exact << " exact, " << Report.Off
      << " off\n";
}
