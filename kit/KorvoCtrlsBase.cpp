// KorvoCtrls, base part: page components, the base kit control and GetCellControls.
#include <utility>

#include "html/HtmlText.h"
#include "kit/ComponentRef.h"
#include "kit/KorvoCtrls.h"
#include "kit/KorvoGenerator.h"
#include "platform/ClassInfo.h"
#include "platform/ExtCtrls.h"

namespace {

// Shared by the three Required accessors. Since it cannot return, each of them can dereference its
// pointer right after the null check.
[[noreturn]] void RaiseMissingPart(const TComponent& Control, const char* Part) {
  throw Exception(ComponentDisplayName(Control) + " has no " + Part +
                  ": it could not be created with the control");
}

}  // namespace

// --- TKorvoComponent --------------------------------------------------------------------------

void TKorvoComponent::SetGenerator(TKorvoHtmlGenerator* Value) {
  SetComponentReference(FGenerator, *this, Value);
}

// Stands in for a pure virtual method: a subclass that does not override it ends in AbstractError,
// which is given the object's class name.
void TKorvoComponent::GeneratePart(TKorvoPagePart Part, TStrings& Strings) {
  AbstractError(ClassName(), "GeneratePart");
}

void TKorvoComponent::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Without this, a generator destroyed before this component would leave a dangling pointer.
  // Cleared, it shows up as the null that TKorvoHeader::GeneratePart tests for.
  if (Operation == opRemove && AComponent == FGenerator) FGenerator = nullptr;
}

// --- TKorvoHeader -----------------------------------------------------------------------------

void TKorvoHeader::GeneratePart(TKorvoPagePart Part, TStrings& Strings) {
  TKorvoHtmlGenerator* const Runner = Generator();
  if (Runner == nullptr)
    throw Exception(ComponentDisplayName(*this) +
                    " cannot write its part of the page: no generator is running it");
  // Title and colour are refreshed ahead of the switch, so this happens for the closing part as
  // well as the opening one, and the body rule below uses the container's colour as it is now.
  Runner->SetPageTitle(FTitle);
  FPageColor = Runner->ContainerControl().Color();
  switch (Part) {
    case ppOpening:
      Strings.Add("<html>");
      Strings.Add("<head>");
      if (!FTitle.empty()) Strings.Add(" <title>" + FTitle + "</title>");
      Strings.Add(" <style type=\"text/css\">");
      Strings.Add("\tbody { background: " + ColorToHtml(FPageColor) + "; color: black; margin: 0}");
      // These follow the body rule, so under CSS ordering a rule of equal weight among them
      // overrides it. They must be known by the time the opening is written, because the style
      // element is closed right after.
      for (const std::string& Rule : Runner->TakePageStyleRules()) Strings.Add(Rule);
      Strings.Add(" </style>");
      // Zero and negative values both mean no reload; 30 writes a CONTENT of "30".
      if (FRefreshSeconds > 0)
        Strings.Add(" <META HTTP-EQUIV=Refresh CONTENT=\"" + IntToStr(FRefreshSeconds) + "\">");
      Strings.Add("</head>");
      Strings.Add("<body>");
      if (FPreventCache) {
        Strings.Add(" <META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">");
        Strings.Add(" <META HTTP-EQUIV=\"Expires\" CONTENT=\"-1\">");
      }
      break;
    case ppClosing:
      Strings.Add("</body>");
      Strings.Add("</html>");
      break;
  }
}

// --- TKorvoCustomControl: construction --------------------------------------------------------

TKorvoCustomControl::TKorvoCustomControl(TComponent* AOwner) : TCustomControl(AOwner) {
  // While this is set, CellFormatChanged does nothing, so changes made to the cell format during
  // construction do not start a colour sync on a half-built control.
  FCreating = true;
  try {
    // Parts are built in a fixed order, and an exception skips the rest. If creating the link
    // fails, the outline and cell format exist, but the link and the font stay null.
    BuildParts();
  } catch (...) {
    // A control that lacks a part still loads; the operations that need the part say so.
  }
  // Reached after a failure too, since the catch swallows everything; otherwise cell format
  // changes would be ignored for the control's whole life.
  FCreating = false;
}

void TKorvoCustomControl::BuildParts() {
  // A dotted frame filling the whole client area; the clear brush keeps it from painting over what
  // lies inside.
  FOutline = new TShape(this);  // owned by this control as a component
  FOutline->SetParent(this);
  FOutline->SetAlign(alClient);
  FOutline->Brush()->SetStyle(bsClear);
  FOutline->Pen()->SetStyle(psDot);

  FCellFormat = std::make_unique<THtmlTableDataProperty>();
  FCellFormat->SetAlignV(vaTop);  // before the handler is installed: nothing to report yet
  FCellFormat->SetOnChange(TNotifyEvent(this, &TKorvoCustomControl::CellFormatChanged));

  FHtmlLink = std::make_unique<THtmlLinkProperty>();
  FHtmlLink->SetOnChange(TNotifyEvent(this, &TKorvoCustomControl::HtmlLinkChanged));

  FHtmlFont = std::make_unique<TKorvoHtmlFont>();
  // Brings the window font in line with the new object's initial settings. The handler installed
  // next does the same for later changes only.
  FHtmlFont->ApplyToFont(*Font());
  FHtmlFont->SetOnChange(TNotifyEvent(this, &TKorvoCustomControl::HtmlFontChanged));
}

TKorvoCustomControl::~TKorvoCustomControl() {
  // The settings objects go before the platform control, in reverse order of creation; the
  // outline goes with the inherited destruction, as an owned child.
  FHtmlFont.reset();
  FHtmlLink.reset();
  FCellFormat.reset();
}

// Publishing code and setters go through this and its two siblings, so a part that failed to build
// gives an error naming the control instead of a null dereference. SyncFormat and HtmlFontChanged
// test the pointers themselves, because for them a missing part is no error.
THtmlTableDataProperty& TKorvoCustomControl::RequiredCellFormat() const {
  if (!FCellFormat) RaiseMissingPart(*this, "cell format");
  return *FCellFormat;
}

THtmlLinkProperty& TKorvoCustomControl::RequiredHtmlLink() const {
  if (!FHtmlLink) RaiseMissingPart(*this, "HTML link");
  return *FHtmlLink;
}

TKorvoHtmlFont& TKorvoCustomControl::RequiredHtmlFont() const {
  if (!FHtmlFont) RaiseMissingPart(*this, "HTML font");
  return *FHtmlFont;
}

// --- TKorvoCustomControl: properties ----------------------------------------------------------

void TKorvoCustomControl::SetCellFormat(const TPersistent* Value) {
  // Copies into the existing object rather than replacing it; the control keeps its own instance
  // and does not take ownership of Value.
  RequiredCellFormat().Assign(Value);
}

void TKorvoCustomControl::SetHtmlLink(const THtmlLinkPropertyBase* Value) {
  // Fetched first, so a control without a link reports that even when Value is null. The reference
  // also supplies the class name for the nil error and the address for the self-assignment test.
  THtmlLinkProperty& Link = RequiredHtmlLink();
  if (Value == nullptr) throw EConvertError("Cannot assign a nil to a " + Link.ClassName());
  if (Value == &Link) return;
  Link.SetHref(Value->Href());
  Link.SetTarget(Value->Target());
}

void TKorvoCustomControl::SetHtmlFont(const TPersistent* Value) {
  RequiredHtmlFont().Assign(Value);
}

void TKorvoCustomControl::SetAutoSize(bool Value) {
  // Loaded reads this copy to decide whether to adjust the size, so it has to change together with
  // the inherited setting.
  FAutoSize = Value;
  TCustomControl::SetAutoSize(Value);
}

// --- TKorvoCustomControl: window state --------------------------------------------------------

void TKorvoCustomControl::CellFormatChanged(TObject* Sender) {
  // Changes that arrive while a form is loading are dropped here and made good by the single
  // SyncFormat call in Loaded.
  if (!FCreating && !IsLoading()) SyncFormat();
}

void TKorvoCustomControl::HtmlFontChanged(TObject* Sender) {
  if (FHtmlFont) FHtmlFont->ApplyToFont(*Font());
}

// Keeps the control's colour and the cell format's colour equal. The format's ParentColor picks
// the direction: when true the control's colour is copied into the format, when false the format's
// colour is pushed to the control.
void TKorvoCustomControl::SyncFormat() {
  // Colour notifications reach a control whose cell format could not be built, too; there is
  // nothing to keep in agreement then.
  if (!FCellFormat) return;
  // Must come before the branch: the colour recorded below has to be the one the control holds
  // after this setting has taken effect.
  SetParentColor(FCellFormat->ParentColor());
  if (FCellFormat->ParentColor()) {
    // Only a record of the inherited colour: reporting it would run this again for nothing.
    FCellFormat->RecordColor(Color());
  } else {
    // A real change comes back through CMColorChanged, whose second pass finds both agreeing.
    SetColor(FCellFormat->Color());
    // Called even if SetColor changed nothing. When the format has its own colour, one
    // CMColorChanged therefore reaches ColorChanged at least twice, here and at its own end, so
    // that method must tolerate repeats.
    ColorChanged();
  }
}

void TKorvoCustomControl::Loaded() {
  TCustomControl::Loaded();
  // Colours are settled before the size, once the inherited call has finished the loading stage.
  SyncFormat();
  if (FAutoSize) AdjustSize();
}

void TKorvoCustomControl::RequestAlign() {
  // A client-aligned control takes its size from its parent, which automatic sizing would contest.
  // The setting is not restored here if the alignment later changes.
  if (Align() == alClient) SetAutoSize(false);
  TCustomControl::RequestAlign();
}

void TKorvoCustomControl::CMColorChanged() {
  TCustomControl::CMColorChanged();
  // Runs ahead of ColorChanged so that method sees the control and its cell format already in
  // agreement.
  SyncFormat();
  ColorChanged();
}

void TKorvoCustomControl::CMTextChanged() {
  TCustomControl::CMTextChanged();
  TextChanged();
}

void TKorvoCustomControl::CMControlChange(TControl* AControl, bool Inserting) {
  TCustomControl::CMControlChange(AControl, Inserting);
  // Removals get no further than the inherited handling; only insertions are passed on.
  if (Inserting) ControlInserted(AControl);
}

// --- TKorvoCustomControl: publishing ----------------------------------------------------------

void TKorvoCustomControl::AddCells(TCellControlList& List) {
  // Appends one entry, a pointer to this control with its rectangle in the parent's coordinates.
  // The list does not own the control and must not outlive it.
  List.emplace_back(this, BoundsRect());
}

void TKorvoCustomControl::UpdateTag(THtmlTag& Tag) {
  // Tags other than td skip the sizing and go straight to the handler, so they need no cell
  // format. For td, a control 120 wide and 40 high sets width 120, and height 40 only when
  // FixedMinimumSize is on.
  if (Tag.TagName() == "td") {
    const THtmlTableDataProperty& Format = RequiredCellFormat();
    Format.ApplyToTag(Tag);
    // The control's own width replaces the cell's (and so moves to the end of the tag).
    Tag.SetAttribute(caWidth, Width());
    // An empty height stays on the tag but is not written: the browser sizes the row.
    if (Format.FixedMinimumSize())
      Tag.SetAttribute(caHeight, Height());
    else
      Tag.SetAttribute(caHeight, "");
  }
  // Last on purpose: the handler sees the finished attributes and can override them.
  FOnUpdateTag(&Tag);
}

void TKorvoCustomControl::GenerateContent(std::string& Content) {
  // Whatever the caller passed in is discarded; the handler then receives the caption by reference
  // and may edit or replace it.
  Content = Caption();
  FOnGenerateContent(Content);
}

void TKorvoCustomControl::GenerateHtml(TStrings& Strings) {
  // Both parts are fetched up front, so a missing one throws before the content handler runs and
  // before anything is added to Strings.
  THtmlLinkProperty& Link = RequiredHtmlLink();
  const TKorvoHtmlFont& Font = RequiredHtmlFont();
  // Link markup encloses font markup, which encloses the content, so the closing calls run in
  // reverse order. Everything is joined into one string and added as a single line.
  std::string Line = Link.OpenLink();
  Line += Font.OpenMarkup();
  std::string Content;
  GenerateContent(Content);
  Line += Content;
  Line += Font.CloseMarkup();
  Line += Link.CloseLink();
  Strings.Add(std::move(Line));
}

void TKorvoCustomControl::GetHtml(TStrings& Strings) {
  // A handler here replaces the whole output: link, font and caption are not consulted, and
  // OnGenerateContent does not fire.
  if (FOnGetHtml)
    FOnGetHtml(&Strings);
  else
    GenerateHtml(Strings);
}

void TKorvoCustomControl::SetIndexedValue(int Index, int Value) {
  // Stored first, so the method and the event that follow can read the new value. There is no
  // comparison with the old one: setting the same value again notifies again. The index reaches
  // IndexedValueChanged but not the event.
  FIndexedValue = Value;
  IndexedValueChanged(Index);
  FOnIndexedValueChanged(this);
}

void TKorvoCustomControl::Notify() { FOnNotify(this); }

// --- GetCellControls --------------------------------------------------------------------------

TCellControlList GetCellControls(const TWinControl& Container) {
  TCellControlList List;
  // Looks at direct children only, in the container's own order. Given a visible kit control, a
  // hidden one and a control from outside the kit, only the first contributes cells.
  for (int I = 0; I < Container.ControlCount(); ++I) {
    auto* Control = dynamic_cast<TKorvoCustomControl*>(Container.Controls(I));
    if (Control != nullptr && Control->Visible()) Control->AddCells(List);
  }
  return List;
}

// --- Published for form files -----------------------------------------------------------------

const TClassInfo& TKorvoHeader::Published() {
  using T = TKorvoHeader;
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // reference. The quoted names are the properties' published names; renaming one affects form
  // files that use it.
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TKorvoHeader")
          .Summary("Writes the page's head and tail: <html>, <head> with title and style, <body>.")
          .Property("Priority", &T::Priority, &T::SetPriority,
                    Describe("Order among page components: lower opens earlier and closes later."))
          .Property("Title", &T::Title, &T::SetTitle,
                    Describe("The page's title element; empty for none."))
          .Property("RefreshSeconds", &T::RefreshSeconds, &T::SetRefreshSeconds,
                    Describe("Seconds after which the browser reloads the page; 0 for never."))
          .Property("PreventCache", &T::PreventCache, &T::SetPreventCache,
                    Describe("Writes the lines that ask browsers not to keep the page."));
  return Info;
}

// What every kit control publishes; subclasses add their own choice after it.
const TClassInfo& TKorvoCustomControl::Published() {
  using T = TKorvoCustomControl;
  // The parent registered here is TComponent, although the class derives from TCustomControl, so
  // position, size and visibility are listed explicitly.
  static const auto Info =
      TClassInfo::Derived<T, TComponent>("TKorvoCustomControl")
          .Summary("The base of every kit control: a rectangle on the form, one cell on the page.")
          .Property("Left", &T::Left, &T::SetLeft,
                    Describe("Distance from the parent's left edge, in pixels."))
          .Property("Top", &T::Top, &T::SetTop,
                    Describe("Distance from the parent's top edge, in pixels."))
          .Property("Width", &T::Width, &T::SetWidth,
                    Describe("Width in pixels: the width of the control's cell."))
          .Property("Height", &T::Height, &T::SetHeight,
                    Describe("Height in pixels: the height of the control's cell."))
          .Property(
              "Cursor", &T::Cursor, &T::SetCursor, Default(0), CursorIdents,
              Describe("Mouse pointer over the control in a window (crHandPoint or a number)."))
          .Property("Hint", &T::Hint, &T::SetHint,
                    Describe("Kept for the designer's form files; not written to the page."))
          .Property("HelpContext", &T::HelpContext, &T::SetHelpContext, Default(0),
                    Describe("Kept for the designer's form files; not written to the page."))
          .Property("OnGenerateContent", &T::OnGenerateContent, &T::SetOnGenerateContent,
                    Describe("Handler that reads and may replace the content text (ioContent)."))
          .Property(
              "OnGetHtml", &T::OnGetHtml, &T::SetOnGetHtml,
              Describe(
                  "Handler that writes the control's lines instead of the control (inStrings)."))
          .Property("OnUpdateTag", &T::OnUpdateTag, &T::SetOnUpdateTag,
                    Describe("Handler with the last say over the control's td tag (inTag)."))
          .Property("Visible", &T::Visible, &T::SetVisible, Default(true),
                    Describe("A hidden control has no cell; the space it took stays empty."));
  return Info;
}
