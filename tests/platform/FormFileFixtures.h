// Small classes for the form-file tests and the form reader's fuzz target: a root form with
// published methods, a plain control publishing one property of every kind, a panel, a
// composite that keeps its children in an inner panel, a box that owns its children itself, and
// a non-visual component. They log what the reader does to them (write accessors with the
// loading state, Loaded) and count their live instances, so that tests can see the order of a
// read and that a failed one leaves nothing behind.
#pragma once

#include <string>
#include <vector>

#include "platform/ClassInfo.h"
#include "platform/Controls.h"
#include "platform/Strings.h"

// Supplies components whose write accessors and Loaded overrides append to one shared log and
// whose construction and destruction move one shared live count. Each class describes itself in
// Published, which builds its property table on the first call, on top of its base's table, and
// then returns that same table. RegisterFixtureClasses has to run before a read that creates these
// classes by name. Neither the log nor the count is reset here, so a test clears the log itself
// and compares the count with a value it took beforehand.
enum TFixtureShape : uint8_t { shCircle, shSquare, shTriangle };
// The unnamed argument only picks the overload by its type. The names stand in the order of the
// enumerators, so shTriangle, value 2, is the third.
inline const TEnumInfo& EnumInfo(TFixtureShape) {
  return EnumNames<TFixtureShape>({"shCircle", "shSquare", "shTriangle"});
}
enum TFixtureSide : uint8_t { sdLeft, sdTop, sdRight, sdBottom };
inline const TEnumInfo& EnumInfo(TFixtureSide) {
  return EnumNames<TFixtureSide>({"sdLeft", "sdTop", "sdRight", "sdBottom"});
}
using TFixtureSides = TSet<TFixtureSide>;
using TMeasureEvent = TMethod<int, std::string&>;

// A static inside an inline function is one object for the whole program, so the fixtures and the
// tests see the same lines even from different source files.
inline std::vector<std::string>& FixtureLog() {
  static std::vector<std::string> Lines;
  return Lines;
}
inline int& FixtureLive() {
  static int Count = 0;
  return Count;
}
// A member that counts the live fixture instances.
struct TFixtureCounted {
  // Counting in a member rather than in each class keeps the count right when a constructor
  // throws: a member already built is destroyed again, which takes its one back.
  TFixtureCounted() { ++FixtureLive(); }
  ~TFixtureCounted() { --FixtureLive(); }
  // A generated copy constructor would not count, yet the copy's destructor would: one object and
  // its copy would go 1, 1, 0, -1.
  TFixtureCounted(const TFixtureCounted&) = delete;
  TFixtureCounted& operator=(const TFixtureCounted&) = delete;
};

inline std::string LoadingText(const TComponent& C) { return C.IsLoading() ? " (loading)" : ""; }

// A sub-object with a nested sub-object of its own (Format.Font.Name).
class TFixtureFormat : public TPersistent {
 public:
  TFixtureShape Shape() const { return FShape; }
  void SetShape(TFixtureShape Value) { FShape = Value; }
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }
  int Margin() const { return FMargin; }
  void SetMargin(int Value) { FMargin = Value; }
  TFont* Font() const { return FFont.get(); }

  // The defaults of Shape and Color repeat the initial values of FShape and FColor, and have to
  // change with them. Font has a getter only, so it takes values through its own properties, as in
  // Format.Font.Name.
  static const TClassInfo& Published() {
    using T = TFixtureFormat;
    // clang-format off
    static const auto Info = TClassInfo::Derived<T, TPersistent>("TFixtureFormat")
        .Property("Shape", &T::Shape, &T::SetShape, Default(shCircle))
        .Color("Color", &T::Color, &T::SetColor, Default(clNone))
        .Property("Margin", &T::Margin, &T::SetMargin)
        .Object("Font", &T::Font);
    // clang-format on
    return Info;
  }

 private:
  TFixtureShape FShape = shCircle;
  TColor FColor = clNone;
  int FMargin = 0;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

// The bounds every fixture control publishes first.
template <typename T, typename Base>
TClassInfoOf<T> FixtureControlInfo(const char* ClassName) {
  // Returned by value, so that each class chains its own entries behind the bounds before it
  // stores the finished table.
  return TClassInfo::Derived<T, Base>(ClassName)
      .Property("Left", &T::Left, &T::SetLeft)
      .Property("Top", &T::Top, &T::SetTop)
      .Property("Width", &T::Width, &T::SetWidth)
      .Property("Height", &T::Height, &T::SetHeight);
}

// A plain control publishing one property of every kind.
class TFixtureControl : public TControl {
 public:
  explicit TFixtureControl(TComponent* AOwner) : TControl(AOwner) {}

  // The table takes &T::SetCaption, which names this version and not the base's, so a caption read
  // from a file is logged before it is stored.
  void SetCaption(const std::string& Value) {
    FixtureLog().push_back(Name() + ".Caption" + LoadingText(*this));
    TControl::SetCaption(Value);
  }
  int Count() const { return FCount; }
  void SetCount(int Value) {
    // Thrown before the assignment, so FCount keeps its old value. The reader is expected to turn
    // this into a read error that names the property; 0 is still accepted.
    if (Value < 0) throw EConvertError("Count must not be negative");
    FCount = Value;
  }
  bool Flag() const { return FFlag; }
  void SetFlag(bool Value) { FFlag = Value; }
  double Ratio() const { return FRatio; }
  void SetRatio(double Value) { FRatio = Value; }
  TFixtureShape Shape() const { return FShape; }
  void SetShape(TFixtureShape Value) { FShape = Value; }
  TFixtureSides Sides() const { return FSides; }
  void SetSides(TFixtureSides Value) { FSides = Value; }
  TFixtureFormat* Format() const { return FFormat.get(); }
  TStrings* Lines() const { return FLines.get(); }
  void SetLines(const TStrings* Value) { FLines->Assign(Value); }
  // Serves as the Stored condition of Color: while ParentColor is true the color is the parent's
  // and not this control's own. IsFontStored does the same for Font.
  bool IsColorStored() const { return !ParentColor(); }
  bool IsFontStored() const { return !ParentFont(); }

  TFixtureControl* Buddy() const { return FBuddy; }
  // FBuddy does not own the control it points to, so the two are tied by a free notification. The
  // old buddy has to be released before FBuddy is overwritten, as its address is lost afterwards.
  // With nil the old tie is cut and no new one is made.
  void SetBuddy(TFixtureControl* Value) {
    FixtureLog().push_back(Name() + ".Buddy=" + (Value ? Value->Name() : "nil") +
                           LoadingText(*this));
    if (FBuddy) FBuddy->RemoveFreeNotification(this);
    FBuddy = Value;
    if (FBuddy) FBuddy->FreeNotification(this);
  }
  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
  const TMeasureEvent& OnMeasure() const { return FOnMeasure; }
  void SetOnMeasure(TMeasureEvent Value) { FOnMeasure = std::move(Value); }

  // Clears the reference when the buddy goes away, which would otherwise leave FBuddy dangling.
  // Only the address is compared, so nothing is read from a component that is being destroyed.
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FBuddy) FBuddy = nullptr;
  }
  void Loaded() override {
    TControl::Loaded();
    FixtureLog().push_back(Name() + ".Loaded");
  }

  // Format and Font are entered with Object and take values only through their sub-properties,
  // while Lines has a setter and can also be given a whole list, as in Lines = ( 'x' ).
  static const TClassInfo& Published() {
    using T = TFixtureControl;
    // clang-format off
    static const auto Info = FixtureControlInfo<T, TControl>("TFixtureControl")
        .Property("Align", &T::Align, &T::SetAlign, Default(alNone))
        .Property("Anchors", &T::Anchors, &T::SetAnchors, Default(DefaultAnchors))
        .Property("Caption", &T::Caption, &T::SetCaption)
        .Color("Color", &T::Color, &T::SetColor, Stored(&T::IsColorStored))
        .Property("ParentColor", &T::ParentColor, &T::SetParentColor, Default(true))
        .Property("Cursor", &T::Cursor, &T::SetCursor, Default(0), CursorIdents)
        .Property("Count", &T::Count, &T::SetCount, Default(5))
        .Property("Flag", &T::Flag, &T::SetFlag)
        .Property("Ratio", &T::Ratio, &T::SetRatio, Default(0.0))
        .Property("Shape", &T::Shape, &T::SetShape)
        .Property("Sides", &T::Sides, &T::SetSides)
        .Object("Format", &T::Format)
        .Object("Font", &T::Font, Stored(&T::IsFontStored))
        .Property("ParentFont", &T::ParentFont, &T::SetParentFont, Default(true))
        .Property("Lines", &T::Lines, &T::SetLines)
        .Property("Buddy", &T::Buddy, &T::SetBuddy)
        .Property("OnClick", &T::OnClick, &T::SetOnClick)
        .Property("OnMeasure", &T::OnMeasure, &T::SetOnMeasure)
        .Property("Visible", &T::Visible, &T::SetVisible, Default(true));
    // clang-format on
    return Info;
  }

 private:
  TFixtureCounted FCounted;
  // Equal to Default(5) in Published. As it is not zero, a test can tell a Count = 0 that was read
  // from one that was never written.
  int FCount = 5;
  bool FFlag = false;
  double FRatio = 0;
  TFixtureShape FShape = shCircle;
  TFixtureSides FSides;
  std::unique_ptr<TFixtureFormat> FFormat = std::make_unique<TFixtureFormat>();
  std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
  TFixtureControl* FBuddy = nullptr;
  TNotifyEvent FOnClick;
  TMeasureEvent FOnMeasure;
};

class TFixturePanel : public TWinControl {
 public:
  explicit TFixturePanel(TComponent* AOwner) : TWinControl(AOwner) {}
  void SetCaption(const std::string& Value) {
    FixtureLog().push_back(Name() + ".Caption" + LoadingText(*this));
    TControl::SetCaption(Value);
  }
  void Loaded() override {
    TWinControl::Loaded();
    FixtureLog().push_back(Name() + ".Loaded");
  }
  static const TClassInfo& Published() {
    using T = TFixturePanel;
    // clang-format off
    static const auto Info = FixtureControlInfo<T, TWinControl>("TFixturePanel")
        .Property("Caption", &T::Caption, &T::SetCaption);
    // clang-format on
    return Info;
  }

 private:
  TFixtureCounted FCounted;
};

// A composite: its working part, an inner panel it owns, holds the children that a form file
// lists under it; the file never shows the inner panel.
class TFixtureComposite : public TWinControl {
 public:
  explicit TFixtureComposite(TComponent* AOwner) : TWinControl(AOwner) {
    // Owned by the composite and not by the form, so the name Inner is taken in the composite's
    // own list and two composites on one form do not clash.
    FInner = new TFixturePanel(this);
    FInner->SetName("Inner");
    FInner->SetParent(this);
  }
  TFixturePanel* Inner() const { return FInner; }
  // The reader makes this the parent of the children listed under the composite; their owner stays
  // the form.
  TComponent* GetChildParent() override { return FInner; }
  // The counterpart of GetChildParent: it reports the inner panel's children and leaves out the
  // panel itself. Both have to name the same container, or a form written out and read back would
  // change its structure.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
    FInner->GetChildren(Proc, Root);
  }
  static const TClassInfo& Published() {
    using T = TFixtureComposite;
    // clang-format off
    static const auto Info = FixtureControlInfo<T, TWinControl>("TFixtureComposite")
        .Property("Caption", &T::Caption, &T::SetCaption);
    // clang-format on
    return Info;
  }

 private:
  TFixtureCounted FCounted;
  TFixturePanel* FInner;  // owned as a component
};

// A box that owns the children read for it (as a frame does), so that they are named after it:
// Box1.Edit1.
class TFixtureOwnerBox : public TWinControl {
 public:
  explicit TFixtureOwnerBox(TComponent* AOwner) : TWinControl(AOwner) {}
  // Children go into the box's own component list, so a reference from outside has to spell the
  // path, as in Box1.Label3.
  TComponent* GetChildOwner() override { return this; }
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
    // Passes the box in place of the given Root, because the children read into it are owned by
    // the box and not by the form.
    TWinControl::GetChildren(Proc, this);
  }
  static const TClassInfo& Published() {
    static const auto Info = FixtureControlInfo<TFixtureOwnerBox, TWinControl>("TFixtureOwnerBox");
    return Info;
  }

 private:
  TFixtureCounted FCounted;
};

// A non-visual component.
class TFixtureWidget : public TComponent {
 public:
  explicit TFixtureWidget(TComponent* AOwner) : TComponent(AOwner) {}
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value) { FTitle = Value; }
  TControl* Target() const { return FTarget; }
  void SetTarget(TControl* Value) {
    FixtureLog().push_back(Name() + ".Target=" + (Value ? Value->Name() : "nil") +
                           LoadingText(*this));
    if (FTarget) FTarget->RemoveFreeNotification(this);
    FTarget = Value;
    if (FTarget) FTarget->FreeNotification(this);
  }
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FTarget) FTarget = nullptr;
  }
  void Loaded() override {
    TComponent::Loaded();
    FixtureLog().push_back(Name() + ".Loaded");
    // Lets a form file make Loaded fail on demand. This is the last stage of a read, when the
    // components exist and their references are set, so the cleanup has the most to undo. The log
    // line is already written by then.
    if (Tag() == 13) throw EInvalidOperation("unlucky tag");
  }
  static const TClassInfo& Published() {
    using T = TFixtureWidget;
    // clang-format off
    static const auto Info = TClassInfo::Derived<T, TComponent>("TFixtureWidget")
        .Property("Title", &T::Title, &T::SetTitle)
        .Property("Target", &T::Target, &T::SetTarget)
        .Property("OnChange", &T::OnChange, &T::SetOnChange);
    // clang-format on
    return Info;
  }

 private:
  TFixtureCounted FCounted;
  std::string FTitle;
  TControl* FTarget = nullptr;
  TNotifyEvent FOnChange;
};

// The root: publishes handlers, and lists its controls and then its non-visual components.
class TFixtureForm : public TWinControl {
 public:
  explicit TFixtureForm(TComponent* AOwner) : TWinControl(AOwner) {}

  void FormCreate(TObject* Sender) { FixtureLog().push_back("FormCreate"); }
  // Sender has to be a TComponent, as the cast is not checked.
  void ControlClick(TObject* Sender) {
    FixtureLog().push_back("ControlClick " + static_cast<TComponent*>(Sender)->Name());
  }
  // Its signature is that of TMeasureEvent and not of TNotifyEvent, so it also serves as the
  // handler that does not fit OnClick.
  void MeasureText(int Index, std::string& Text) { Text = "measured " + std::to_string(Index); }

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override {
    TWinControl::GetChildren(Proc, Root);
    // The form also owns controls that sit inside panels. The cast skips controls, so that a label
    // in Panel1 is not listed a second time directly under the form.
    for (int I = 0; I < ComponentCount(); ++I)
      if (!dynamic_cast<TControl*>(Components(I))) Proc(Components(I));
  }
  void Loaded() override {
    TWinControl::Loaded();
    FixtureLog().push_back(Name() + ".Loaded");
  }

  static const TClassInfo& Published() {
    using T = TFixtureForm;
    // clang-format off
    static const auto Info = FixtureControlInfo<T, TWinControl>("TFixtureForm")
        .Property("Caption", &T::Caption, &T::SetCaption)
        .Color("Color", &T::Color, &T::SetColor)
        .Property("OnCreate", &T::OnCreate, &T::SetOnCreate)
        .Method("FormCreate", &T::FormCreate)
        .Method("ControlClick", &T::ControlClick)
        .Method("MeasureText", &T::MeasureText);
    // clang-format on
    return Info;
  }

 private:
  TFixtureCounted FCounted;
  TNotifyEvent FOnCreate;
};

// Runs before each reader test, so repeated registration has to be harmless. TFixtureFormat is no
// component; it is here to give the tests a class that is known but cannot be created.
inline void RegisterFixtureClasses() {
  RegisterClasses<TFixtureForm, TFixtureControl, TFixturePanel, TFixtureComposite, TFixtureOwnerBox,
                  TFixtureWidget, TFixtureFormat>();
}
