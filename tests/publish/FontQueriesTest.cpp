// Publishing asks fontconfig each font question once: a form whose labels all name one face
// costs the same fontconfig queries with 10 labels as with 1,000.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/TextMeasure.h"
#include "publish/PublishRun.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

// A grid of fixed-size labels that all name Face at HTML size -2, as users lay out a form.
std::string LabelGridForm(int Labels, const std::string& Face) {
  std::string Text =
      "object Grid: TForm\r\n  ClientWidth = 4000\r\n  ClientHeight = 1000\r\n"
      "  object Generator: TKorvoHtmlGenerator\r\n  end\r\n";
  for (int I = 0; I < Labels; ++I) {
    const std::string Number = std::to_string(I + 1);
    Text += "  object Label" + Number + ": TKorvoLabel\r\n";
    Text += "    Left = " + std::to_string(I % 32 * 120) + "\r\n";
    Text += "    Top = " + std::to_string(I / 32 * 30) + "\r\n";
    Text += "    Width = 100\r\n    Height = 20\r\n    AutoSize = False\r\n";
    Text += "    Caption = 'Label " + Number + "'\r\n";
    Text += "    HtmlFont.FontName = '" + Face + "'\r\n";
    Text += "    HtmlFont.FontSize = '-2'\r\n    HtmlFont.Default = []\r\n  end\r\n";
  }
  return Text + "end\r\n";
}

class FontQueries : public testing::Test {
 protected:
  // The fontconfig queries of publishing the grid; the page must come out without a warning.
  uint64_t QueriesToPublish(int Labels, const std::string& Face) {
    const auto File = Folder / ("grid-" + std::to_string(Labels) + ".dfm");
    WriteFile(File, LabelGridForm(Labels, Face));
    TPublishOptions Options;
    Options.FormFile = File.string();
    Options.Output = "-";
    std::ostringstream Out, Err;
    const uint64_t Before = FontconfigQueryCount();
    EXPECT_EQ(RunPublish(Options, {}, Out, Err), PublishOk) << Err.str();
    EXPECT_EQ(Err.str(), "") << Face;
    return FontconfigQueryCount() - Before;
  }

  const TTempFolder Folder;
};

struct TFacePair {
  const char* Kind;
  // Two faces of the same kind that nothing else in this program names, so that both grids
  // ask their questions afresh: the small grid names the first, the large one the second.
  const char* Small;
  const char* Large;
};

TEST_F(FontQueries, DoNotGrowWithTheLabelsThatNameAFace) {
  // The faces every page asks for (the engines' default families) are asked once here first.
  QueriesToPublish(1, "Korvo No Such Face");
  const std::vector<TFacePair> Pairs = {
      {"installed", "DejaVu Sans Mono", "Liberation Mono"},
      {"metric-compatible", "Arial", "Courier New"},
      {"substituted", "Verdana", "Tahoma"},
  };
  for (const TFacePair& Pair : Pairs) {
    SCOPED_TRACE(Pair.Kind);
    const uint64_t Small = QueriesToPublish(10, Pair.Small);
    EXPECT_GT(Small, 0u) << "a face not asked for before is looked up";
    EXPECT_EQ(QueriesToPublish(1000, Pair.Large), Small);
    // Asked again, nothing is looked up.
    EXPECT_EQ(QueriesToPublish(1000, Pair.Small), 0u);
  }
}

}  // namespace
