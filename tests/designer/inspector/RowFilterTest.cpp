// The row filter beside a view it does not own: the view, its model and their owner may go in
// any order, also while the filter is narrowing the rows, without the filter reaching them.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "designer/inspector/RowFilter.h"

namespace {

// An owner laid out as the palette is: the view first, the filter after it, so that the owner's
// children go in that order.
struct TFilteredView {
  std::unique_ptr<QWidget> Owner = std::make_unique<QWidget>();
  QTreeWidget* View = new QTreeWidget(Owner.get());
  TRowFilter* Filter = nullptr;

  TFilteredView() {
    for (const char* Name : {"TKorvoLabel", "TKorvoPanel", "TKorvoImage"}) {
      auto* Group = new QTreeWidgetItem(View, {QString::fromLatin1(Name)});
      auto* Entry = new QTreeWidgetItem(Group, {QString::fromLatin1(Name) + "1"});
      Entry->setData(0, Qt::UserRole, QString::fromLatin1(Name));
    }
    Filter = new TRowFilter(*View, Qt::UserRole, Owner.get());
    auto* Layout = new QVBoxLayout(Owner.get());
    Layout->addWidget(Filter);
    Layout->addWidget(View);
    Owner->show();
    QTest::keyClicks(Filter, QStringLiteral("label"));
  }
};

TEST(RowFilterTest, NarrowsTheRowsWhileTheViewIsThere) {
  TFilteredView Setup;
  ASSERT_EQ(Setup.View->topLevelItemCount(), 3);
  EXPECT_FALSE(Setup.View->topLevelItem(0)->isHidden());
  EXPECT_TRUE(Setup.View->topLevelItem(1)->isHidden());
  EXPECT_TRUE(Setup.View->topLevelItem(2)->isHidden());
}

// The view's own model, dying with it, announces a reset; the owner's going takes the view
// before the filter. Both must leave the filter alone, and a filter left without its view
// goes on taking text.
TEST(RowFilterTest, OutlivesItsViewAndGoesWithItsOwnerInAnyOrder) {
  {
    TFilteredView Setup;
    Setup.Owner.reset();
  }
  {
    TFilteredView Setup;
    delete Setup.View;
    QTest::keyClicks(Setup.Filter, QStringLiteral("x"));
    QTest::keyClick(Setup.Filter, Qt::Key_Return);
    EXPECT_EQ(Setup.Filter->text(), QStringLiteral("labelx"));
  }
}

}  // namespace
