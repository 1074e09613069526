// The one text measurement service (see TextMeasure.h): fontconfig resolves a family to a font
// file, FreeType reads the sizes from it.
//
//  1. UTF-8        decoding; an ill-formed sequence is one U+FFFD
//  2. Fonts        fontconfig matching, the FreeType library and the faces; every answer kept
//  3. Measurement  TextWidth, TextLineHeight, ResolveFontFile, NormalLineHeight,
//                  RoundedUpLineHeight, MeasuredFamily, HasMetricCompatibleFace
//
// The caches are plain containers behind one lock: every entry point of section 3 holds it, so
// a designer may check a copy of its form on another thread while it measures on its own.
#include "platform/TextMeasure.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/SysUtils.h"

namespace {

// --- 1. UTF-8 -------------------------------------------------------------------------------

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The character that starts at Text[Pos]; Pos moves past it. An ill-formed sequence gives
// U+FFFD and consumes its maximal subpart (the lead byte and those continuation bytes that can
// still belong to it), as browsers decode: overlong forms, surrogates and values above
// U+10FFFF are ill-formed.
char32_t NextCharacter(std::string_view Text, size_t& Pos) {
  const auto Byte = [&Text](size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char Lead = Byte(Pos++);
  if (Lead < 0x80) return Lead;
  int Length = 0;
  char32_t Character = 0;
  unsigned char Low = 0x80, High = 0xBF;  // the range of the second byte
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
    Character = Lead & 0x1F;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    Character = Lead & 0x0F;
    if (Lead == 0xE0) Low = 0xA0;   // no overlong forms
    if (Lead == 0xED) High = 0x9F;  // no surrogates
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    Character = Lead & 0x07;
    if (Lead == 0xF0) Low = 0x90;   // no overlong forms
    if (Lead == 0xF4) High = 0x8F;  // nothing above U+10FFFF
  } else {
    return ReplacementCharacter;  // a continuation byte, C0, C1 or F5..FF
  }
  for (int I = 1; I < Length; ++I) {
    if (Pos >= Text.size()) return ReplacementCharacter;
    const unsigned char Next = Byte(Pos);
    if (Next < Low || Next > High) return ReplacementCharacter;  // Next starts the next one
    Character = (Character << 6) | (Next & 0x3F);
    Low = 0x80;
    High = 0xBF;
    ++Pos;
  }
  return Character;
}

// Characters that draw nothing and take no room: control characters and the default-ignorable
// format characters (soft hyphen, zero-width space and joiners, direction marks, word joiner,
// variation selectors, byte order mark).
bool IsInvisible(char32_t C) {
  return C < 0x20 || (C >= 0x7F && C <= 0x9F) || C == 0xAD || (C >= 0x200B && C <= 0x200F) ||
         (C >= 0x202A && C <= 0x202E) || (C >= 0x2060 && C <= 0x206F) ||
         (C >= 0xFE00 && C <= 0xFE0F) || C == 0xFEFF;
}

// --- 2. Fonts -------------------------------------------------------------------------------

// The family used when a font's own family cannot be resolved or opened.
constexpr const char* DefaultFamily = "DejaVu Sans";
// Point sizes are taken by magnitude and kept in this range (FreeType's limit is 65535 pixels).
constexpr int MinPoints = 1, MaxPoints = 16384;
// Faces are sized in quarter points, which hold both whole points and whole pixels exactly: a
// point is 4 of them, a pixel at 96 pixels per inch 3.
constexpr int QuartersPerPoint = 4, QuartersPerPixel = 3;

// A font's request to the cache: family, style and size in quarter points. The family is the
// font's own, so that asking costs no copy of it.
struct TFaceRequest {
  std::string_view Family;
  bool Bold = false;
  bool Italic = false;
  int Quarters = 0;

  static TFaceRequest Of(const TFont& Font) {
    const int Points =
        std::clamp(Font.Size() < 0 ? -Font.Size() : Font.Size(), MinPoints, MaxPoints);
    return {Font.Name(), Font.Style().Contains(fsBold), Font.Style().Contains(fsItalic),
            Points * QuartersPerPoint};
  }
  static TFaceRequest Of(const TPixelFont& Font) {
    const int Pixels = std::clamp(Font.Pixels, 1, MaxPoints * QuartersPerPoint / QuartersPerPixel);
    return {Font.Family, Font.Bold, Font.Italic, Pixels * QuartersPerPixel};
  }
};

// A face's vertical metrics in pixels at its size.
struct TLineMetrics {
  double Ascent = 0;
  double Descent = 0;
  double Gap = 0;
};

struct TFaceEntry;

// A character of a face: the face that has its glyph (the face itself, or a fallback face
// when the face lacks it), the glyph index and the unhinted advance in that face's font units.
struct TGlyph {
  TFaceEntry* Face = nullptr;
  FT_UInt Index = 0;
  FT_Fixed Advance = 0;
};

// Orders the fonts asked for by (family, bold, italic, size), and finds one from a key whose
// family is a string_view, so that a look-up copies no string. Spelled out, as not every
// standard library orders a tuple of string against one of string_view.
struct TFontKeyLess {
  using is_transparent = void;
  template <typename Family>
  static std::tuple<std::string_view, bool, bool, int> View(
      const std::tuple<Family, bool, bool, int>& Key) {
    return {std::get<0>(Key), std::get<1>(Key), std::get<2>(Key), std::get<3>(Key)};
  }
  template <typename Left, typename Right>
  bool operator()(const Left& A, const Right& B) const {
    return View(A) < View(B);
  }
};

// One open face at one size.
struct TFaceEntry {
  FT_Face Face = nullptr;
  std::string File;
  int FileIndex = 0;
  int Quarters = 0;  // the size in quarter points
  bool Bold = false;
  bool Italic = false;
  std::unordered_map<char32_t, TGlyph> Glyphs;
  TLineMetrics LineMetrics;  // read when the face is opened
};

// From the OS/2 table when the face asks for its typographic metrics, else from the horizontal
// header.
TLineMetrics ReadLineMetrics(const TFaceEntry& Entry) {
  const FT_Face Face = Entry.Face;
  // Bit 7 of fsSelection: the face wants its typographic metrics used.
  constexpr FT_UShort UseTypoMetrics = 1 << 7;
  double Ascent = Face->ascender, Descent = -Face->descender;
  double Gap = Face->height - Face->ascender + Face->descender;
  const auto* Os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(Face, FT_SFNT_OS2));
  if (Os2 != nullptr && Os2->version != 0xFFFF && (Os2->fsSelection & UseTypoMetrics) != 0) {
    Ascent = Os2->sTypoAscender;
    Descent = -Os2->sTypoDescender;
    Gap = Os2->sTypoLineGap;
  }
  const double Scale = double(Entry.Quarters) / QuartersPerPixel / Face->units_per_EM;
  return {Ascent * Scale, Descent * Scale, Gap * Scale};
}

struct TFontFile {
  std::string File;
  int Index = 0;
};

// fontconfig's answer to one request: the file, or why there is none.
struct TMatch {
  std::optional<TFontFile> File;
  std::string Cause;
};

class TFontCache {
 public:
  TFontCache() {
    if (FT_Init_FreeType(&FLibrary) != 0) {
      FLibrary = nullptr;
      FInitError = "FreeType could not be initialised";
      return;
    }
    FConfig = FcInitLoadConfigAndFonts();
    if (FConfig == nullptr) FInitError = "fontconfig could not load its configuration";
  }
  ~TFontCache() {
    for (auto& [Key, Entry] : FFaces) FT_Done_Face(Entry->Face);
    if (FLibrary != nullptr) FT_Done_FreeType(FLibrary);
    if (FConfig != nullptr) FcConfigDestroy(FConfig);
  }
  TFontCache(const TFontCache&) = delete;
  TFontCache& operator=(const TFontCache&) = delete;

  // The face for a font: its family as fontconfig resolves it, else the default family.
  // Raises an Exception naming the family and the cause when neither can be opened.
  TFaceEntry& FaceFor(const TFaceRequest& Font) {
    if (auto It = FFonts.find(std::make_tuple(Font.Family, Font.Bold, Font.Italic, Font.Quarters));
        It != FFonts.end())
      return *It->second;

    const std::string Family(Font.Family);
    std::string Cause;
    TFaceEntry* Entry = Open(Family, Font.Bold, Font.Italic, Font.Quarters, Cause);
    if (Entry == nullptr) {
      std::string DefaultCause;
      Entry = Open(DefaultFamily, Font.Bold, Font.Italic, Font.Quarters, DefaultCause);
      if (Entry == nullptr)
        throw Exception("Cannot measure text in the font \"" + Family + "\": " + Cause +
                        "; the default family \"" + DefaultFamily +
                        "\" failed too: " + DefaultCause);
    }
    FFonts.emplace(std::make_tuple(Family, Font.Bold, Font.Italic, Font.Quarters), Entry);
    return *Entry;
  }

  // Whether Family has a metric-compatible face (see MatchesMetricCompatibleFace), asked of
  // fontconfig once per family.
  bool HasMetricCompatibleFace(const std::string& Family) {
    if (auto It = FCompatible.find(Family); It != FCompatible.end()) return It->second;
    const bool Compatible = MatchesMetricCompatibleFace(Family);
    FCompatible.emplace(Family, Compatible);
    return Compatible;
  }

  uint64_t QueryCount() const { return FQueries; }

  // The glyph that shows Character in Entry's face. A character the face lacks is looked for
  // in the font that fontconfig names for it (the same request, with that character required);
  // when no installed font has it, the face's ".notdef" glyph stands for it.
  const TGlyph& GlyphFor(TFaceEntry& Entry, char32_t Character) {
    if (auto It = Entry.Glyphs.find(Character); It != Entry.Glyphs.end()) return It->second;
    TGlyph Glyph{&Entry, FT_Get_Char_Index(Entry.Face, Character), 0};
    if (Glyph.Index == 0) {
      if (TFaceEntry* Fallback = FallbackFor(Entry, Character)) {
        if (FT_UInt Index = FT_Get_Char_Index(Fallback->Face, Character); Index != 0)
          Glyph = {Fallback, Index, 0};
      }
    }
    if (FT_Get_Advance(Glyph.Face->Face, Glyph.Index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING,
                       &Glyph.Advance) != 0)
      Glyph.Advance = 0;
    return Entry.Glyphs.emplace(Character, Glyph).first->second;
  }

 private:
  using TPatternPointer = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

  // Whether fontconfig's match for Family is a face of the family itself or of one of its
  // aliases of binding "same", which fontconfig keeps for metric-compatible faces. Substitution
  // gives those aliases the binding of the family they stand for (strong); the families of
  // looser rules (the generic ones) are weak.
  bool MatchesMetricCompatibleFace(const std::string& Family) {
    if (FConfig == nullptr) return false;
    TPatternPointer Pattern = FamilyPattern(Family, false, false);
    std::vector<std::string> Compatible;
    FcValue Value;
    FcValueBinding Binding;
    for (int I = 0;
         FcPatternGetWithBinding(Pattern.get(), FC_FAMILY, I, &Value, &Binding) == FcResultMatch;
         ++I)
      if (Value.type == FcTypeString && Binding != FcValueBindingWeak)
        Compatible.push_back(LowerCase(reinterpret_cast<const char*>(Value.u.s)));
    TPatternPointer Found = BestMatch(Pattern.get());
    if (Found == nullptr) return false;
    FcChar8* Name = nullptr;
    for (int I = 0; FcPatternGetString(Found.get(), FC_FAMILY, I, &Name) == FcResultMatch; ++I)
      if (std::find(Compatible.begin(), Compatible.end(),
                    LowerCase(reinterpret_cast<const char*>(Name))) != Compatible.end())
        return true;
    return false;
  }

  // fontconfig's best match for a substituted pattern; every match goes through here.
  TPatternPointer BestMatch(FcPattern* Pattern) {
    ++FQueries;
    FcResult Result = FcResultNoMatch;
    return TPatternPointer(FcFontMatch(FConfig, Pattern, &Result), &FcPatternDestroy);
  }

  // A request for the family in the style, optionally required to cover a character, with
  // fontconfig's substitutions made (aliases added to the family list).
  TPatternPointer FamilyPattern(const std::string& Family, bool Bold, bool Italic,
                                std::optional<char32_t> Character = std::nullopt) {
    TPatternPointer Pattern(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(Pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
    FcPatternAddInteger(Pattern.get(), FC_WEIGHT, Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(Pattern.get(), FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(Pattern.get(), FC_SCALABLE, FcTrue);
    if (Character) {
      std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> Set(FcCharSetCreate(),
                                                                  &FcCharSetDestroy);
      FcCharSetAddChar(Set.get(), *Character);
      FcPatternAddCharSet(Pattern.get(), FC_CHARSET, Set.get());  // copies the set
    }
    FcConfigSubstitute(FConfig, Pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(Pattern.get());
    return Pattern;
  }

  // fontconfig's best match for the family in the style, optionally required to cover a
  // character; nothing when fontconfig has no match at all. Asked once per question: every
  // size of a family, and every face that lacks the same character, share the answer.
  std::optional<TFontFile> Match(const std::string& Family, bool Bold, bool Italic,
                                 std::optional<char32_t> Character, std::string& Cause) {
    auto Key = std::make_tuple(Family, Bold, Italic, Character);
    auto It = FMatches.find(Key);
    if (It == FMatches.end()) {
      TMatch Answer;
      Answer.File = MatchOnce(Family, Bold, Italic, Character, Answer.Cause);
      It = FMatches.emplace(std::move(Key), std::move(Answer)).first;
    }
    if (!It->second.File) Cause = It->second.Cause;
    return It->second.File;
  }

  std::optional<TFontFile> MatchOnce(const std::string& Family, bool Bold, bool Italic,
                                     std::optional<char32_t> Character, std::string& Cause) {
    if (FConfig == nullptr) {
      Cause = FInitError;
      return std::nullopt;
    }
    TPatternPointer Pattern = FamilyPattern(Family, Bold, Italic, Character);
    TPatternPointer Found = BestMatch(Pattern.get());
    FcChar8* File = nullptr;
    if (Found == nullptr || FcPatternGetString(Found.get(), FC_FILE, 0, &File) != FcResultMatch) {
      Cause = "fontconfig finds no font for it";
      return std::nullopt;
    }
    int Index = 0;
    FcPatternGetInteger(Found.get(), FC_INDEX, 0, &Index);
    return TFontFile{reinterpret_cast<const char*>(File), Index};
  }

  // The family resolved and opened at the size, or nullptr with the cause.
  TFaceEntry* Open(const std::string& Family, bool Bold, bool Italic, int Quarters,
                   std::string& Cause) {
    std::optional<TFontFile> File = Match(Family, Bold, Italic, std::nullopt, Cause);
    return File ? OpenFile(*File, Bold, Italic, Quarters, Cause) : nullptr;
  }

  // The face of one font file at one size and style, opened once.
  TFaceEntry* OpenFile(const TFontFile& File, bool Bold, bool Italic, int Quarters,
                       std::string& Cause) {
    const auto Key = std::make_tuple(File.File, File.Index, Quarters, Bold, Italic);
    if (auto It = FFaces.find(Key); It != FFaces.end()) return It->second.get();
    if (FLibrary == nullptr) {
      Cause = FInitError;
      return nullptr;
    }
    FT_Face Face = nullptr;
    if (FT_Error Error = FT_New_Face(FLibrary, File.File.c_str(), File.Index, &Face); Error != 0) {
      Cause = "FreeType cannot open \"" + File.File + "\" (error " + std::to_string(Error) + ")";
      return nullptr;
    }
    // Most faces have a Unicode character map; a symbol font keeps the one it has.
    FT_Select_Charmap(Face, FT_ENCODING_UNICODE);
    std::string Problem;
    if (!FT_IS_SCALABLE(Face) || Face->units_per_EM == 0)
      Problem = "\"" + File.File + "\" is not a scalable font";
    else if (FT_Error Error = FT_Set_Char_Size(
                 Face, 0, static_cast<FT_F26Dot6>(Quarters) * 64 / QuartersPerPoint,
                 ScreenPixelsPerInch, ScreenPixelsPerInch);
             Error != 0)
      Problem = "FreeType cannot size \"" + File.File + "\" at " +
                std::to_string(Quarters / double(QuartersPerPoint)) + " points (error " +
                std::to_string(Error) + ")";
    if (!Problem.empty()) {
      FT_Done_Face(Face);
      Cause = Problem;
      return nullptr;
    }
    auto Entry = std::make_unique<TFaceEntry>();
    Entry->Face = Face;
    Entry->File = File.File;
    Entry->FileIndex = File.Index;
    Entry->Quarters = Quarters;
    Entry->Bold = Bold;
    Entry->Italic = Italic;
    Entry->LineMetrics = ReadLineMetrics(*Entry);
    return FFaces.emplace(Key, std::move(Entry)).first->second.get();
  }

  // The face that fontconfig names for a character Entry lacks, or nullptr.
  TFaceEntry* FallbackFor(const TFaceEntry& Entry, char32_t Character) {
    std::string Cause;
    const char* Family = Entry.Face->family_name != nullptr ? Entry.Face->family_name : "";
    std::optional<TFontFile> File = Match(Family, Entry.Bold, Entry.Italic, Character, Cause);
    if (!File || (File->File == Entry.File && File->Index == Entry.FileIndex)) return nullptr;
    return OpenFile(*File, Entry.Bold, Entry.Italic, Entry.Quarters, Cause);
  }

  FT_Library FLibrary = nullptr;
  FcConfig* FConfig = nullptr;
  std::string FInitError;
  // (file, index in the file, quarter points, bold, italic) -> the open face
  std::map<std::tuple<std::string, int, int, bool, bool>, std::unique_ptr<TFaceEntry>> FFaces;
  // (family as the font names it, bold, italic, quarter points) -> the face that measures it
  std::map<std::tuple<std::string, bool, bool, int>, TFaceEntry*, TFontKeyLess> FFonts;
  // (family, bold, italic, the character it must cover if any) -> fontconfig's answer
  std::map<std::tuple<std::string, bool, bool, std::optional<char32_t>>, TMatch> FMatches;
  // family -> whether it has a metric-compatible face
  std::unordered_map<std::string, bool> FCompatible;
  uint64_t FQueries = 0;  // fontconfig matches made
};

TFontCache& FontCache() {
  static TFontCache Cache;
  return Cache;
}

// Held by every public measurement while it uses the cache.
std::mutex& FontCacheLock() {
  static std::mutex Lock;
  return Lock;
}

}  // namespace

// --- 3. Measurement -------------------------------------------------------------------------

namespace {

int FaceTextWidth(TFaceEntry& Entry, std::string_view Text) {
  if (Text.empty()) return 0;
  TFontCache& Cache = FontCache();

  // The advances and kernings are added up in font units, per units-per-em (a fallback face
  // may have other units than the font's own), and scaled to pixels once, exactly: a unit is
  // Quarters / 4 * 96 / (72 * UnitsPerEm) = Quarters / (3 * UnitsPerEm) pixels.
  std::vector<std::pair<int64_t, int64_t>> UnitsPerEm;  // (units per em, units)
  const auto Add = [&UnitsPerEm](const TFaceEntry& Face, int64_t Units) {
    const int64_t Em = Face.Face->units_per_EM;
    auto It = std::find_if(UnitsPerEm.begin(), UnitsPerEm.end(),
                           [Em](const auto& P) { return P.first == Em; });
    if (It == UnitsPerEm.end())
      UnitsPerEm.emplace_back(Em, Units);
    else
      It->second += Units;
  };

  const TGlyph* Previous = nullptr;
  for (size_t Pos = 0; Pos < Text.size();) {
    const char32_t Character = NextCharacter(Text, Pos);
    if (IsInvisible(Character)) {
      Previous = nullptr;
      continue;
    }
    const TGlyph& Glyph = Cache.GlyphFor(Entry, Character);
    Add(*Glyph.Face, Glyph.Advance);
    if (Previous != nullptr && Previous->Face == Glyph.Face && Previous->Index != 0 &&
        Glyph.Index != 0 && FT_HAS_KERNING(Glyph.Face->Face)) {
      FT_Vector Kerning{0, 0};
      if (FT_Get_Kerning(Glyph.Face->Face, Previous->Index, Glyph.Index, FT_KERNING_UNSCALED,
                         &Kerning) == 0)
        Add(*Glyph.Face, Kerning.x);
    }
    Previous = &Glyph;
  }

  // Sum of Units_i * Quarters / (3 * Em_i), over the common denominator 3 * lcm(Em_i), rounded
  // up.
  int64_t Lcm = 1;
  for (const auto& [Em, Units] : UnitsPerEm) Lcm = std::lcm(Lcm, Em);
  __int128 Numerator = 0;
  for (const auto& [Em, Units] : UnitsPerEm)
    Numerator += static_cast<__int128>(Units) * (Lcm / Em) * Entry.Quarters;
  const __int128 Denominator = static_cast<__int128>(Lcm) * 3;
  if (Numerator <= 0) return 0;
  const __int128 Pixels = (Numerator + Denominator - 1) / Denominator;
  return Pixels > INT_MAX ? INT_MAX : static_cast<int>(Pixels);
}

}  // namespace

int TextWidth(const TFont& Font, std::string_view Text) {
  if (Text.empty()) return 0;
  const std::lock_guard Lock(FontCacheLock());
  return FaceTextWidth(FontCache().FaceFor(TFaceRequest::Of(Font)), Text);
}

int TextWidth(const TPixelFont& Font, std::string_view Text) {
  if (Text.empty()) return 0;
  const std::lock_guard Lock(FontCacheLock());
  return FaceTextWidth(FontCache().FaceFor(TFaceRequest::Of(Font)), Text);
}

int TextLineHeight(const TFont& Font) {
  const std::lock_guard Lock(FontCacheLock());
  // FreeType's size metrics of a scalable face: the ascender rounded up and the descender
  // (negative) rounded down to whole pixels, both in 26.6.
  const FT_Size_Metrics& Metrics = FontCache().FaceFor(TFaceRequest::Of(Font)).Face->size->metrics;
  return static_cast<int>(Metrics.ascender / 64 - Metrics.descender / 64);
}

int NormalLineHeight(const TPixelFont& Font) {
  const std::lock_guard Lock(FontCacheLock());
  const TLineMetrics& Metrics = FontCache().FaceFor(TFaceRequest::Of(Font)).LineMetrics;
  return static_cast<int>(std::lround(Metrics.Ascent) + std::lround(Metrics.Descent) +
                          std::lround(Metrics.Gap));
}

int RoundedUpLineHeight(const TPixelFont& Font) {
  const std::lock_guard Lock(FontCacheLock());
  const TFaceEntry& Entry = FontCache().FaceFor(TFaceRequest::Of(Font));
  const TLineMetrics& Metrics = Entry.LineMetrics;
  double Ascent = Metrics.Ascent, Descent = Metrics.Descent;
  // The line reaches at least the OS/2 table's Windows ascent and descent, which some faces set
  // well past their header's (Nimbus Sans, fontconfig's Helvetica, by a third).
  const FT_Face Face = Entry.Face;
  const auto* Os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(Face, FT_SFNT_OS2));
  if (Os2 != nullptr && Os2->version != 0xFFFF) {
    const double Scale = double(Entry.Quarters) / QuartersPerPixel / Face->units_per_EM;
    Ascent = std::max(Ascent, Os2->usWinAscent * Scale);
    Descent = std::max(Descent, Os2->usWinDescent * Scale);
  }
  // A hair over a whole pixel is float noise of the scaling, not a pixel more.
  const auto Up = [](double Pixels) { return static_cast<int>(std::ceil(Pixels - 1e-6)); };
  return Up(Ascent) + Up(Descent);
}

std::string MeasuredFamily(const TPixelFont& Font) {
  const std::lock_guard Lock(FontCacheLock());
  const FT_Face Face = FontCache().FaceFor(TFaceRequest::Of(Font)).Face;
  return Face->family_name != nullptr ? Face->family_name : Font.Family;
}

std::string ResolveFontFile(const TFont& Font) {
  const std::lock_guard Lock(FontCacheLock());
  return FontCache().FaceFor(TFaceRequest::Of(Font)).File;
}

bool HasMetricCompatibleFace(const std::string& Family) {
  const std::lock_guard Lock(FontCacheLock());
  return FontCache().HasMetricCompatibleFace(Family);
}

uint64_t FontconfigQueryCount() {
  const std::lock_guard Lock(FontCacheLock());
  return FontCache().QueryCount();
}
