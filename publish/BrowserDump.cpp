#include "publish/BrowserDump.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "html/HtmlText.h"
#include "platform/SysUtils.h"

// --- 1. Boxes and cells -----------------------------------------------------------------------

bool NearlyEqual(double A, double B) { return std::fabs(A - B) < LayoutTolerance; }

std::string PixelText(double Value) {
  if (NearlyEqual(Value, std::round(Value)))
    return std::to_string(static_cast<long long>(std::round(Value)));
  char Text[32];
  std::snprintf(Text, sizeof Text, "%.2f", Value);
  std::string Result(Text);
  while (Result.back() == '0') Result.pop_back();
  return Result;
}

std::string BoxText(const TBox& Box) {
  return "(" + PixelText(Box.X) + ", " + PixelText(Box.Y) + ", " + PixelText(Box.Width) + " x " +
         PixelText(Box.Height) + ")";
}

bool SameBox(const TBox& A, const TBox& B) {
  return NearlyEqual(A.X, B.X) && NearlyEqual(A.Y, B.Y) && NearlyEqual(A.Width, B.Width) &&
         NearlyEqual(A.Height, B.Height);
}

const TRenderedCell* TRenderedLayout::Find(std::string_view Path) const {
  for (const TRenderedCell& Cell : Cells)
    if (Cell.Path == Path) return &Cell;
  return nullptr;
}

TBox TExperiment::BoxOf(const TRenderedCell& Cell) const {
  for (const TRenderedCell& Moved : Changed)
    if (Moved.Path == Cell.Path) return Moved.Box;
  return Cell.Box;
}

bool TRenderedLayout::Squeezed() const {
  return PageTable && PageTable->NaturalWidth - PageTable->Box.Width >= LayoutTolerance;
}

// --- 2. Reading the layout --------------------------------------------------------------------

namespace {

// Where a tag named Name starts ("<head" followed by ">" or a blank), ignoring case; npos when
// there is none. Last picks the last one.
size_t FindTag(std::string_view Lower, std::string_view Name, bool Last) {
  size_t At = Last ? Lower.rfind(Name) : Lower.find(Name);
  while (At != std::string_view::npos) {
    const size_t After = At + Name.size();
    if (After >= Lower.size() || Lower[After] == '>' ||
        std::isspace(static_cast<unsigned char>(Lower[After])))
      return At;
    if (Last && At == 0) break;
    At = Last ? Lower.rfind(Name, At - 1) : Lower.find(Name, After);
  }
  return std::string_view::npos;
}

}  // namespace

std::string PageWithBase(std::string_view Page, std::string_view BaseUrl) {
  const std::string Lower = LowerCase(Page);
  std::string Result(Page);
  // A page that names its own base keeps it: the first base element is the one that counts.
  if (FindTag(Lower, "<base", false) != std::string::npos) return Result;
  const std::string Base = "<base href=\"" + std::string(BaseUrl) + "\">";
  const size_t Head = FindTag(Lower, "<head", false);
  const size_t HeadEnd = Head == std::string::npos ? std::string::npos : Lower.find('>', Head);
  // Without a head the parser makes one for a base element at the very start.
  Result.insert(HeadEnd == std::string::npos ? 0 : HeadEnd + 1, Base);
  return Result;
}

std::string FileUrl(std::string_view AbsolutePath) {
  return "file://" + PercentEncoded(AbsolutePath, [](unsigned char Byte) {
           return std::isalnum(Byte) || Byte == '/' || Byte == '-' || Byte == '.' || Byte == '_' ||
                  Byte == '~';
         });
}

namespace {

std::vector<std::string_view> Fields(std::string_view Line) {
  std::vector<std::string_view> List;
  size_t Start = 0;
  while (Start < Line.size()) {
    const size_t End = std::min(Line.find(' ', Start), Line.size());
    if (End > Start) List.push_back(Line.substr(Start, End - Start));
    Start = End + 1;
  }
  return List;
}

[[noreturn]] void RaiseBadLine(std::string_view Line) {
  throw Exception("The browser's layout has a line that does not read: \"" + std::string(Line) +
                  "\"");
}

double Number(std::string_view Field, std::string_view Line) {
  double Value = 0;
  const auto [End, Error] = std::from_chars(Field.data(), Field.data() + Field.size(), Value);
  // "inf" and "nan" read as numbers, but no box measures them.
  if (Error != std::errc() || End != Field.data() + Field.size() || !std::isfinite(Value))
    RaiseBadLine(Line);
  return Value;
}

// Text with its "%XX" escapes decoded; a "%" that starts none stays as it is.
std::string PercentDecoded(std::string_view Text) {
  std::string Result;
  for (size_t I = 0; I < Text.size(); ++I) {
    unsigned Byte = 0;
    if (Text[I] == '%' && I + 2 < Text.size() &&
        std::from_chars(Text.data() + I + 1, Text.data() + I + 3, Byte, 16).ptr ==
            Text.data() + I + 3) {
      Result += static_cast<char>(Byte);
      I += 2;
    } else {
      Result += Text[I];
    }
  }
  return Result;
}

}  // namespace

TRenderedLayout ParseLayoutDump(std::string_view Dump) {
  // The driver's whole output, from its first line to its last: anything else is a run that was
  // cut short or a program that is no driver.
  constexpr std::string_view Open = "layout\n", Close = "end\n";
  if (!Dump.starts_with(Open) || !Dump.substr(Open.size() - 1).ends_with("\n" + std::string(Close)))
    throw Exception(
        "The browser driver's output holds no whole cell layout: the page was not measured");
  const std::string_view Text = Dump.substr(Open.size(), Dump.size() - Open.size() - Close.size());
  TRenderedLayout Layout;
  size_t LineStart = 0;
  while (LineStart < Text.size()) {
    const size_t LineEnd = std::min(Text.find('\n', LineStart), Text.size());
    const std::string_view Line = Text.substr(LineStart, LineEnd - LineStart);
    LineStart = LineEnd + 1;
    // A picture the browser could not load: its src, URI-encoded, so one field (empty for an
    // empty src).
    constexpr std::string_view MissingPicture = "missing-picture ";
    if (Line.starts_with(MissingPicture)) {
      Layout.MissingPictures.push_back(PercentDecoded(Line.substr(MissingPicture.size())));
      continue;
    }
    const std::vector<std::string_view> F = Fields(Line);
    if (F.empty()) continue;
    if (F[0] == "viewport" && F.size() == 2) {
      Layout.ViewportWidth = Number(F[1], Line);
    } else if (F[0] == "margin" && F.size() == 3) {
      Layout.BodyMarginLeft = Number(F[1], Line);
      Layout.BodyMarginTop = Number(F[2], Line);
    } else if (F[0] == "page" && F.size() == 6) {
      Layout.PageTable = TRenderedTable{
          {Number(F[1], Line), Number(F[2], Line), Number(F[3], Line), Number(F[4], Line)},
          Number(F[5], Line)};
    } else if (F[0] == "experiments" && F.size() == 1) {
      Layout.Experimented = true;
    } else if (F[0] == "experiment" && F.size() == 2 && Layout.Experimented) {
      Layout.Experiments.push_back({std::string(F[1]), {}});
    } else if (F[0] == "td" && F.size() == 8) {
      (Layout.Experiments.empty() ? Layout.Cells : Layout.Experiments.back().Changed)
          .push_back(
              {std::string(F[1]),
               {Number(F[2], Line), Number(F[3], Line), Number(F[4], Line), Number(F[5], Line)},
               Number(F[6], Line),
               Number(F[7], Line)});
    } else {
      RaiseBadLine(Line);
    }
  }
  return Layout;
}
