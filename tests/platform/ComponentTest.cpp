/*
 * Checks the ownership, naming and notification rules of TComponent, then assignment errors and
 * the string list. The component tests build small owner trees, rename, move or delete members,
 * and compare what the owner still lists and finds. TReferrer turns a destruction notice into a
 * cleared pointer and a count that the tests read afterwards. The ManyComponents fixture asks the
 * same questions of forty items and keeps its own vector as the model the owner must match in
 * content and order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Strings.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace {

// Holds a reference to another component and drops it when told of its destruction.
class TReferrer : public TComponent {
 public:
  using TComponent::TComponent;
  // Setting this makes no link by itself; the target must also be given this referrer through
  // FreeNotification.
  TComponent* Target = nullptr;
  int RemovalsHeard = 0;
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    // The match clears Target, so the count rises at most once for each component put there.
    // Notices about other components pass by.
    if (Operation == opRemove && AComponent == Target) {
      Target = nullptr;
      ++RemovalsHeard;
    }
  }
};

// Adds nothing of its own, so no conversion to a string list exists and only its class name
// matters.
class TOther : public TPersistent {};

}  // namespace

TEST(Component, OwnerDestroysWhatItOwnsLastFirst) {
  auto Owner = std::make_unique<TComponent>(nullptr);
  auto* A = new TComponent(Owner.get());
  auto* B = new TComponent(Owner.get());
  ASSERT_EQ(Owner->ComponentCount(), 2);
  EXPECT_EQ(Owner->Components(0), A);
  EXPECT_EQ(Owner->Components(1), B);
  delete A;  // an owned component may go first; it leaves its owner's list
  EXPECT_EQ(Owner->ComponentCount(), 1);
  EXPECT_EQ(B->Owner(), Owner.get());
  Owner.reset();  // deletes B; the sanitizer build reports any leak or double delete
}

TEST(Component, FreeNotificationClearsReferencesEitherWay) {
  TComponent Form(nullptr);
  auto* Referrer = new TReferrer(&Form);
  auto* Panel = new TComponent(&Form);
  Referrer->Target = Panel;
  // The link is registered on the component that will die and names the one to be told.
  Panel->FreeNotification(Referrer);
  // The notice arrives during the delete, so both effects can be checked right after it.
  delete Panel;
  EXPECT_EQ(Referrer->Target, nullptr);
  EXPECT_EQ(Referrer->RemovalsHeard, 1);

  // The referrer going first unlinks itself, so the target's later end tells no one.
  auto* Second = new TComponent(&Form);
  Referrer->Target = Second;
  Second->FreeNotification(Referrer);
  delete Referrer;
  delete Second;
}

TEST(Component, NamesAreIdentifiersUniqueAmongSiblings) {
  TComponent Form(nullptr);
  auto* A = new TComponent(&Form);
  auto* B = new TComponent(&Form);
  A->SetName("KorvoLabel1");
  EXPECT_EQ(Form.FindComponent("korvolabel1"), A);
  // Names that differ only in case count as the same among siblings, as they do for FindComponent.
  EXPECT_THROW(B->SetName("KORVOLABEL1"), EComponentError);
  EXPECT_THROW(B->SetName("1abc"), EComponentError);
  EXPECT_THROW(B->SetName("a b"), EComponentError);
  // An underscore may lead a name, unlike a digit, and the three refusals before have not stopped
  // B from taking one.
  B->SetName("_b2");
  EXPECT_EQ(B->Name(), "_b2");
}

// Owners past a handful of components find and drop them through their indexes: names,
// creation order and free notifications must stay what a plain list gives.
class ManyComponents : public testing::Test {
 protected:
  static constexpr int Count = 40;
  void SetUp() override {
    for (int I = 0; I < Count; ++I) {
      // FItems holds plain pointers; FOwner owns the items and frees those still left when the
      // fixture ends.
      FItems.push_back(new TComponent(&FOwner));
      FItems.back()->SetName("Item" + std::to_string(I));
    }
  }
  // Reads the order through the owner's public index, so a comparison with FItems checks positions
  // as well as members.
  std::vector<TComponent*> Listed() const {
    std::vector<TComponent*> List;
    for (int I = 0; I < FOwner.ComponentCount(); ++I) List.push_back(FOwner.Components(I));
    return List;
  }
  // Deletes the items at the given places, keeping FItems in step.
  void DeleteItems(std::vector<int> Places) {
    // The reverse iterators sort the highest place first, so an erase never shifts a place still
    // to come. With {8, 30}, deleting 8 first would make place 30 hold Item31.
    std::sort(Places.rbegin(), Places.rend());
    for (int At : Places) {
      delete FItems[At];
      FItems.erase(FItems.begin() + At);
    }
  }

  TComponent FOwner{nullptr};
  std::vector<TComponent*> FItems;
};

TEST_F(ManyComponents, NamesAreFoundCaseInsensitivelyAfterRenamesAndRemovals) {
  FItems[5]->SetName("Renamed");
  FItems[6]->SetName("ITEM6");  // only the case changes
  // An empty name is allowed and takes the item out of name lookup.
  FItems[7]->SetName("");
  DeleteItems({8, 30});
  EXPECT_EQ(FOwner.FindComponent("item5"), nullptr);
  EXPECT_EQ(FOwner.FindComponent("RENAMED"), FItems[5]);
  EXPECT_EQ(FOwner.FindComponent("item6"), FItems[6]);
  EXPECT_EQ(FOwner.FindComponent("Item7"), nullptr);
  EXPECT_EQ(FOwner.FindComponent("Item8"), nullptr);
  // Two items before it are gone, so Item31 has moved from place 31 to 29.
  EXPECT_EQ(FOwner.FindComponent("Item31"), FItems[29]);
  // FItems[7] has an empty name by now, yet searching for one finds nothing.
  EXPECT_EQ(FOwner.FindComponent(""), nullptr);
  // Names set free may be taken again; names in use may not.
  FItems[0]->SetName("Item5");
  EXPECT_THROW(FItems[1]->SetName("renamed"), EComponentError);
}

TEST_F(ManyComponents, ComponentsKeepCreationOrderWhateverLeaves) {
  // Covers both ends, two neighbours and one from the middle.
  DeleteItems({0, 3, 4, 20, 39});
  EXPECT_EQ(Listed(), FItems);
  // Moving to another owner removes from the middle too; coming back appends.
  TComponent Other(nullptr);
  TComponent* Moved = FItems[10];
  // InsertComponent alone changes the owner; the old one needs no separate removal call.
  Other.InsertComponent(Moved);
  EXPECT_EQ(FOwner.FindComponent(Moved->Name()), nullptr);
  EXPECT_EQ(Other.FindComponent(Moved->Name()), Moved);
  FItems.erase(FItems.begin() + 10);
  EXPECT_EQ(Listed(), FItems);
  FOwner.InsertComponent(Moved);
  FItems.push_back(Moved);
  EXPECT_EQ(Listed(), FItems);
  // A newcomer may not take a name already in use.
  auto Stranger = std::make_unique<TComponent>(nullptr);
  // Item1 is still in the list, at place 0 since Item0 was deleted, so this clashes by
  // case-insensitive comparison.
  Stranger->SetName("ITEM1");
  // The unique_ptr still frees Stranger, so a refused insert must leave no entry for it in FOwner.
  EXPECT_THROW(FOwner.InsertComponent(Stranger.get()), EComponentError);
  EXPECT_EQ(Listed(), FItems);
}

TEST_F(ManyComponents, FreeNotificationsReachEachLinkOnceWhateverLeftBefore) {
  auto* Hub = new TComponent(&FOwner);
  std::vector<TReferrer*> Referrers;
  for (int I = 0; I < Count; ++I) {
    Referrers.push_back(new TReferrer(&FOwner));
    Referrers.back()->Target = Hub;
    Hub->FreeNotification(Referrers.back());
    Hub->FreeNotification(Referrers.back());  // linking twice links once
  }
  // Must take its link off Hub, or deleting Hub would notify a freed object.
  delete Referrers[3];
  Hub->RemoveFreeNotification(Referrers[17]);
  delete Hub;
  for (int I = 0; I < Count; ++I) {
    // Referrer 3 is deleted, so its pointer must not be followed.
    if (I == 3) continue;
    // Referrer 17 hears nothing although it shares Hub's owner: the notice travels by the link,
    // not through the owner.
    EXPECT_EQ(Referrers[I]->RemovalsHeard, I == 17 ? 0 : 1) << I;
  }
}

TEST(Component, LoadingStateEndsWithLoaded) {
  TComponent C(nullptr);
  C.BeginLoading();
  EXPECT_TRUE(C.IsLoading());
  C.Loaded();
  EXPECT_FALSE(C.IsLoading());
}

TEST(Persistent, AssignBetweenStrangersNamesBothClasses) {
  TStringList Lines;
  TOther Other;
  // Caught by hand because the text is compared too: the source class comes first, the destination
  // second.
  try {
    Lines.Assign(&Other);
    FAIL() << "no error";
  } catch (const EConvertError& E) {
    EXPECT_EQ(E.Message(), "Cannot assign a TOther to a TStringList");
  }
  EXPECT_THROW(Lines.Assign(nullptr), EConvertError);
  EXPECT_EQ(Lines.ClassName(), "TStringList");
}

TEST(StringList, NameValueAccessAndText) {
  TStringList L;
  L.Add(" width=\"120\"");
  L.Add(" href=\"a=b\"");
  L.Add("plain");
  // The leading space belongs to the name; only case is ignored.
  EXPECT_EQ(L.IndexOfName(" WIDTH"), 0);
  EXPECT_EQ(L.IndexOfName(" href"), 1);
  EXPECT_EQ(L.IndexOfName("plain"), -1);
  // The first equals sign splits the line, so a later one stays in the value, and so do the
  // quotes.
  EXPECT_EQ(L.ValueFromIndex(1), "\"a=b\"");
  EXPECT_EQ(L.Text(), " width=\"120\"\r\n href=\"a=b\"\r\nplain\r\n");
  EXPECT_THROW(L[3], EListError);

  TStringList Copy;
  // CR LF, LF and CR each end one line, and the pair counts once, which gives four lines.
  Copy.SetText("a\r\nb\nc\rd");
  EXPECT_EQ(Copy.Count(), 4);
  Copy.AddStrings(L);
  EXPECT_EQ(Copy.Count(), 7);
}

TEST(StringList, CapacityMakesRoomButNeverDropsLines) {
  TStringList L;
  L.SetCapacity(100);
  EXPECT_GE(L.Capacity(), 100);
  L.Add("a");
  L.Add("b");
  // Two lines are held, so a capacity of 1 is refused rather than met by dropping one.
  EXPECT_THROW(L.SetCapacity(1), EListError);
  EXPECT_EQ(L.Text(), "a\r\nb\r\n");
}

TEST(StringList, ChangeNotificationsWaitForTheEndOfAnUpdate) {
  TStringList L;
  int Changes = 0;
  L.OnChange = TNotifyEvent([&](TObject*) { ++Changes; });
  L.BeginUpdate();
  L.Add("a");
  L.Clear();
  L.Add("b");
  EXPECT_EQ(Changes, 0);
  L.EndUpdate();
  // Three changes inside the update are reported as one.
  EXPECT_EQ(Changes, 1);
}

TEST(StringList, SaveToFileWritesCrLfAfterEveryLineAndNoByteOrderMark) {
  const TTempFolder Folder;
  const std::string Path = (Folder / "lines.txt").string();
  TStringList L;
  L.Add("<html>");
  // Two bytes that form one UTF-8 character; they must reach the file unchanged.
  L.Add("\xC3\xA4");
  L.SaveToFile(Path);
  EXPECT_EQ(ReadFile(Path), "<html>\r\n\xC3\xA4\r\n");
  EXPECT_THROW(L.SaveToFile("/nonexistent-dir/x.txt"), EFCreateError);
}
