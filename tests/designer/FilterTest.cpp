// The filters over the palette and the inspector: typing narrows the rows to the matches and the
// way to them, clearing brings every row back, and neither changes what is chosen, selected or
// opened.
#include <QLineEdit>
#include <QTreeView>
#include <functional>

#include "designer/inspector/PropertyModel.h"
#include "platform/PropertyAccess.h"
#include "tests/designer/InspectorDriver.h"

namespace designertest {
namespace {

class FilterTest : public InspectorDriver {
 protected:
  QLineEdit* Filter(const char* Name) const {
    auto* Line = Window->findChild<QLineEdit*>(QString::fromLatin1(Name));
    EXPECT_NE(Line, nullptr) << Name;
    return Line;
  }
  static void Type(QLineEdit* Line, const char* Text) {
    Line->clear();
    QTest::keyClicks(Line, QString::fromLatin1(Text));
  }

  struct TShownRow {
    QString Key;
    bool Hidden;
    bool HasRows;
  };
  // Every row of the view with its key (Role of column 0), whether the view hides it.
  static std::vector<TShownRow> Rows(const QTreeView& View, int Role) {
    std::vector<TShownRow> Found;
    const QAbstractItemModel& Model = *View.model();
    std::function<void(const QModelIndex&)> Walk = [&](const QModelIndex& Parent) {
      for (int Row = 0; Row < Model.rowCount(Parent); ++Row) {
        const QModelIndex Index = Model.index(Row, 0, Parent);
        Found.push_back({Index.data(Role).toString(), View.isRowHidden(Row, Parent),
                         Model.rowCount(Index) > 0});
        Walk(Index);
      }
    };
    Walk({});
    return Found;
  }
  static QModelIndex NameIndex(const QTreeView& View, const char* Path) {
    return ValueIndex(*View.model(), QString::fromLatin1(Path)).siblingAtColumn(0);
  }
};

TEST_F(FilterTest, ThePaletteFilterNarrowsTheClassesAndKeepsTheChosenOne) {
  QTreeView& View = *Window->Palette().View();
  Choose("TKorvoPanel");
  Type(Filter("PaletteFilter"), "lABel");
  int Shown = 0;
  for (const TShownRow& Row : Rows(View, Qt::UserRole)) {
    if (Row.Key.isEmpty()) continue;  // the Pointer and the groups
    EXPECT_EQ(Row.Hidden, !Row.Key.contains(QStringLiteral("label"), Qt::CaseInsensitive))
        << Row.Key.toStdString();
    Shown += Row.Hidden ? 0 : 1;
  }
  EXPECT_GE(Shown, 1);
  EXPECT_FALSE(View.isRowHidden(0, {})) << "the Pointer stays";
  // A group with no match is hidden; the one holding the label shows.
  const QModelIndex LabelItem =
      View.model()
          ->match(View.model()->index(0, 0), Qt::UserRole, QStringLiteral("TKorvoLabel"), 1,
                  Qt::MatchExactly | Qt::MatchRecursive)
          .value(0);
  ASSERT_TRUE(LabelItem.isValid());
  EXPECT_FALSE(View.isRowHidden(LabelItem.parent().row(), {}));
  // The panel, hidden by the filter, is still the class a click on the form places.
  EXPECT_EQ(Surface().PlacingClass(), FindClassInfo("TKorvoPanel"));
  Filter("PaletteFilter")->clear();
  for (const TShownRow& Row : Rows(View, Qt::UserRole))
    EXPECT_FALSE(Row.Hidden) << Row.Key.toStdString();
  EXPECT_EQ(Surface().PlacingClass(), FindClassInfo("TKorvoPanel"));
}

TEST_F(FilterTest, TheInspectorFilterKeepsMatchesAndTheWayToThemThenRestoresTheView) {
  TComponent* Label = Place("TKorvoLabel", 16, 16, 120, 40);
  ASSERT_NE(Label, nullptr);
  QTreeView& View = *Window->Inspector().View();
  const QModelIndex Font = NameIndex(View, "HtmlFont");
  ASSERT_TRUE(Font.isValid());
  View.expand(Font);
  ASSERT_FALSE(View.isExpanded(NameIndex(View, "CellFormat")));
  View.setCurrentIndex(ValueIndex(*View.model(), QStringLiteral("Caption")));

  Type(Filter("InspectorFilter"), "color");
  const std::vector<TShownRow> Filtered = Rows(View, TPropertyModel::PathRole);
  auto Has = [](const QString& Path) { return Path.contains("color", Qt::CaseInsensitive); };
  for (const TShownRow& Row : Filtered) {
    // Shown: a match, a row inside one, or a row holding one.
    bool Expected = Has(Row.Key);
    for (const TShownRow& Other : Filtered)
      if (Other.Key.startsWith(Row.Key + '.') && Has(Other.Key)) Expected = true;
    for (const TShownRow& Other : Filtered)
      if (Row.Key.startsWith(Other.Key + '.') && Has(Other.Key)) Expected = true;
    EXPECT_EQ(Row.Hidden, !Expected) << Row.Key.toStdString();
  }
  EXPECT_TRUE(View.isRowHidden(NameIndex(View, "Caption").row(), {}));
  EXPECT_TRUE(View.isExpanded(NameIndex(View, "CellFormat"))) << "opened to show its Color";

  // Another selection is filtered the same way.
  Window->Selection().Select(&Form());
  EXPECT_TRUE(ValueIndex(*View.model(), QStringLiteral("Color")).isValid());
  EXPECT_TRUE(View.isRowHidden(NameIndex(View, "Caption").row(), {}));
  Window->Selection().Select(Label);

  Filter("InspectorFilter")->clear();
  for (const TShownRow& Row : Rows(View, TPropertyModel::PathRole))
    EXPECT_FALSE(Row.Hidden) << Row.Key.toStdString();
  EXPECT_TRUE(View.isExpanded(NameIndex(View, "HtmlFont")));
  EXPECT_FALSE(View.isExpanded(NameIndex(View, "CellFormat")));
}

TEST_F(FilterTest, TheInspectorFilterLeavesTheCurrentRowAndItsEditing) {
  TComponent* Label = Place("TKorvoLabel", 16, 16, 120, 40);
  ASSERT_NE(Label, nullptr);
  QTreeView& View = *Window->Inspector().View();
  const QModelIndex Caption = ValueIndex(*View.model(), QStringLiteral("Caption"));
  View.setCurrentIndex(Caption);
  Type(Filter("InspectorFilter"), "cap");
  EXPECT_EQ(View.currentIndex(), Caption);
  Edit("Caption", "Filtered");
  EXPECT_EQ(PropertyValueText(*Label, "Caption"), "'Filtered'");
  Filter("InspectorFilter")->clear();
  EXPECT_EQ(View.currentIndex(), ValueIndex(*View.model(), QStringLiteral("Caption")));
}

}  // namespace
}  // namespace designertest
