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

bool TRenderedLayout::Squeezed() const {
  return PageTable && PageTable->NaturalWidth - PageTable->Box.Width >= LayoutTolerance;
}

// --- 2. Reading the layout --------------------------------------------------------------------

namespace {

// The element the script writes into; the script below names it too.
constexpr std::string_view LayoutElementId = "korvo-layout";

// Runs on load, when pictures have their sizes. Tables are numbered within the cell (or the
// body) that holds them, rows and cells by the browser's own indexes, which count exactly the
// tr and td elements the generator wrote. A td's content extent is the union of the boxes of
// what it holds; an empty inline (a font tag around nothing) has no width and counts as nothing.
// The page table's natural width is its width as max-content, measured last and undone at once.
constexpr std::string_view LayoutScript = R"JS(<script>
window.addEventListener('load', function () {
  var order = new Map(), counts = new Map();
  function outerCell(element) {
    var parent = element.parentElement;
    return parent ? parent.closest('td') : null;
  }
  var tables = document.getElementsByTagName('table');
  for (var i = 0; i < tables.length; i++) {
    var key = outerCell(tables[i]) || document;
    var n = counts.get(key) || 0;
    counts.set(key, n + 1);
    order.set(tables[i], n);
  }
  function path(td) {
    var steps = [];
    for (var cell = td; cell; ) {
      var row = cell.parentElement, table = cell.closest('table');
      if (!table || !row || row.tagName !== 'TR') return '';
      steps.unshift(order.get(table) + '.' + row.rowIndex + '.' + cell.cellIndex);
      cell = outerCell(table);
    }
    return steps.join('/');
  }
  var body = getComputedStyle(document.body);
  var lines = ['viewport ' + document.documentElement.clientWidth,
               'margin ' + parseFloat(body.marginLeft) + ' ' + parseFloat(body.marginTop)];
  var cells = document.getElementsByTagName('td');
  for (var j = 0; j < cells.length; j++) {
    var td = cells[j], p = path(td);
    if (!p) continue;
    var box = td.getBoundingClientRect();
    var range = document.createRange();
    range.selectNodeContents(td);
    var content = range.getBoundingClientRect();
    var height = content.width > 0 ? content.height : 0;
    lines.push(['td', p, box.left + window.scrollX, box.top + window.scrollY, box.width,
                box.height, content.width, height].join(' '));
  }
  for (var k = 0; k < tables.length; k++) {
    var page = tables[k];
    if (outerCell(page)) continue;
    var frame = page.getBoundingClientRect(), width = page.style.width;
    page.style.width = 'max-content';
    var natural = page.getBoundingClientRect().width;
    page.style.width = width;
    lines.push(['page', frame.left + window.scrollX, frame.top + window.scrollY, frame.width,
                frame.height, natural].join(' '));
    break;
  }
  var out = document.createElement('pre');
  out.id = 'korvo-layout';
  out.textContent = lines.join('\n');
  document.body.appendChild(out);
});
</script>
)JS";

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

std::string InstrumentPage(std::string_view Page, std::string_view BaseUrl) {
  const std::string Lower = LowerCase(Page);
  std::string Result(Page);
  // The script first, so that the base element's insertion point stays where it was found.
  const size_t BodyEnd = FindTag(Lower, "</body", true);
  Result.insert(BodyEnd == std::string::npos ? Result.size() : BodyEnd, LayoutScript);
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

// The driver's lines after the layout: "missing-picture SRC".
std::vector<std::string> MissingPictures(std::string_view After) {
  constexpr std::string_view Key = "\nmissing-picture ";
  std::vector<std::string> Sources;
  for (size_t At = After.find(Key); At != std::string_view::npos; At = After.find(Key, At + 1)) {
    const size_t Start = At + Key.size();
    const size_t End = std::min(After.find('\n', Start), After.size());
    Sources.push_back(PercentDecoded(After.substr(Start, End - Start)));
  }
  return Sources;
}

}  // namespace

TRenderedLayout ParseLayoutDump(std::string_view Dump) {
  // The element comes last in the body; markup of the page itself cannot end up after it.
  const std::string Open = "<pre id=\"" + std::string(LayoutElementId) + "\">";
  const size_t Start = Dump.rfind(Open);
  const size_t End = Start == std::string_view::npos ? Start : Dump.find("</pre>", Start);
  if (End == std::string_view::npos)
    throw Exception(
        "The browser's output holds no cell layout: the page's layout script did "
        "not run");
  const std::string_view Text = Dump.substr(Start + Open.size(), End - Start - Open.size());
  TRenderedLayout Layout;
  Layout.MissingPictures = MissingPictures(Dump.substr(End));
  size_t LineStart = 0;
  while (LineStart < Text.size()) {
    const size_t LineEnd = std::min(Text.find('\n', LineStart), Text.size());
    const std::string_view Line = Text.substr(LineStart, LineEnd - LineStart);
    LineStart = LineEnd + 1;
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
    } else if (F[0] == "td" && F.size() == 8) {
      Layout.Cells.push_back(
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
