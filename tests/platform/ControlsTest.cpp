/*
 * Checks how windowed controls, forms and labels pass on colours and fonts, place their children,
 * size themselves, create windows and paint. Most tests build a small tree from a root on the
 * stack, change one property, and read the resulting bounds, colours or counters. TProbe supplies
 * the counters by overriding the notification hooks, and NewProbe builds named children in an
 * order those records depend on. The label tests measure text with the label's own font or record
 * the drawing operations instead of using a screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Forms.h"

namespace {

// Records the notifications a windowed control receives.
class TProbe : public TWinControl {
 public:
  explicit TProbe(TComponent* AOwner) : TWinControl(AOwner) {}
  int ColorChanges = 0, TextChanges = 0, Windows = 0, Resizes = 0;
  std::vector<std::string> ChildChanges;
  void CMColorChanged() override {
    // The base handler runs first, so whatever it does for the control and its children still
    // happens in a probe.
    TWinControl::CMColorChanged();
    ++ColorChanges;
  }
  void CMTextChanged() override {
    TWinControl::CMTextChanged();
    ++TextChanges;
  }
  void CMControlChange(TControl* C, bool Inserting) override {
    // The name is read at the moment of the change, so a child must be named before it joins.
    ChildChanges.push_back((Inserting ? "+" : "-") + C->Name());
  }
  void Resize() override { ++Resizes; }

 protected:
  // Counts the request without calling the base, so a probe makes no window of its own.
  void CreateWnd() override { ++Windows; }
};

// Parent becomes both owner and parent, so the child is freed with it and its name must be unique
// among that owner's components.
TProbe* NewProbe(TWinControl* Parent, const std::string& Name, TRect Bounds) {
  auto* P = new TProbe(Parent);
  P->SetName(Name);
  P->SetBoundsRect(Bounds);
  // Comes last, so the parent records the child under its name and receives it with its bounds
  // set.
  P->SetParent(Parent);
  return P;
}

}  // namespace

TEST(Controls, ParentColourReachesEveryChildThatFollowsIt) {
  TProbe Root(nullptr);
  Root.SetColor(clWhite);
  TProbe* Follower = NewProbe(&Root, "Follower", {0, 0, 10, 10});
  TProbe* Grandchild = NewProbe(Follower, "Grandchild", {0, 0, 5, 5});
  TProbe* Own = NewProbe(&Root, "Own", {0, 0, 10, 10});
  // Setting a colour directly ends the following of the parent's colour.
  Own->SetColor(clRed);
  EXPECT_FALSE(Own->ParentColor());
  EXPECT_EQ(Follower->Color(), clWhite);

  // Building the tree may already have raised notifications, so counting starts afresh here.
  Follower->ColorChanges = Own->ColorChanges = 0;
  Root.SetColor(clLime);
  EXPECT_EQ(Follower->Color(), clLime);
  EXPECT_TRUE(Follower->ParentColor());
  EXPECT_EQ(Grandchild->Color(), clLime);
  EXPECT_EQ(Own->Color(), clRed);
  EXPECT_EQ(Follower->ColorChanges, 1);
  EXPECT_EQ(Own->ColorChanges, 0);

  Root.SetColor(clLime);  // no actual change, no notification
  EXPECT_EQ(Follower->ColorChanges, 1);

  // Following again takes the parent's present colour at once, without waiting for its next
  // change.
  Own->SetParentColor(true);
  EXPECT_EQ(Own->Color(), clLime);
}

TEST(Controls, ChildListKeepsInsertionOrderAndReportsChanges) {
  TProbe Root(nullptr);
  TProbe* A = NewProbe(&Root, "A", {});
  TProbe* B = NewProbe(&Root, "B", {});
  TProbe Other(nullptr);
  // Only the parent changes here; Root still owns A.
  A->SetParent(&Other);
  EXPECT_EQ(Root.ChildChanges, (std::vector<std::string>{"+A", "+B", "-A"}));
  ASSERT_EQ(Root.ControlCount(), 1);
  EXPECT_EQ(Root.Controls(0), B);
  EXPECT_THROW(Root.SetParent(&Root), EInvalidOperation);
  // B is a child of Root, so this would close a cycle just as the line before would.
  EXPECT_THROW(Root.SetParent(B), EInvalidOperation);
  A->SetParent(nullptr);
  delete A;
}

TEST(Controls, CaptionChangeIsReportedOnlyWhenTheTextChanges) {
  TProbe P(nullptr);
  P.SetCaption("Hello");
  P.SetCaption("Hello");
  EXPECT_EQ(P.TextChanges, 1);
}

TEST(Controls, AlignmentPlacesChildrenInTheFrameworkOrder) {
  TProbe Root(nullptr);
  Root.SetBounds(0, 0, 200, 100);
  // Created in an order that differs from the placing order.
  TProbe* Client = NewProbe(&Root, "Client", {0, 0, 1, 1});
  TProbe* Right = NewProbe(&Root, "Right", {0, 0, 30, 1});
  TProbe* Top = NewProbe(&Root, "Top", {0, 0, 1, 20});
  TProbe* Left = NewProbe(&Root, "Left", {0, 0, 40, 1});
  TProbe* Bottom = NewProbe(&Root, "Bottom", {0, 0, 1, 10});
  // Each of these calls may re-align the children, but the final layout must not depend on their
  // order.
  Client->SetAlign(alClient);
  Right->SetAlign(alRight);
  Top->SetAlign(alTop);
  Left->SetAlign(alLeft);
  Bottom->SetAlign(alBottom);
  // Top and Bottom take the full width first and leave rows 20 to 90. Left and Right share that
  // height, with Right starting at 200 - 30 = 170, and Client gets the columns from 40 to 170.
  EXPECT_EQ(Top->BoundsRect(), (TRect{0, 0, 200, 20}));
  EXPECT_EQ(Bottom->BoundsRect(), (TRect{0, 90, 200, 100}));
  EXPECT_EQ(Left->BoundsRect(), (TRect{0, 20, 40, 90}));
  EXPECT_EQ(Right->BoundsRect(), (TRect{170, 20, 200, 90}));
  EXPECT_EQ(Client->BoundsRect(), (TRect{40, 20, 170, 90}));

  Root.SetWidth(300);  // a resize re-aligns
  EXPECT_EQ(Client->BoundsRect(), (TRect{40, 20, 270, 90}));
  Top->SetVisible(false);  // so does a visibility change
  // The hidden Top gives up its 20 rows, so Left now starts at 0.
  EXPECT_EQ(Left->BoundsRect(), (TRect{0, 0, 40, 90}));
}

TEST(Controls, AnchorsKeepTheDistanceToTheAnchoredEdges) {
  TProbe Root(nullptr);
  Root.SetBounds(0, 0, 200, 100);
  TProbe* Fixed = NewProbe(&Root, "Fixed", TRect::FromBounds(10, 10, 20, 20));
  // FromBounds takes left, top, width and height, so this control ends 10 short of both the right
  // and the bottom edge.
  TProbe* Corner = NewProbe(&Root, "Corner", TRect::FromBounds(170, 70, 20, 20));
  TProbe* Stretch = NewProbe(&Root, "Stretch", TRect::FromBounds(10, 40, 180, 20));
  TProbe* Full = NewProbe(&Root, "Full", TRect::FromBounds(5, 5, 190, 90));
  Corner->SetAnchors({akRight, akBottom});
  Stretch->SetAnchors({akLeft, akTop, akRight});
  Full->SetAnchors({akLeft, akTop, akRight, akBottom});

  // The root grows by 50 and 30. Corner has only far anchors and moves by that much, to 220 and
  // 100; Stretch is held left and right, so its width goes from 180 to 230.
  Root.SetBounds(0, 0, 250, 130);
  EXPECT_EQ(Fixed->BoundsRect(), TRect::FromBounds(10, 10, 20, 20));
  EXPECT_EQ(Corner->BoundsRect(), TRect::FromBounds(220, 100, 20, 20));
  EXPECT_EQ(Stretch->BoundsRect(), TRect::FromBounds(10, 40, 230, 20));
  EXPECT_EQ(Full->BoundsRect(), TRect::FromBounds(5, 5, 240, 120));
}

TEST(Controls, ConstraintsAndAutoSizeShapeEverySizeRequest) {
  TProbe Root(nullptr);
  Root.SetBounds(0, 0, 50, 50);
  NewProbe(&Root, "Child", TRect::FromBounds(10, 20, 30, 40));
  // The limit acts at once on the present width of 50.
  Root.Constraints()->SetMaxWidth(45);
  EXPECT_EQ(Root.Width(), 45);
  Root.SetWidth(10);
  EXPECT_EQ(Root.Width(), 10);
  // Zero means no limit, not a width of zero.
  Root.Constraints()->SetMaxWidth(0);

  Root.SetAutoSize(true);  // encloses the visible unaligned children
  // The far edges of the child decide: 10 + 30 across and 20 + 40 down.
  EXPECT_EQ(Root.Width(), 40);
  EXPECT_EQ(Root.Height(), 60);
  Root.SetWidth(500);
  EXPECT_EQ(Root.Width(), 40);
}

TEST(Controls, WindowIsCreatedOnceWhenShownOrWhenJoiningAShownParent) {
  TForm Form(nullptr);
  TProbe* Early = NewProbe(&Form, "Early", {});
  // Having a parent is not enough; the form has not been shown yet.
  EXPECT_EQ(Early->Windows, 0);
  Form.Show();
  EXPECT_EQ(Early->Windows, 1);
  TProbe* Late = NewProbe(&Form, "Late", {});
  EXPECT_EQ(Late->Windows, 1);
  Form.Hide();
  Form.Show();
  // Hiding keeps the window, so showing again creates no second one.
  EXPECT_EQ(Early->Windows, 1);
  EXPECT_TRUE(Late->Showing());
}

TEST(Controls, FormOuterSizeIsClientSizePlusTheFrame) {
  TForm Form(nullptr);
  Form.SetClientWidth(511);
  Form.SetClientHeight(452);
  // The frame adds 16 across and 39 down: 511 + 16 = 527 and 452 + 39 = 491.
  EXPECT_EQ(Form.Width(), 527);
  EXPECT_EQ(Form.Height(), 491);
  EXPECT_EQ(Form.ClientRect(), (TRect{0, 0, 511, 452}));
}

TEST(Controls, DestroyingAParentDestroysItsChildrenWhateverOwnsThem) {
  auto Owner = std::make_unique<TComponent>(nullptr);
  auto* Parent = new TProbe(Owner.get());
  auto* Child = new TProbe(Owner.get());
  Child->SetParent(Parent);
  ASSERT_EQ(Owner->ComponentCount(), 2);
  delete Parent;
  // Child went with its parent and left the list of Owner too, which would otherwise delete it
  // again.
  EXPECT_EQ(Owner->ComponentCount(), 0);
}

TEST(Controls, ParentFontFollowsUntilTheChildSetsItsOwn) {
  TProbe Root(nullptr);
  TProbe* Child = NewProbe(&Root, "Child", {});
  Root.Font()->SetName("Verdana");
  EXPECT_EQ(Child->Font()->Name(), "Verdana");
  EXPECT_TRUE(Child->ParentFont());
  // Changing the size alone detaches the whole font, so the later change of name to Arial no
  // longer arrives.
  Child->Font()->SetSize(20);
  EXPECT_FALSE(Child->ParentFont());
  Root.Font()->SetName("Arial");
  EXPECT_EQ(Child->Font()->Name(), "Verdana");
}

#include "platform/StdCtrls.h"
#include "platform/TextMeasure.h"
#include "tests/support/RecordingCanvas.h"

TEST(Label, FitsItsCaptionInItsFontAndWrapsAtItsWidthWhenAsked) {
  TProbe Root(nullptr);
  auto* Label = new TLabel(&Root);
  Label->SetParent(&Root);
  Label->Font()->SetName("Times New Roman");
  Label->Font()->SetSize(12);
  Label->SetCaption("KorvoLabel7");
  EXPECT_EQ(Label->Width(), TextWidth(*Label->Font(), "KorvoLabel7"));
  EXPECT_EQ(Label->Height(), 19);

  Label->SetCaption("two words");
  const int OneLine = Label->Width();
  Label->SetWordWrap(true);
  // With automatic sizing on, the label would override the width set next. Turning it on again
  // keeps that width and adapts the height: one pixel too few for one line gives two lines of 19.
  Label->SetAutoSize(false);
  Label->SetWidth(OneLine - 1);
  Label->SetAutoSize(true);
  EXPECT_EQ(Label->Width(), OneLine - 1);
  EXPECT_EQ(Label->Height(), 38);
}

TEST(Label, PaintsItsTextAlignedInsideItsBox) {
  TProbe Root(nullptr);
  auto* Label = new TLabel(&Root);
  Label->SetParent(&Root);
  Label->SetAutoSize(false);
  Label->SetBounds(10, 20, 100, 40);
  // Leaves out the background, so the text is the sole operation recorded.
  Label->SetTransparent(true);
  Label->SetAlignment(taRightJustify);
  Label->SetLayout(tlBottom);
  Label->SetCaption("x");
  TRecordingCanvas Canvas;
  PaintControlTree(Label, Canvas);
  // Positions count from the label's own corner, so its place at 10, 20 in the root does not
  // enter.
  const int X = 100 - TextWidth(*Label->Font(), "x");
  const int Y = 40 - TextLineHeight(*Label->Font());
  ASSERT_EQ(Canvas.Operations.size(), 1u);
  EXPECT_EQ(Canvas.Operations[0],
            "TextOut (" + std::to_string(X) + "," + std::to_string(Y) + ") 'x'");
}
