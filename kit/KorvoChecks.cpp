#include "kit/KorvoChecks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "html/HtmlShownText.h"
#include "kit/ComponentRef.h"
#include "kit/KorvoBrowserFont.h"
#include "kit/KorvoCellCount.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoExtCtrls.h"
#include "kit/OverlapSearch.h"
#include "kit/PublishedTable.h"
#include "platform/Picture.h"
#include "platform/TextMeasure.h"
#include "platform/WordWrap.h"

// --- TDesignFinding ---------------------------------------------------------------------------

std::string DesignCauseText(TDesignCause Cause) {
  switch (Cause) {
    case dcOverlap:
      return "overlap";
    case dcNegativePosition:
      return "negative position";
    case dcPastContainer:
      return "past its container";
    case dcContentTooWide:
      return "content too wide";
    case dcContentTooTall:
      return "content too tall";
    case dcRowWithoutHeight:
      return "row without height";
    case dcBeyondRange:
      return "beyond the coordinate range";
    case dcNoSize:
      return "no size";
    case dcEmptyCopies:
      return "copies without size";
    case dcNotHeld:
      return "not held by a container";
    case dcUnmeasured:
      return "content not measured";
    case dcManyCells:
      return "many cells";
  }
  return "unknown";
}

// --- CheckDesign ------------------------------------------------------------------------------

namespace {

std::string Px(int Value) { return std::to_string(Value); }

std::string PointText(int X, int Y) { return "(" + Px(X) + ", " + Px(Y) + ")"; }

std::string SizeText(int Width, int Height) { return Px(Width) + " x " + Px(Height) + " px"; }

// An unnamed working part of a composite control (a border cell) is named after the composite,
// which is what the designer sees and sets.
std::string NameOf(const TControl* Control) {
  if (Control == nullptr) return "(none)";
  const auto* Composite = dynamic_cast<const TKorvoCustomControl*>(Control->Owner());
  if (Control->Name().empty() && Composite != nullptr)
    return ComponentDisplayName(*Control) + " of " + ComponentDisplayName(*Composite);
  return ComponentDisplayName(*Control);
}

TRect Intersection(const TRect& A, const TRect& B) {
  return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
}

std::string JoinNames(const std::vector<const TControl*>& Controls) {
  std::string Text;
  for (size_t I = 0; I < Controls.size(); ++I) {
    if (I > 0) Text += I + 1 == Controls.size() ? " and " : ", ";
    Text += NameOf(Controls[I]);
  }
  return Text;
}

// --- Content ---

// Content that needs more room than its control: too wide or too tall, and by how much, and in
// which browser engines.
struct TOverflow {
  TDesignCause Cause;
  int Amount = 0;  // pixels
  std::string Message;
  TBrowserEngines Engines = AllBrowserEngines;
};

// The words of a line of text, blanks in a row taken as one: a browser collapses them.
std::vector<std::string_view> Words(std::string_view Text) {
  std::vector<std::string_view> List = SplitAtBlanks(Text);
  std::erase_if(List, [](std::string_view Word) { return Word.empty(); });
  return List;
}

// A font to measure text in, the height of its lines, and how messages name it.
struct TTextFace {
  std::function<int(std::string_view)> Width;
  int LineHeight = 0;
  std::string Name;
};

// The control's display font, with the window's lines: what the label is fitted to.
TTextFace DisplayFace(const TFont& Font) {
  return {[&Font](std::string_view Text) { return TextWidth(Font, Text); }, TextLineHeight(Font),
          Font.Name() + " " + Px(Font.Size()) + " pt"};
}

// The font Engine draws the control's HTML text in, with that engine's lines. A finding that
// holds in every engine speaks of "a browser"; one that holds in a single engine names it.
TTextFace BrowserFace(const TKorvoHtmlFont& HtmlFont, TBrowserEngine Engine, bool NameEngine) {
  const TBrowserTextFont Browser = BrowserFont(HtmlFont, Engine);
  const std::string Who = NameEngine ? BrowserEngineName(Engine) : "a browser";
  // Firefox's families are fontconfig's choices ("serif"): the message names the face.
  const std::string Family =
      Engine == beFirefox ? MeasuredFamily(Browser.Font) : Browser.Font.Family;
  std::string Name = Family + " " + Px(Browser.Font.Pixels) + " px (";
  Name += Browser.Missing.empty()
              ? "as " + Who + " draws it)"
              : Who + "'s" + " font for \"" + Browser.Missing + "\", which is not installed)";
  return {[Font = Browser.Font](std::string_view Text) { return TextWidth(Font, Text); },
          BrowserLineHeight(Browser.Font, Engine), std::move(Name)};
}

// How messages name what is measured: "KorvoLabel1's caption" and "the label".
struct TContentNames {
  std::string Content;
  std::string Holder;
};

// Shown lines of text in Face against the control's size. A browser wraps them at the cell's
// width, so only a word that cannot wrap, or more lines than the control is high, push the cell.
std::optional<TOverflow> TextOverflow(const TTextFace& Face, const std::vector<std::string>& Lines,
                                      const TControl& Control, const TContentNames& Names) {
  if (Lines.empty()) return std::nullopt;
  int Widest = 0, LineCount = 0;
  std::string_view WidestWord;
  for (const std::string& Line : Lines) {
    const std::vector<std::string_view> WordList = Words(Line);
    for (const std::string_view Word : WordList) {
      const int Wide = Face.Width(Word);
      if (Wide > Widest) Widest = Wide, WidestWord = Word;
    }
    LineCount += static_cast<int>(WrapWords(WordList, Control.Width(), Face.Width).size());
  }
  if (Widest > Control.Width())
    return TOverflow{dcContentTooWide, ClampedDifference(Widest, Control.Width()),
                     Names.Content + " is " + Px(ClampedDifference(Widest, Control.Width())) +
                         " px wider than " + Names.Holder + ": \"" + std::string(WidestWord) +
                         "\" is " + Px(Widest) + " px in " + Face.Name + " and cannot wrap, " +
                         Names.Holder + " is " + Px(Control.Width()) + " px wide"};
  const int Tall = ClampToInt(int64_t{LineCount} * Face.LineHeight);
  if (Tall <= Control.Height()) return std::nullopt;
  return TOverflow{dcContentTooTall, ClampedDifference(Tall, Control.Height()),
                   Names.Content + " is " + Px(ClampedDifference(Tall, Control.Height())) +
                       " px taller than " + Names.Holder + ": " +
                       (LineCount == 1 ? std::string("its one line is ")
                                       : "it wraps into " + Px(LineCount) + " lines of ") +
                       Px(Face.LineHeight) + " px in " + Face.Name + ", " + Names.Holder + " is " +
                       Px(Control.Height()) + " px high"};
}

// The finding of Cause among Found, if there is one.
std::optional<TOverflow> OfCause(const std::optional<TOverflow>& Found, TDesignCause Cause) {
  if (Found && Found->Cause == Cause) return Found;
  return std::nullopt;
}

// The display font of HtmlFont as a page that carries its fonts gives it to every engine: the
// face and size the kit measures, with the lines of the engine that sets them tallest.
TTextFace CarriedFace(const TKorvoHtmlFont& HtmlFont) {
  auto Font = std::make_shared<TFont>();
  HtmlFont.ApplyToFont(*Font);
  TTextFace Face = DisplayFace(*Font);
  Face.Width = [Font](std::string_view Text) { return TextWidth(*Font, Text); };
  Face.Name += " (carried with the page)";
  return Face;
}

// A finding of the display face where every browser draws the text in a face of its own, in
// which it fits: the window shows it, the page does not, and the message says so.
TOverflow DisplayOnly(TOverflow Overflow) {
  Overflow.Message +=
      " (in the window's display font only: browsers draw it at their own size or "
      "in their own face, where it fits)";
  Overflow.Engines = {};
  return Overflow;
}

// Text that the page shows in HtmlFont, measured as each browser engine draws it, and in the
// display face when the window fits the control to it. Of each cause one finding: in every
// engine where it holds, today's words, the larger of the display face's and Chromium's; in one
// engine only, that engine's measure, naming it; in the display face only, saying so. A page that
// carries its fonts is drawn in the display face by every engine: one measure holds for all.
std::vector<TOverflow> TextOverflows(const std::optional<TTextFace>& Display,
                                     const TKorvoHtmlFont& HtmlFont,
                                     const std::vector<std::string>& Lines, const TControl& Control,
                                     const TContentNames& Names, bool CarriedFonts) {
  if (CarriedFonts) {
    std::optional<TOverflow> Found = TextOverflow(CarriedFace(HtmlFont), Lines, Control, Names);
    return Found ? std::vector<TOverflow>{std::move(*Found)} : std::vector<TOverflow>{};
  }
  const std::optional<TOverflow> InDisplay =
      Display ? TextOverflow(*Display, Lines, Control, Names) : std::nullopt;
  std::array<std::optional<TOverflow>, 2> InEngine;
  for (const TBrowserEngine Engine : {beChromium, beFirefox})
    InEngine[Engine] = TextOverflow(BrowserFace(HtmlFont, Engine, false), Lines, Control, Names);

  std::vector<TOverflow> List;
  // The display face's finding first, as the window shows it.
  std::array<TDesignCause, 2> Causes{dcContentTooWide, dcContentTooTall};
  if (InDisplay && InDisplay->Cause == dcContentTooTall) std::swap(Causes[0], Causes[1]);
  for (const TDesignCause Cause : Causes) {
    const std::optional<TOverflow> Shown = OfCause(InDisplay, Cause);
    TBrowserEngines Engines;
    for (const TBrowserEngine Engine : {beChromium, beFirefox})
      if (OfCause(InEngine[Engine], Cause)) Engines.Include(Engine);
    if (Engines.Empty()) {
      if (Shown) List.push_back(DisplayOnly(*Shown));
      continue;
    }
    if (Engines == AllBrowserEngines) {
      const std::optional<TOverflow> Chromium = OfCause(InEngine[beChromium], Cause);
      TOverflow Larger = Shown && (!Chromium || Shown->Amount >= Chromium->Amount) ? *Shown
                         : Chromium                                                ? *Chromium
                                    : *OfCause(InEngine[beFirefox], Cause);
      List.push_back(std::move(Larger));
      continue;
    }
    const TBrowserEngine Engine = Engines.Contains(beChromium) ? beChromium : beFirefox;
    std::optional<TOverflow> Named =
        OfCause(TextOverflow(BrowserFace(HtmlFont, Engine, true), Lines, Control, Names), Cause);
    Named->Engines = Engines;
    List.push_back(std::move(*Named));
  }
  return List;
}

// A label's caption in its display font and in the browsers': the window fits the label to the
// first, a browser without the display font's face draws the others, and the page moves when
// any does not fit.
// Markup that sizes the text beyond its lines: the checks cannot say whether it fits, and say
// that instead of a measure that would be wrong.
std::optional<TOverflow> SizingMarkup(const std::string& Markup, const TContentNames& Names) {
  const std::optional<std::string> Tag = HtmlSizingTag(Markup);
  if (!Tag) return std::nullopt;
  return TOverflow{dcUnmeasured, 0,
                   Names.Content + " holds " + *Tag +
                       ">, which sizes its text beyond its lines: the checks cannot tell whether "
                       "it fits " +
                       Names.Holder + "; verify the page in a browser (korvo-publish --verify)"};
}

std::vector<TOverflow> LabelOverflow(const TKorvoLabel& Label, bool CarriedFonts) {
  const TContentNames Names{ComponentDisplayName(Label) + "'s caption", "the label"};
  if (std::optional<TOverflow> Sized = SizingMarkup(Label.Caption(), Names)) return {*Sized};
  return TextOverflows(DisplayFace(*Label.Font()), *Label.HtmlFont(),
                       HtmlShownLines(Label.Caption()), Label, Names, CarriedFonts);
}

// The free HTML of a generic control (and a caption a plain cell may have): its shown text in
// the font of the control's font tag.
std::vector<TOverflow> HtmlOverflow(const TKorvoCustomControl& Control, bool CarriedFonts) {
  if (Control.HtmlFont() == nullptr) return {};
  const TContentNames Names{ComponentDisplayName(Control) + "'s HTML", "the control"};
  if (std::optional<TOverflow> Sized = SizingMarkup(Control.Caption(), Names)) return {*Sized};
  return TextOverflows(std::nullopt, *Control.HtmlFont(), HtmlShownLines(Control.Caption()),
                       Control, Names, CarriedFonts);
}

// A picture that has been loaded and has pixels to show.
bool ShowsPicture(const TKorvoImage& Image) {
  const TPicture* Picture = Image.Picture();
  return Picture != nullptr && Picture->Graphic() != nullptr && !Picture->Graphic()->Empty();
}

// One direction of an image: the picture as the page draws it, with the border the img element
// adds on both sides (a browser reads a negative border as none), against the control's size.
std::optional<TOverflow> ImageSide(const TKorvoImage& Image, bool Across) {
  const int Control = Across ? Image.Width() : Image.Height();
  const int Picture =
      Image.Stretch() ? Control : (Across ? Image.Picture()->Width() : Image.Picture()->Height());
  const int Border = std::max(Image.Border(), 0);
  const int Drawn = ClampToInt(int64_t{Picture} + 2 * int64_t{Border});
  if (Drawn <= Control) return std::nullopt;
  const int Amount = ClampedDifference(Drawn, Control);
  std::string Message = ComponentDisplayName(Image) + "'s picture is " + Px(Amount) + " px " +
                        (Across ? "wider" : "taller") + " than the image control (" + Px(Picture) +
                        " px";
  if (Border > 0) Message += " and a border of " + Px(Border) + " px on each side";
  Message +=
      ", the control is " + Px(Control) + " px " + (Across ? "wide" : "high") + "; " +
      (Image.Stretch() ? "Stretch draws the picture at the control's size)" : "Stretch is off)");
  return TOverflow{Across ? dcContentTooWide : dcContentTooTall, Amount, std::move(Message)};
}

// An image written without the control's size shows at the picture's natural size; any image
// is as large as that and its border.
std::vector<TOverflow> ImageOverflow(const TKorvoImage& Image) {
  if (!Image.Stretch() && !ShowsPicture(Image)) return {};
  std::vector<TOverflow> List;
  for (const bool Across : {true, false})
    if (std::optional<TOverflow> Side = ImageSide(Image, Across)) List.push_back(std::move(*Side));
  return List;
}

std::vector<TOverflow> ContentOverflow(const TControl* Control,
                                       const TDesignCheckOptions& Options) {
  const auto* Kit = dynamic_cast<const TKorvoCustomControl*>(Control);
  // A handler's lines replace the content; a container's table has checks of its own.
  if (Kit == nullptr || Kit->OnGetHtml().Assigned() ||
      dynamic_cast<const TKorvoCustomContainer*>(Kit) != nullptr)
    return {};
  if (const auto* Image = dynamic_cast<const TKorvoImage*>(Kit)) return ImageOverflow(*Image);
  // Text that a handler makes while the page is published is not known before.
  if (Kit->OnGenerateContent().Assigned()) return {};
  if (const auto* Label = dynamic_cast<const TKorvoLabel*>(Kit))
    return LabelOverflow(*Label, Options.CarriedFonts);
  return HtmlOverflow(*Kit, Options.CarriedFonts);
}

// --- Overlaps ---

// What a piece of a control split by an overlap writes: its content, by name, and the narrowest
// width that holds it (a word that cannot wrap, a picture, a nested table).
struct TOverlapContent {
  std::string Noun;  // "caption", "HTML", "picture", "table"; empty for a control without content
  int Width = 0;
};

TOverlapContent OverlapContent(const TControl& Control, const TDesignCheckOptions& Options) {
  const auto* Kit = dynamic_cast<const TKorvoCustomControl*>(&Control);
  if (Kit == nullptr || Kit->OnGetHtml().Assigned()) return {};
  if (dynamic_cast<const TKorvoCustomContainer*>(Kit) != nullptr) return {"table", Kit->Width()};
  if (const auto* Image = dynamic_cast<const TKorvoImage*>(Kit)) {
    if (!Image->Stretch() && !ShowsPicture(*Image)) return {"picture", 0};
    const int Picture = Image->Stretch() ? Image->Width() : Image->Picture()->Width();
    return {"picture", ClampToInt(int64_t{Picture} + 2 * int64_t{std::max(Image->Border(), 0)})};
  }
  if (Kit->HtmlFont() == nullptr || Kit->Caption().empty()) return {};
  const bool IsLabel = dynamic_cast<const TKorvoLabel*>(Kit) != nullptr;
  const TTextFace Face = Options.CarriedFonts ? CarriedFace(*Kit->HtmlFont())
                                              : BrowserFace(*Kit->HtmlFont(), beChromium, false);
  int Widest = 0;
  for (const std::string& Line : HtmlShownLines(Kit->Caption()))
    for (const std::string_view Word : Words(Line)) Widest = std::max(Widest, Face.Width(Word));
  return {IsLabel ? "caption" : "HTML", Widest};
}

// --- Row heights ---

bool EveryRowHeld(const TPublishedTable& Table);

// Whether a cell makes its row as high as the design: an empty cell and a cell with
// FixedMinimumSize write the height; a sized picture and a nested table whose rows are all held
// fill it with content of that height. A label's text is lower than its line, so it does not.
bool HoldsHeight(const TTableCell& Cell) {
  if (Cell.Control == nullptr) return true;
  const auto* Kit = dynamic_cast<const TKorvoCustomControl*>(Cell.Control);
  if (Kit == nullptr) return false;
  if (Kit->CellFormat() != nullptr && Kit->CellFormat()->FixedMinimumSize()) return true;
  if (const auto* Image = dynamic_cast<const TKorvoImage*>(Kit))
    return Image->Stretch() || (Image->AutoSize() && ShowsPicture(*Image));
  if (TKorvoCustomContainer* Container = PublishedContainer(Cell.Control))
    return EveryRowHeld(TPublishedTable::Nested(*Container));
  return false;
}

// Only a cell that starts in a row and spans that row alone decides its height: a browser shares
// a taller spanning cell's height among the rows by their content, and gives a row without a
// cell of its own none at all.
bool RowHeld(const TPublishedTable& Table, int Row) {
  for (const TTableCell& Cell : Table.Table().Rows(Row))
    if (Cell.RowSpan == 1 && HoldsHeight(Cell)) return true;
  return false;
}

bool EveryRowHeld(const TPublishedTable& Table) {
  for (int Row = 0; Row < Table.Table().RowCount(); ++Row)
    if (!RowHeld(Table, Row)) return false;
  return true;
}

// --- The findings ---

// What a summary line calls one finding of a cause, and more: "… and 5 more overlaps".
struct TCauseNoun {
  const char* One;
  const char* Many;
};

TCauseNoun SummaryNoun(TDesignCause Cause) {
  switch (Cause) {
    case dcOverlap:
      return {"overlap", "overlaps"};
    case dcNegativePosition:
      return {"control at a negative position", "controls at negative positions"};
    case dcPastContainer:
      return {"control past its container", "controls past their container"};
    case dcContentTooWide:
      return {"control with content too wide", "controls with content too wide"};
    case dcContentTooTall:
      return {"control with content too tall", "controls with content too tall"};
    case dcRowWithoutHeight:
      return {"row without height", "rows without height"};
    case dcBeyondRange:
      return {"control beyond the coordinates", "controls beyond the coordinates"};
    case dcNoSize:
      return {"control without size", "controls without size"};
    case dcEmptyCopies:
      return {"repeater with copies of 0 px", "repeaters with copies of 0 px"};
    case dcNotHeld:
      return {"control that no container holds", "controls that no container holds"};
    case dcUnmeasured:
      return {"control with content not measured", "controls with content not measured"};
    case dcManyCells:
      return {"page with many cells", "pages with many cells"};
  }
  return {"finding", "findings"};
}

// 1998980 as "1,998,980".
std::string GroupedNumber(uint64_t Value) {
  std::string Digits = std::to_string(Value), Text;
  for (size_t I = 0; I < Digits.size(); ++I) {
    if (I > 0 && (Digits.size() - I) % 3 == 0) Text += ',';
    Text += Digits[I];
  }
  return Text;
}

// The findings as the checks make them: the first DesignFindingsPerCause of each cause in full,
// the others only counted, so that a form with millions of overlaps holds twenty of them.
class TFindingList {
 public:
  // How many more findings of Cause are kept in full.
  size_t Room(TDesignCause Cause) const {
    return FCounts[Cause] >= DesignFindingsPerCause
               ? 0
               : DesignFindingsPerCause - static_cast<size_t>(FCounts[Cause]);
  }
  void Add(TDesignFinding Finding) {
    const TDesignCause Cause = Finding.Cause;
    if (Room(Cause) > 0) FKept.push_back(std::move(Finding));
    ++FCounts[Cause];
  }
  // Findings of Cause that were made without their text because there was no room for them.
  void CountOmitted(TDesignCause Cause, uint64_t Number) { FCounts[Cause] += Number; }

  // The kept findings, then one line per cause that had more.
  std::vector<TDesignFinding> Finish() && {
    for (size_t Cause = 0; Cause < FCounts.size(); ++Cause) {
      if (FCounts[Cause] <= DesignFindingsPerCause) continue;
      const uint64_t Omitted = FCounts[Cause] - DesignFindingsPerCause;
      TDesignFinding Summary;
      Summary.Cause = static_cast<TDesignCause>(Cause);
      Summary.Omitted = Omitted;
      const TCauseNoun Noun = SummaryNoun(Summary.Cause);
      Summary.Message =
          "\u2026 and " + GroupedNumber(Omitted) + " more " + (Omitted == 1 ? Noun.One : Noun.Many);
      FKept.push_back(std::move(Summary));
    }
    return std::move(FKept);
  }

 private:
  std::vector<TDesignFinding> FKept;
  std::array<uint64_t, dcManyCells + 1> FCounts{};
};

// --- The checker ---

class TDesignChecker {
 public:
  TDesignChecker(TFindingList& Findings, const TDesignCheckOptions& Options)
      : FFindings(Findings), FOptions(Options) {}

  // The table's own findings, then those of its nested tables in the order their cells come.
  void CheckTable(const TPublishedTable& Table) {
    CheckPublished(Table);
    CheckPositions(Table);
    CheckOverlaps(Table);
    CheckContent(Table);
    CheckRowHeights(Table);
    for (const TPublishedTable::TPlacedCell& Placed : Table.Cells())
      if (TKorvoCustomContainer* Container = PublishedContainer(Placed.Cell.Control);
          Container != nullptr && !WritesNoCopy(*Container))
        CheckTable(TPublishedTable::Nested(*Container));
  }

  // The kit controls that the form holds outside any control: read into a component that is
  // not a control (a generator, a header), they have no parent and are never published.
  void CheckUnparented(const TWinControl& Container) {
    const TWinControl* Form = &Container;
    while (Form->Parent() != nullptr) Form = Form->Parent();
    for (int I = 0; I < Form->ComponentCount(); ++I) {
      const auto* Control = dynamic_cast<const TKorvoCustomControl*>(Form->Components(I));
      if (Control == nullptr || Control->Parent() != nullptr) continue;
      Add(dcNotHeld, Control, nullptr, Container, Control->BoundsRect(),
          NameOf(Control) +
              " is inside no control: it was placed in a component that cannot hold controls "
              "(a generator or a header), so it is never published");
    }
  }

 private:
  void Add(TDesignCause Cause, const TControl* Control, const TControl* Other,
           const TPublishedTable& Table, const TRect& Area, std::string Message,
           TBrowserEngines Engines = AllBrowserEngines) {
    Add(Cause, Control, Other, Table.Owner(), Area, std::move(Message), Engines);
  }
  void Add(TDesignCause Cause, const TControl* Control, const TControl* Other,
           const TWinControl& Table, const TRect& Area, std::string Message,
           TBrowserEngines Engines = AllBrowserEngines) {
    FFindings.Add({Cause, Control, Other, NameOf(Control), Other ? NameOf(Other) : "", &Table, Area,
                   std::move(Message), 0, Engines});
  }

  static std::string Where(const TPublishedTable& Table) {
    return Table.IsPage() ? "" : " in " + PublishedTableName(Table);
  }

  // Entries that get no cell, or a cut one, and kit controls inside an entry that cannot hold
  // them: the generator leaves them out without a word, so the checks name them.
  void CheckPublished(const TPublishedTable& Table) {
    const TControl* PreviousBeyond = nullptr;
    for (const TCellControl& Entry : Table.Entries()) {
      const TRect& R = Entry.BoundsRect();
      // A working part of a composite control (a border cell) is the composite's business: a
      // border of width 0 is no mistake, and a composite out of range is named once, itself.
      const TControl* Composite = CompositeOf(*Entry.Control());
      if (R.AtCoordinateLimit()) {
        const TControl& Control = Composite != nullptr ? *Composite : *Entry.Control();
        if (&Control != PreviousBeyond) CheckBeyondRange(Table, Control, R);
        PreviousBeyond = &Control;
      } else if (Composite == nullptr) {
        CheckSize(Table, *Entry.Control(), R);
      }
      if (Composite == nullptr) CheckChildrenHeld(Table, *Entry.Control(), R);
    }
  }

  void CheckBeyondRange(const TPublishedTable& Table, const TControl& Control, const TRect& R) {
    Add(dcBeyondRange, &Control, nullptr, Table, R,
        NameOf(&Control) + " at " + PointText(R.Left, R.Top) + ", " +
            SizeText(Control.Width(), Control.Height()) + Where(Table) +
            ", reaches the end of the coordinates (" + Px(INT_MIN) + " to " + Px(INT_MAX) +
            "): its cell is cut there");
  }

  // A control of no width or height owns no square of the table, so it gets no cell.
  void CheckSize(const TPublishedTable& Table, const TControl& Control, const TRect& R) {
    if (!R.IsEmpty()) return;
    const std::string Name = NameOf(&Control);
    const std::string Size = SizeText(Control.Width(), Control.Height());
    const auto* Expander = dynamic_cast<const TKorvoExpander*>(&Control);
    if (Expander != nullptr && EmptyCopies(*Expander))
      Add(dcEmptyCopies, &Control, nullptr, Table, R,
          Name + "'s Count of " + Px(Expander->CopyCount()) + " is more than its " +
              (Expander->Orientation() == eoHorizontal ? "width" : "height") +
              " in pixels: each copy is 0 px, so the repeater is " + Size + Where(Table) +
              " and is not published");
    else
      Add(dcNoSize, &Control, nullptr, Table, R,
          Name + " is " + Size + Where(Table) +
              ": a control without width or height gets no cell and is not published");
  }

  // The kit control whose working part Control is, or null for a control the user placed.
  static const TControl* CompositeOf(const TControl& Control) {
    return dynamic_cast<const TKorvoCustomControl*>(Control.Owner());
  }

  // A repeater of no copies, whose handler cannot ask for one: its children never appear on the
  // page, so nothing about them is worth a word.
  static bool WritesNoCopy(const TKorvoCustomContainer& Container) {
    const auto* Expander = dynamic_cast<const TKorvoExpander*>(&Container);
    return Expander != nullptr && Expander->CopyCount() == 0 && !Expander->OnRepeat().Assigned();
  }

  // A repeater whose copies have no size in the direction they repeat in.
  static bool EmptyCopies(const TKorvoExpander& Expander) {
    const TControl& Copy = *Expander.Panel();
    const int CopySize = Expander.Orientation() == eoHorizontal ? Copy.Width() : Copy.Height();
    return Expander.CopyCount() > 1 && CopySize <= 0;
  }

  // The visible kit controls inside a published control that holds no controls (a label in a
  // label): the generator never asks them for cells.
  void CheckChildrenHeld(const TPublishedTable& Table, const TControl& Control, const TRect& R) {
    const auto* Holder = dynamic_cast<const TWinControl*>(&Control);
    if (Holder == nullptr || Holder->ControlStyle().Contains(csAcceptsControls)) return;
    for (int I = 0; I < Holder->ControlCount(); ++I) {
      const auto* Child = dynamic_cast<const TKorvoCustomControl*>(Holder->Controls(I));
      if (Child == nullptr || !Child->Visible()) continue;
      Add(dcNotHeld, Child, nullptr, Table, R,
          NameOf(Child) + " is placed inside " + NameOf(Holder) + Where(Table) + ", a " +
              Holder->ClassName() + ", which cannot hold controls: it is never published");
    }
  }

  void CheckPositions(const TPublishedTable& Table) {
    for (const TCellControl& Entry : Table.Entries()) {
      const TRect& R = Entry.BoundsRect();
      const std::string Name = NameOf(Entry.Control());
      if (R.Left < 0 || R.Top < 0)
        Add(dcNegativePosition, Entry.Control(), nullptr, Table, R,
            Name + " starts at " + PointText(R.Left, R.Top) + Where(Table) +
                ", left of or above the table's origin, where no cell can start");
      // The page grows downwards as far as its controls reach, but it is as wide as the design
      // says: a control past its right edge makes the page wider (and moves a centred page). A
      // nested table would widen its container's cell and push the neighbours.
      if (Table.IsPage()) {
        const int PastEdge = ClampedDifference(R.Right, Table.Width());
        // A rectangle cut at the coordinates' end has a finding of its own.
        if (PastEdge > 0 && !R.AtCoordinateLimit())
          Add(dcPastContainer, Entry.Control(), nullptr, Table, R,
              Name + " reaches " + Px(PastEdge) + " px past the page's right edge: the page is " +
                  Px(Table.Width()) + " px wide, its table grows to " + Px(R.Right) + " px");
        continue;
      }
      const int PastRight = ClampedDifference(R.Right, Table.Width());
      const int PastBottom = ClampedDifference(R.Bottom, Table.Height());
      if (PastRight > 0 || PastBottom > 0)
        Add(dcPastContainer, Entry.Control(), nullptr, Table, R,
            Name + " reaches " + SizeText(std::max(PastRight, 0), std::max(PastBottom, 0)) +
                " past " + PublishedTableName(Table) + " (" +
                SizeText(Table.Width(), Table.Height()) + ")");
    }
  }

  // The cell table gives a shared square to the later entry, so the earlier control loses
  // squares (or its cell, when it is covered whole).
  // Only the pairs that are reported in full are put into words; the others are counted.
  void CheckOverlaps(const TPublishedTable& Table) {
    const TCellControlList& Entries = Table.Entries();
    std::vector<TRect> Rects;
    Rects.reserve(Entries.size());
    for (const TCellControl& Entry : Entries) Rects.push_back(Entry.BoundsRect());
    const TOverlapSearch Overlaps = FindOverlaps(Rects, FFindings.Room(dcOverlap));
    // The cells each control got, gathered once for the pairs that are put into words.
    std::unordered_map<const TControl*, std::vector<TRect>> Pieces;
    if (!Overlaps.First.empty())
      for (const TPublishedTable::TPlacedCell& Placed : Table.Cells())
        if (Placed.Cell.Control != nullptr) Pieces[Placed.Cell.Control].push_back(Placed.Rect);
    for (const TOverlapPair& Pair : Overlaps.First) {
      const TCellControl& Later = Entries[Pair.Later];
      const TCellControl& Earlier = Entries[Pair.Earlier];
      const TRect Shared = Intersection(Later.BoundsRect(), Earlier.BoundsRect());
      const auto Found = Pieces.find(Earlier.Control());
      Add(dcOverlap, Later.Control(), Earlier.Control(), Table, Shared,
          NameOf(Later.Control()) + " overlaps " + NameOf(Earlier.Control()) + " by " +
              SizeText(Shared.Width(), Shared.Height()) + " at " +
              PointText(Shared.Left, Shared.Top) + Where(Table) + ": " +
              OverlapEffect(*Earlier.Control(),
                            Found == Pieces.end() ? std::vector<TRect>{} : Found->second));
    }
    FFindings.CountOmitted(dcOverlap, Overlaps.Count - Overlaps.First.size());
  }

  // What the page does with the earlier control of an overlap: it has no cell left, or the
  // squares it kept as one cell or as several pieces, each of which writes its whole content and
  // widens its columns to hold it.
  std::string OverlapEffect(const TControl& Earlier, const std::vector<TRect>& Pieces) const {
    const std::string Name = NameOf(&Earlier);
    if (Pieces.empty()) return Name + " is wholly covered and is not on the page";
    const TOverlapContent Content = OverlapContent(Earlier, FOptions);
    std::string Effect;
    if (Pieces.size() == 1 && Pieces[0].Width() >= Earlier.Width() &&
        Pieces[0].Height() >= Earlier.Height()) {
      Effect = Name +
               " keeps a cell of its whole size, so two cells claim the shared squares "
               "and the browser moves one of them";
    } else if (Pieces.size() == 1) {
      Effect = Name + " keeps a cell of " + SizeText(Pieces[0].Width(), Pieces[0].Height());
    } else {
      Effect = Name + " is split into " + Px(static_cast<int>(Pieces.size())) + " cells";
      if (!Content.Noun.empty())
        Effect += ", its " + Content.Noun + " is written " + Px(static_cast<int>(Pieces.size())) +
                  " times";
    }
    // Pieces side by side widen their own columns; pieces above each other share them.
    std::map<std::pair<int, int>, int> Widening;
    for (const TRect& Piece : Pieces) {
      int& Columns = Widening[{Piece.Left, Piece.Right}];
      Columns = std::max(Columns, ClampedDifference(Content.Width, Piece.Width()));
    }
    int64_t Grows = 0;
    for (const auto& [Columns, Wider] : Widening) Grows += Wider;
    if (Grows > 0)
      Effect +=
          ", the page grows up to " + GroupedNumber(static_cast<uint64_t>(Grows)) + " px wider";
    return Effect;
  }

  // Only controls that have a cell show their content. The controls with a cell are gathered
  // once: looking each entry up among all the cells would cost the square of the controls.
  void CheckContent(const TPublishedTable& Table) {
    std::unordered_set<const TControl*> WithCell;
    for (const TPublishedTable::TPlacedCell& Placed : Table.Cells())
      if (Placed.Cell.Control != nullptr) WithCell.insert(Placed.Cell.Control);
    for (const TCellControl& Entry : Table.Entries()) {
      if (!WithCell.contains(Entry.Control())) continue;
      for (TOverflow& Overflow : ContentOverflow(Entry.Control(), FOptions))
        Add(Overflow.Cause, Entry.Control(), nullptr, Table, Entry.BoundsRect(),
            std::move(Overflow.Message), Overflow.Engines);
    }
  }

  // A row whose height nothing holds: the controls that fill it alone lack a fixed height, and
  // those that reach into it span other rows too.
  void CheckRowHeights(const TPublishedTable& Table) {
    for (int Row = 0; Row < Table.Table().RowCount(); ++Row) {
      if (RowHeld(Table, Row)) continue;
      // Naming the controls walks every cell of the table, so only rows reported in full do.
      if (FFindings.Room(dcRowWithoutHeight) == 0) {
        FFindings.CountOmitted(dcRowWithoutHeight, 1);
        continue;
      }
      std::vector<const TControl*> Filling, Spanning;
      for (const TPublishedTable::TPlacedCell& Placed : Table.Cells()) {
        const TTableCell& Cell = Placed.Cell;
        if (Cell.Control == nullptr || Placed.Row > Row || Placed.Row + Cell.RowSpan <= Row)
          continue;
        (Cell.RowSpan == 1 ? Filling : Spanning).push_back(Cell.Control);
      }
      const TPublishedTable::TRowBand& Band = Table.Rows()[Row];
      const int Bottom = ClampedSum(Band.Top, Band.Height);
      std::string Message =
          "the row at y " + Px(Band.Top) + ".." + Px(Bottom) + " of " + PublishedTableName(Table);
      const auto Verb = [](const std::vector<const TControl*>& Names, const char* One,
                           const char* Many) { return Names.size() == 1 ? One : Many; };
      if (Table.Table().Rows(Row).empty()) {
        Message += " has no cell of its own: " + JoinNames(Spanning) +
                   Verb(Spanning, " reaches", " reach") +
                   " across it from above, so the browser gives it no height";
      } else {
        Message += " has no cell that holds its height: ";
        if (!Filling.empty())
          Message += JoinNames(Filling) + Verb(Filling, " fills", " fill") +
                     " it without CellFormat.FixedMinimumSize";
        if (!Filling.empty() && !Spanning.empty()) Message += " and ";
        if (!Spanning.empty())
          Message += JoinNames(Spanning) + Verb(Spanning, " spans", " span") + " other rows too";
        Message += ", so the browser shrinks the row to its content";
      }
      const std::vector<const TControl*>& Named = Filling.empty() ? Spanning : Filling;
      Add(dcRowWithoutHeight, Named.empty() ? nullptr : Named.front(), nullptr, Table,
          TRect{0, Band.Top, std::max(Table.Width(), 0), Bottom}, std::move(Message));
    }
  }

  TFindingList& FFindings;
  const TDesignCheckOptions& FOptions;
};

}  // namespace

std::vector<TDesignFinding> CheckDesign(const TWinControl& Container,
                                        const TDesignCheckOptions& Options) {
  TFindingList Findings;
  TDesignChecker Checker(Findings, Options);
  Checker.CheckTable(TPublishedTable::Page(Container));
  Checker.CheckUnparented(Container);
  if (std::optional<TDesignFinding> Many = ManyCellsFinding(Container))
    Findings.Add(std::move(*Many));
  return std::move(Findings).Finish();
}
