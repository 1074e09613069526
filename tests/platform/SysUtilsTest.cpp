/*
 * Checks the text and file name helpers with literal inputs and expected results: case folding,
 * strict integer parsing, cutting by characters, and path splitting that accepts both separators.
 * The plain tests call free functions and share no state, so they can run in any order. Relative
 * paths are driven by a table: each RelativeCase becomes one run of the RelativePath test, which
 * passes Base and Dest on and compares the result with Expected.
 */
#include <gtest/gtest.h>

#include "platform/SysUtils.h"
#include "tests/support/CaseName.h"

TEST(TextFunctions, CaseFoldingTouchesAsciiLettersOnly) {
  // C3 84 is one letter in UTF-8. Folding must leave both bytes alone, or the sequence would turn
  // into another letter or break.
  EXPECT_EQ(LowerCase("AbC-\xC3\x84"), "abc-\xC3\x84");
  EXPECT_EQ(UpperCase("abc-\xC3\xA4"), "ABC-\xC3\xA4");
  EXPECT_TRUE(SameText("Width", "WIDTH"));
  EXPECT_FALSE(SameText("Width", "Widt"));
}

TEST(TextFunctions, IntegerConversions) {
  EXPECT_EQ(IntToHex(0xEEF5F7, 8), "00EEF5F7");
  // The digit count is a minimum: AB needs two digits and is not cut to one.
  EXPECT_EQ(IntToHex(0xAB, 1), "AB");
  EXPECT_EQ(StrToInt("-2"), -2);
  EXPECT_EQ(StrToInt("+1"), 1);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  // 2147483648 does not fit an int literal, so the smallest int is written as a subtraction.
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  // A blank, a trailing letter or a value one past the int range must throw instead of giving a
  // partial result. The last entry does not fit 64 bits either.
  for (const char* Bad : {"", "+", "None", "1x", " 1", "2147483648", "99999999999999999999"})
    EXPECT_THROW(StrToInt(Bad), EConvertError) << Bad;
  EXPECT_EQ(StrToIntDef("x", 12), 12);
}

TEST(TextFunctions, CutToCharsNeverSplitsAUtf8Sequence) {
  const std::string Text =
      "a\xC3\xA4\xE2\x82\xAC"
      "b";  // a, a-umlaut (2 bytes), euro (3 bytes), b
  EXPECT_EQ(CutToChars(Text, 0), "");
  EXPECT_EQ(CutToChars(Text, 1), "a");
  // The count is in characters: two of them are three bytes here, 61 C3 A4.
  EXPECT_EQ(CutToChars(Text, 2), "a\xC3\xA4");
  EXPECT_EQ(CutToChars(Text, 3), "a\xC3\xA4\xE2\x82\xAC");
  EXPECT_EQ(CutToChars(Text, 4), Text);
  EXPECT_EQ(CutToChars(std::string(300, 'x'), 255).size(), 255u);
}

TEST(FileNames, PartsOfAPathWithEitherSeparator) {
  EXPECT_EQ(ExtractFileName("C:\\Pics\\logo.jpg"), "logo.jpg");
  EXPECT_EQ(ExtractFileName("/home/u/logo.jpg"), "logo.jpg");
  EXPECT_EQ(ExtractFileName("C:logo.jpg"), "logo.jpg");
  EXPECT_EQ(ExtractFilePath("/home/u/logo.jpg"), "/home/u/");
  EXPECT_EQ(ExtractFileExt("a.b/c.JPEG"), ".JPEG");
  // The last dot belongs to the directory a.b, so the file c has no extension.
  EXPECT_EQ(ExtractFileExt("a.b/c"), "");
  EXPECT_EQ(ChangeFileExt("dir.x/form.dfm", ".html"), "dir.x/form.html");
  EXPECT_EQ(ChangeFileExt("dir.x/form", ".html"), "dir.x/form.html");
  EXPECT_EQ(ExtractFileDrive("\\\\server\\share\\a\\b.jpg"), "\\\\server\\share");
}

struct RelativeCase {
  const char* Base;
  const char* Dest;
  const char* Expected;
};

class RelativePath : public testing::TestWithParam<RelativeCase> {};

TEST_P(RelativePath, FromBaseToDest) {
  EXPECT_EQ(ExtractRelativePath(GetParam().Base, GetParam().Dest), GetParam().Expected);
}

// A base counts up to its last separator: C:\Web without one at the end means the directory C:\,
// so the result keeps Web\. Directories match without regard to case, another drive returns Dest
// unchanged, and results use backslashes even for POSIX paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, RelativePath,
    testing::Values(RelativeCase{"C:\\Web\\", "C:\\Web\\img\\logo.jpg", "img\\logo.jpg"},
                    RelativeCase{"C:\\Web\\pages\\", "C:\\Web\\img\\logo.jpg", "..\\img\\logo.jpg"},
                    RelativeCase{"C:\\Web", "C:\\Web\\img\\logo.jpg", "Web\\img\\logo.jpg"},
                    RelativeCase{"c:\\WEB\\", "C:\\Web\\img\\logo.jpg", "img\\logo.jpg"},
                    RelativeCase{"\\", "C:\\Pics\\logo.jpg", "C:\\Pics\\logo.jpg"},
                    RelativeCase{"D:\\Web\\", "C:\\Web\\logo.jpg", "C:\\Web\\logo.jpg"},
                    RelativeCase{"\\", "", ""},
                    // A POSIX destination keeps its full path unless the base is POSIX too.
                    RelativeCase{"\\", "/home/u/logo.jpg", "/home/u/logo.jpg"},
                    RelativeCase{"/srv/www/", "/srv/www/img/logo.jpg", "img\\logo.jpg"},
                    RelativeCase{"/srv/www/pages/", "/srv/www/img/a.png", "..\\img\\a.png"}),
    NumberedCaseNames(&RelativeCase::Dest));
