// The kit's components: the page components that write the head and tail of a page, and the
// visual controls that a designer places on a form.
//
//  1. Events and page parts  the kit's event types (bound methods without a sender)
//  2. TKorvoComponent        base of the page components                  KorvoCtrlsBase.cpp
//     TKorvoHeader           <html> to <body>, and the closing tags
//  3. TKorvoCustomControl    base of every kit control: its cell, its HTML lines, its settings
//                            objects and their agreement with the window  KorvoCtrlsBase.cpp
//  4. GetCellControls        the cell entries of a container's visible kit controls
//  5. Content controls       the wrapped control, label, generic control and plain cell: one
//                            content line in their cell                   KorvoCtrlsContent.cpp
//  6. Containers, groups     a nested table in the container's cell; groups dissolve into the
//     and panel              parent's table                               KorvoCtrlsContainers.cpp
//  7. TKorvoImage            a picture in the window, an img in the page  KorvoCtrlsImage.cpp
//  8. TKorvoBorderGroup      a group whose cell draws borders on chosen    KorvoCtrlsBorder.cpp
//                            sides
//
// One header for the unit, one .cpp per class family: a family adds its section here (with its
// number and .cpp in this index) and its own KorvoCtrls<Family>.cpp, so that families can be
// written side by side without touching each other's code.
#pragma once

class TClassInfo;

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "html/HtmlProps.h"
#include "html/HtmlTag.h"
#include "kit/KorvoFont.h"
#include "layout/CellTable.h"
#include "layout/CellWriter.h"
#include "platform/Classes.h"
#include "platform/Controls.h"
#include "platform/Strings.h"

class TKorvoHtmlGenerator;
class TShape;

// --- 1. Events and page parts -----------------------------------------------------------------

// (inStrings) replaces a control's own HTML lines: the handler appends the lines to write.
using TKorvoGetHtmlEvent = TMethod<TStrings*>;
// (ioContent) edits a control's content text: the handler reads it and may replace it.
using TKorvoGenerateContentEvent = TMethod<std::string&>;
// (inTag) has the last say over a control's tag, after the control filled it.
using TKorvoUpdateTagEvent = TMethod<THtmlTag*>;

// The part of the page a page component is asked for: before the body, or after it.
enum TKorvoPagePart : uint8_t { ppOpening, ppClosing };

// --- 2. Page components -----------------------------------------------------------------------

// A non-visual component that writes lines before and after the page body. The generator runs
// every page component that its own owner owns: opening parts by ascending Priority, closing
// parts by descending Priority, so the parts nest.
class TKorvoComponent : public TComponent {
 public:
  explicit TKorvoComponent(TComponent* AOwner) : TComponent(AOwner) {}

  int Priority() const { return FPriority; }
  void SetPriority(int Value) { FPriority = Value; }

  // The generator running this component, set by its header stage and kept afterwards. Held by
  // free notification, so it reads null once that generator is gone.
  TKorvoHtmlGenerator* Generator() const { return FGenerator; }
  void SetGenerator(TKorvoHtmlGenerator* Value);

  // Appends the component's lines for Part. Abstract: the base class raises EAbstractError, so
  // that the class stays creatable by name like every other component.
  virtual void GeneratePart(TKorvoPagePart Part, TStrings& Strings);

  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  int FPriority = 0;
  TKorvoHtmlGenerator* FGenerator = nullptr;  // not owned
};

// The document head (title, page background, optional refresh and no-cache instructions) and
// the closing tags of the document.
class TKorvoHeader : public TKorvoComponent {
 public:
  static const TClassInfo& Published();
  using TKorvoComponent::TKorvoComponent;

  // The background written by the last run: the colour of the generator's container control,
  // read afresh on every run.
  TColor PageColor() const { return FPageColor; }
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& Value) { FTitle = Value; }
  // Seconds after which the browser reloads the page; 0 or less writes no refresh line.
  int RefreshSeconds() const { return FRefreshSeconds; }
  void SetRefreshSeconds(int Value) { FRefreshSeconds = Value; }
  bool PreventCache() const { return FPreventCache; }
  void SetPreventCache(bool Value) { FPreventCache = Value; }

  // Raises Exception when no generator runs this header: it has no page to take the title and
  // colour from.
  void GeneratePart(TKorvoPagePart Part, TStrings& Strings) override;

 private:
  TColor FPageColor = 0;
  std::string FTitle;
  int FRefreshSeconds = 0;
  bool FPreventCache = false;
};

// --- 3. TKorvoCustomControl -------------------------------------------------------------------

// The base of every kit control. In the window it shows its background and a dotted outline; in
// the page it is one cell of its parent's table. Publishing asks it three things: its rectangles
// (AddCells), how its td is filled (UpdateTag) and which lines it writes inside (GetHtml).
//
// It owns three settings objects for its whole life and keeps the window in step with them: a
// cell-format change re-synchronises the colours, an HTML-font change re-applies the window font.
// Should building them fail in the constructor, the control still comes into being (a page must
// not fail to load over one control) and the operations that need a missing part raise
// Exception naming the control instead of touching it.
class TKorvoCustomControl : public TCustomControl, public TCellWriter {
 public:
  static const TClassInfo& Published();
  explicit TKorvoCustomControl(TComponent* AOwner);
  ~TKorvoCustomControl() override;

  // Settings objects. The control never replaces them: the write accessors copy into them.
  THtmlTableDataProperty* CellFormat() const { return FCellFormat.get(); }
  // Copies another cell format's settings (Assign); any other class is refused with the
  // platform's cannot-assign error, leaving the settings as they were.
  void SetCellFormat(const TPersistent* Value);
  THtmlLinkProperty* HtmlLink() const { return FHtmlLink.get(); }
  // Copies Href and Target; the control keeps its own link object.
  void SetHtmlLink(const THtmlLinkPropertyBase* Value);
  TKorvoHtmlFont* HtmlFont() const { return FHtmlFont.get(); }
  void SetHtmlFont(const TPersistent* Value);

  const TKorvoGetHtmlEvent& OnGetHtml() const { return FOnGetHtml; }
  void SetOnGetHtml(TKorvoGetHtmlEvent Value) { FOnGetHtml = std::move(Value); }
  const TNotifyEvent& OnIndexedValueChanged() const { return FOnIndexedValueChanged; }
  void SetOnIndexedValueChanged(TNotifyEvent Value) { FOnIndexedValueChanged = std::move(Value); }
  const TNotifyEvent& OnNotify() const { return FOnNotify; }
  void SetOnNotify(TNotifyEvent Value) { FOnNotify = std::move(Value); }
  const TKorvoGenerateContentEvent& OnGenerateContent() const { return FOnGenerateContent; }
  void SetOnGenerateContent(TKorvoGenerateContentEvent Value) {
    FOnGenerateContent = std::move(Value);
  }
  const TKorvoUpdateTagEvent& OnUpdateTag() const { return FOnUpdateTag; }
  void SetOnUpdateTag(TKorvoUpdateTagEvent Value) { FOnUpdateTag = std::move(Value); }

  // The kit's own copy of the auto-size setting. It hides the platform's reading on purpose:
  // subclasses re-fit themselves in their SetAutoSize, and what they were asked for is this.
  bool AutoSize() const { return FAutoSize; }
  // Stores the setting, then hands it to the platform (which re-fits when it becomes True).
  void SetAutoSize(bool Value) override;

  // The dotted outline over the whole control, an owned child; painted by itself.
  TShape* Outline() const { return FOutline; }
  // Frees the outline, for parts of composite controls that are design elements themselves.
  void RemoveOutline();
  // True only while a constructor builds the parts; cell-format changes are not synchronised.
  bool Creating() const { return FCreating; }
  int IndexedValue() const { return FIndexedValue; }

  // Colour bookkeeping between the control and CellFormat: with ParentColor the cell records
  // the colour the control shows; without it the control shows the cell's colour.
  virtual void SyncFormat();
  // Appends one cell entry: this control and its BoundsRect.
  virtual void AddCells(TCellControlList& List);
  // Fills the control's td (alignment, colour, its own width, and its height only with
  // FixedMinimumSize), then lets OnUpdateTag have the last say, for any tag.
  void UpdateTag(THtmlTag& Tag) override;
  // The content text: the Caption, edited by OnGenerateContent.
  virtual void GenerateContent(std::string& Content);
  // Appends one line: link, font markup, content, closing markup, closing link. The line is
  // added also when empty; nothing in it is escaped.
  virtual void GenerateHtml(TStrings& Strings);
  // OnGetHtml when assigned (the control's own line is then not written), else GenerateHtml.
  void GetHtml(TStrings& Strings) override;
  // Stores Value, calls IndexedValueChanged, fires OnIndexedValueChanged. Not used by the kit
  // itself; for subclasses and applications.
  virtual void SetIndexedValue(int Index, int Value);
  virtual void Notify();

  void Loaded() override;
  // Client alignment sizes the control from outside, so it switches auto-size off first.
  void RequestAlign() override;
  void CMColorChanged() override;
  void CMTextChanged() override;
  void CMControlChange(TControl* AControl, bool Inserting) override;

 protected:
  // Change handlers of the settings objects.
  virtual void CellFormatChanged(TObject* Sender);
  virtual void HtmlFontChanged(TObject* Sender);
  virtual void HtmlLinkChanged(TObject* /*Sender*/) {}
  // Hooks for subclasses; nothing here.
  virtual void ControlInserted(TControl* /*AControl*/) {}
  virtual void TextChanged() {}
  virtual void ColorChanged() {}
  virtual void IndexedValueChanged(int /*Index*/) {}

  // Subclasses that build parts of their own in their constructor set this around it.
  void SetCreating(bool Value) { FCreating = Value; }
  // The kit's flag alone, for a subclass's constructor: the platform's auto-size (which re-fits
  // the control) waits for the first real SetAutoSize.
  void InitAutoSize(bool Value) { FAutoSize = Value; }

  // The settings objects for operations that cannot do without them (see the class comment).
  THtmlTableDataProperty& RequiredCellFormat() const;
  THtmlLinkProperty& RequiredHtmlLink() const;
  TKorvoHtmlFont& RequiredHtmlFont() const;

 private:
  void BuildParts();

  std::unique_ptr<THtmlTableDataProperty> FCellFormat;
  std::unique_ptr<THtmlLinkProperty> FHtmlLink;
  std::unique_ptr<TKorvoHtmlFont> FHtmlFont;
  TKorvoGetHtmlEvent FOnGetHtml;
  TNotifyEvent FOnIndexedValueChanged;
  TNotifyEvent FOnNotify;
  TKorvoGenerateContentEvent FOnGenerateContent;
  TKorvoUpdateTagEvent FOnUpdateTag;
  bool FAutoSize = false;
  TShape* FOutline = nullptr;  // owned as a child component
  bool FCreating = false;
  int FIndexedValue = 0;
};

// --- 4. GetCellControls -----------------------------------------------------------------------

// The cell entries of Container's direct children that are kit controls with their own Visible
// flag on, in child order. Other children, and whatever they hold, contribute nothing.
TCellControlList GetCellControls(const TWinControl& Container);

// --- 5. Content controls ----------------------------------------------------------------------

class TLabel;

// The base of the controls that show their content through a platform child, the display child,
// which they place and whose size they can adopt. Two sizing states, switched only by
// SetAutoSize: with AutoSize the control takes the display child's size and the child sits at
// (0, 0); without it the child (when it follows AutoSize) fills the control. A control without a
// display child (the image) sizes itself and leaves all of this alone.
class TKorvoWrappedControl : public TKorvoCustomControl {
 public:
  using TKorvoCustomControl::TKorvoCustomControl;

  // Created, owned and parented by the subclass; null when there is none, or once it has left.
  TControl* ContentControl() const { return FContentControl; }
  // When set, the control's AutoSize is handed on to the display child.
  bool ContentFollowsAutoSize() const { return FContentFollowsAutoSize; }
  // The display child's size; 0 without one.
  int ContentWidth() const;
  int ContentHeight() const;

  // At (0, 0) with AutoSize; otherwise where the cell format aligns it (by default left, and
  // in the middle vertically).
  virtual void PlaceContent();
  // Switches the child between sizing itself (unaligned) and filling the control.
  virtual void SetContentAutoSize(bool Value);
  // Takes the size that CanAutoSize proposes.
  virtual void FitToContent();

  // With AutoSize, every requested size becomes the content size.
  bool CanAutoSize(int& NewWidth, int& NewHeight) override;
  // The platform's re-fit, then the content size when AutoSize is on.
  void AdjustSize() override;
  void SetAutoSize(bool Value) override;
  void SyncFormat() override;
  void Loaded() override;
  void CMControlChange(TControl* AControl, bool Inserting) override;

 protected:
  // The caption goes to the display child, which is then fitted (not while loading).
  void TextChanged() override;
  // A font change (HtmlFont or Font) measures the display child anew: the control is fitted
  // again as for a caption change, so it has the size reading the form file gives it.
  void CMFontChanged() override;
  void SetContentControl(TControl* Value) { FContentControl = Value; }
  void SetContentFollowsAutoSize(bool Value) { FContentFollowsAutoSize = Value; }

 private:
  TControl* FContentControl = nullptr;  // a child component of this control
  bool FContentFollowsAutoSize = false;
};

// A text label: its caption inside the markup of its HTML font and link in the page, a platform
// label in the window showing the caption in the matching display font. AutoSize is on from
// creation (the kit's flag only: the platform's auto-size waits for the first write).
class TKorvoLabel : public TKorvoWrappedControl {
 public:
  static const TClassInfo& Published();
  explicit TKorvoLabel(TComponent* AOwner);

  // Without AutoSize the display label wraps its words at the control's width.
  void SetAutoSize(bool Value) override;
  // Also aligns the display label's text as the page aligns the cell's content.
  void SyncFormat() override;

 private:
  TLabel* DisplayLabel() const;
};

// A free block of HTML: the caption, or what OnGenerateContent makes of it, reaches the page
// unchanged. Shown in the window as a hatched box.
class TKorvoGenericControl : public TKorvoCustomControl {
 public:
  static const TClassInfo& Published();
  using TKorvoCustomControl::TKorvoCustomControl;

  // Stored and read back by form files; no operation consults it (the HTML font is always
  // written).
  bool UseFont() const { return FUseFont; }
  void SetUseFont(bool Value) { FUseFont = Value; }

 protected:
  void Paint() override;

 private:
  bool FUseFont = false;
};

// A plain cell that exists for its td. FixedMinimumSize is on from creation, so the cell keeps
// its height in the page.
class TKorvoCell : public TKorvoCustomControl {
 public:
  static const TClassInfo& Published();
  explicit TKorvoCell(TComponent* AOwner);
};

// --- 6. Containers, groups and panel ----------------------------------------------------------

class THtmlTableGenerator;

// A kit control that holds kit controls and writes them as a nested table over its own area, in
// its own cell of the parent's table. Children are laid out in the container's coordinates.
class TKorvoCustomContainer : public TKorvoCustomControl {
 public:
  // Accepts children; 192 x 132; the cell aligned to the top.
  explicit TKorvoCustomContainer(TComponent* AOwner);
  ~TKorvoCustomContainer() override;

  // A new list, the caller's: the entries of the visible kit children (GetCellControls).
  virtual TCellControlList GetChildCells();
  // The area the nested table covers: the whole container.
  virtual int GetTableHeight();
  virtual int GetTableWidth();
  // Creates the table generator and builds its cell table from GetChildCells over
  // GetTableWidth x GetTableHeight. Subclasses configure the generator further after it.
  virtual void PrepareGenerator();

  // The nested table instead of a content line: caption, font, link and OnGenerateContent of a
  // container never reach the page. OnGetHtml, when assigned, still replaces it (GetHtml).
  void GenerateHtml(TStrings& Strings) override;

 protected:
  // Exists only inside GenerateHtml, from PrepareGenerator on.
  THtmlTableGenerator* TableGenerator() const { return FTableGenerator.get(); }

 private:
  std::unique_ptr<THtmlTableGenerator> FTableGenerator;
};

// A container that dissolves into its parent's table: it hands in its visible children's
// entries, moved into the parent's coordinates, and has no cell of its own. Its own cell format,
// colour, link, font and events therefore never reach the page.
class TKorvoCustomGroup : public TKorvoCustomContainer {
 public:
  using TKorvoCustomContainer::TKorvoCustomContainer;

  // Records the group's colour in the cell format when that follows the parent; never the
  // other way round.
  void SyncFormat() override;
  // The children's entries, moved by the group's position; none for the group itself.
  void AddCells(TCellControlList& List) override;
  // Nothing: a group has no cell to write into.
  void GenerateHtml(TStrings& Strings) override;
};

class TKorvoGroup : public TKorvoCustomGroup {
 public:
  static const TClassInfo& Published();
  using TKorvoCustomGroup::TKorvoCustomGroup;
};

// A container proper. With AutoSize it encloses its visible children (the platform's rule).
class TKorvoPanel : public TKorvoCustomContainer {
 public:
  static const TClassInfo& Published();
  using TKorvoCustomContainer::TKorvoCustomContainer;
};

// --- 7. TKorvoImage ---------------------------------------------------------------------------

class TPicture;

// A picture in the window and an img element in the page. The window loads the file named by
// Image lazily, at the next paint; the page refers to the file by src and never depends on it
// having been loaded. Sizing: AutoSize (the default) pins the control to the picture's size and
// writes that size; Stretch draws at and writes the control's size; with neither, the picture
// sits at its natural size where the cell format aligns it and no size is written. AutoSize and
// Stretch are never both on after a write.
class TKorvoImage : public TKorvoWrappedControl {
 public:
  static const TClassInfo& Published();
  explicit TKorvoImage(TComponent* AOwner);
  ~TKorvoImage() override;

  // The picture file on the designing machine; cut to ShortTextMaxChars characters. A write
  // marks the picture for reloading at the next paint.
  const TImageFileName& Image() const { return FImage; }
  void SetImage(const TImageFileName& Value);
  // The alt text; when empty, the file name part of Image.
  const std::string& AltText() const { return FAltText; }
  void SetAltText(const std::string& Value) { FAltText = Value; }
  // Switching it on switches AutoSize off.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value);
  // The local folder that corresponds to the server's root; src is relative to it.
  const std::string& LocalRoot() const { return FLocalRoot; }
  void SetLocalRoot(const std::string& Value) { FLocalRoot = Value; }
  // Put before the path in src.
  const std::string& ServerRoot() const { return FServerRoot; }
  void SetServerRoot(const std::string& Value) { FServerRoot = Value; }
  // The border attribute, always written.
  int Border() const { return FBorder; }
  void SetBorder(int Value) { FBorder = Value; }

  // The picture last loaded; a failed load leaves it as it was.
  TPicture* Picture() const { return FPicture.get(); }
  // Image changed since the last paint.
  bool PictureStale() const { return FPictureStale; }

  // Switching it on switches Stretch off; either way the size limits are brought up to date.
  void SetAutoSize(bool Value) override;
  void SyncFormat() override;

  // Minimum and maximum size both W x H; 0 means no limit.
  void PinSize(int AWidth, int AHeight);
  // No limits, except with AutoSize and a loaded picture: then pinned to the picture's size.
  void UpdatePictureSize();
  // What a paint does before it draws: when Image changed since (PictureStale), clears the
  // flag, reads the file and fits the size (UpdatePictureSize, also after a failed read), so a
  // program that publishes without painting gets the page a painted form gives
  // (UpdatePictures, KorvoPictures.h). A failed read keeps the previous picture, as in a paint,
  // and its message is returned; empty when the file was read or nothing was to be read.
  std::string UpdatePicture();
  // ServerRoot, then Image relative to LocalRoot (or its file name alone) as a URL path
  // (UrlPathText: "pic #1?.png" is "pic%20%231%3F.png"), with forward slashes.
  std::string ImageSource() const;
  // One line: the link's opening text, the img tag (src, border, width, height, alt), the
  // link's closing text.
  void GenerateHtml(TStrings& Strings) override;

 protected:
  void CreateWnd() override;
  // Loads a stale picture, then draws it by the sizing rule.
  void Paint() override;

 private:
  bool HasPicture() const;  // a graphic that is not empty
  // Failures keep the previous picture; the message of a failure, empty when read (or when
  // Image is empty: nothing to read).
  std::string LoadPicture();

  std::unique_ptr<TPicture> FPicture;
  bool FPictureStale = false;
  TImageFileName FImage;
  std::string FAltText;
  bool FStretch = false;
  std::string FLocalRoot;
  std::string FServerRoot;
  int FBorder = 0;
};

// --- 8. TKorvoBorderGroup ---------------------------------------------------------------------

enum TKorvoBorder : uint8_t { tbLeft, tbTop, tbRight, tbBottom };
using TKorvoBorders = TSet<TKorvoBorder>;
const TEnumInfo& EnumInfo(TKorvoBorder);

// A group framed by solid colour: eight plain cells (four side strips, four corner squares) that
// publish as coloured table cells around the content, and an inner group that holds everything
// placed into the border group. Being a group, it adds no cell of its own; its visible border
// cells and the inner group's children flatten into the enclosing table.
class TKorvoBorderGroup : public TKorvoCustomGroup {
 public:
  static const TClassInfo& Published();
  // Index of each border cell in BorderCells().
  enum : int {
    bcLeft,
    bcTop,
    bcRight,
    bcBottom,
    bcLeftTop,
    bcRightTop,
    bcLeftBottom,
    bcRightBottom
  };
  static constexpr int BorderCellCount = 8;

  explicit TKorvoBorderGroup(TComponent* AOwner);

  TKorvoBorders Borders() const { return FBorders; }
  void SetBorders(TKorvoBorders Value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  TColor BorderColor() const { return FBorderColor; }
  // Recolours the eight cells through their cell formats; moves nothing.
  void SetBorderColor(TColor Value);
  // Stored and read back; the frame is colour only, so it changes nothing on the page.
  const std::string& BorderGraphic() const { return FBorderGraphic; }
  void SetBorderGraphic(const std::string& Value);

  TKorvoCell* BorderCells(int Index) const { return FBorderCells.at(Index); }
  TKorvoGroup* InnerGroup() const { return FInnerGroup; }

  // Shows the cells of the present sides, lays out the frame and fits the inner group inside it.
  void UpdateBorders();

  void Loaded() override;
  TComponent* GetChildOwner() override;
  TComponent* GetChildParent() override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 protected:
  void ControlInserted(TControl* AControl) override;
  void CreateWnd() override;

 private:
  void ArrangeBorderCells();
  void PlaceInnerGroup();

  TKorvoBorders FBorders{tbLeft, tbTop, tbRight, tbBottom};
  int FBorderWidth = 4;
  TColor FBorderColor = clBtnShadow;
  std::string FBorderGraphic;
  std::array<TKorvoCell*, BorderCellCount> FBorderCells{};  // owned as child components
  TKorvoGroup* FInnerGroup = nullptr;                       // owned as a child component
};
