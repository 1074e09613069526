/*
 * Turns a component tree into form-file text by walking it depth first and appending to one
 * string. WriteObject emits a block's heading, has WriteProperties go through the class's property
 * table, then recurses into the children. Property values become TFormValue objects, which
 * WriteValue lays out over one or more lines, while FormValueText gives a one-line form. Anything
 * that cannot be expressed raises EWriteError in the middle of the walk, so the partial text is
 * dropped with the writer. File output starts once the complete text exists.
 */
#include "platform/FormFileWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/ClassInfo.h"
#include "platform/FileReplace.h"

namespace {

// Counts bytes of the text before quoting, so a written line can be longer: doubled quotes, #nnn
// codes and the indent come on top.
constexpr size_t MaxPieceBytes = 64;

// ASCII letters, digits and underscore, compared by value so that the locale has no say. A digit
// may not come first: Label2 passes, 2Label does not, nor does an empty text.
bool IsIdent(const std::string& Text) {
  if (Text.empty()) return false;
  for (size_t I = 0; I < Text.size(); ++I) {
    const char C = Text[I];
    const bool Letter = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
    if (!Letter && !(I > 0 && C >= '0' && C <= '9')) return false;
  }
  return true;
}

// Dotted identifiers: a component owned by another component.
bool IsDottedIdent(const std::string& Text) {
  // Each part between dots must be an identifier by itself. As an empty part fails IsIdent,
  // "A..B", ".A" and "A." are all refused.
  size_t Start = 0;
  for (size_t Dot; (Dot = Text.find('.', Start)) != std::string::npos; Start = Dot + 1)
    if (!IsIdent(Text.substr(Start, Dot - Start))) return false;
  return IsIdent(Text.substr(Start));
}

void CheckIdent(const std::string& Text, const std::string& What) {
  if (!IsIdent(Text)) throw EWriteError(What + " '" + Text + "' is not an identifier");
}

// Pieces of at most MaxPieceBytes, never cut inside a UTF-8 sequence.
std::vector<std::string> SplitPieces(const std::string& Text) {
  std::vector<std::string> Pieces;
  size_t Start = 0;
  while (Text.size() - Start > MaxPieceBytes) {
    // Text[End] is the first byte of the next piece. While it is a UTF-8 continuation byte
    // (10xxxxxx) the cut moves back: with a two-byte character at offsets 63 and 64, the piece
    // ends after 63 bytes. End stays above Start, so every round makes progress even on bytes that
    // are not valid UTF-8.
    size_t End = Start + MaxPieceBytes;
    while (End > Start + 1 && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80) --End;
    Pieces.push_back(Text.substr(Start, End - Start));
    Start = End;
  }
  // The rest is added even when empty, so an empty text gives one empty piece and callers can
  // count on at least one.
  Pieces.push_back(Text.substr(Start));
  return Pieces;
}

std::string FloatText(double Value) {
  if (!std::isfinite(Value)) throw EWriteError("a number that is not finite cannot be written");
  char Buffer[64];
  // Without a format or precision, to_chars gives the shortest text that reads back to the same
  // double, with a point as separator whatever the locale. 1.0 comes out as "1" and gets ".0"
  // below; 1e+30 already has its "e" and stays.
  const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  std::string Text(Buffer, Result.ptr);
  // A number must read back as a number, not as an integer.
  if (Text.find_first_of(".e") == std::string::npos) Text += ".0";
  return Text;
}

// Holds the output and the root for one walk. Both the root and its class name are kept by
// reference, so the writer must not outlive the arguments it was made with.
class TFormWriter {
 public:
  TFormWriter(TComponent& Root, const std::string& RootClassName)
      : FRoot(Root), FRootClassName(RootClassName) {}

  // Component's block: the root's, or that of a component of the root's form.
  std::string Write(TComponent& Component) {
    WriteObject(Component, 0);
    // Moves the text out, so a writer serves for one call; the callers make a new one for each
    // block.
    return std::move(FOut);
  }

 private:
  static const TClassInfo& InfoOf(const TComponent& Component) {
    const TClassInfo* Info = FindClassInfo(Component);
    if (!Info)
      throw EWriteError("the class " + Component.ClassName() + " of component '" +
                        Component.Name() + "' is not registered");
    return *Info;
  }

  void Indent(int Depth) { FOut.append(2 * static_cast<size_t>(Depth), ' '); }

  void WriteObject(TComponent& Component, int Depth) {
    // The root is at depth 0, so depths 0 to 63 are written and a 64th level below the root
    // raises.
    if (Depth >= MaxFormNesting)
      throw EWriteError("components nested deeper than " + std::to_string(MaxFormNesting) +
                        " levels");
    const TClassInfo& Info = InfoOf(Component);
    // The given class name replaces the table's for the root alone, recognised by its address.
    // Properties still come from the table of the object's real class.
    const std::string& ClassName =
        &Component == &FRoot && !FRootClassName.empty() ? FRootClassName : Info.ClassName();
    CheckIdent(ClassName, "class name");
    Indent(Depth);
    FOut += "object ";
    if (!Component.Name().empty()) {
      CheckIdent(Component.Name(), "component name");
      FOut += Component.Name() + ": ";
    }
    FOut += ClassName + "\n";
    WriteProperties(Component, Info, "", Depth + 1, 0);
    // The children are gathered first and written afterwards, so the recursion does not run inside
    // GetChildren's callback. FRoot is passed at each level, not the component at hand.
    std::vector<TComponent*> Children;
    Component.GetChildren([&Children](TComponent* Child) { Children.push_back(Child); }, &FRoot);
    for (TComponent* Child : Children) WriteObject(*Child, Depth + 1);
    Indent(Depth);
    FOut += "end\n";
  }

  // Prefix is empty for a component's own properties and "Font." inside its Font, giving names
  // such as Font.Color. Depth is the indent and stays the same for sub-objects, as their
  // properties are lines of the same block; ObjectDepth counts their nesting separately.
  void WriteProperties(const TObject& Instance, const TClassInfo& Info, const std::string& Prefix,
                       int Depth, int ObjectDepth) {
    for (const auto& Property : Info.Properties()) {
      if (!Property->IsStored(Instance)) continue;
      const std::string Name = Prefix + Property->Name();
      switch (Property->Kind()) {
        case pkObject: {
          // A sub-object holding itself must not recurse for ever.
          if (ObjectDepth >= MaxFormNesting)
            throw EWriteError("sub-objects nested deeper than " + std::to_string(MaxFormNesting) +
                              " levels at '" + Name + "'");
          // The property's Kind is what tells its class, so each static_cast in this switch
          // depends on the two agreeing.
          const auto& ObjectProp = static_cast<const TObjectPropertyInfo&>(*Property);
          WriteProperties(*ObjectProp.Object(Instance), ObjectProp.ObjectClass(), Name + ".", Depth,
                          ObjectDepth + 1);
          break;
        }
        case pkReference: {
          const auto& Ref = static_cast<const TReferencePropertyInfo&>(*Property);
          const std::string Path = FormReferenceName(FRoot, Ref.Reference(Instance));
          if (!Path.empty()) WriteValue(Name, TFormValue::OfIdent(Path), Depth);
          break;
        }
        case pkEvent: {
          // A handler name must be a plain identifier, without dots, and a stored event whose
          // handler has no such name stops the writing instead of being left out.
          const std::string Handler =
              static_cast<const TEventPropertyInfo&>(*Property).HandlerName(Instance);
          CheckIdent(Handler, "the handler name of " + Name);
          WriteValue(Name, TFormValue::OfIdent(Handler), Depth);
          break;
        }
        case pkStringList:
          WriteValue(Name + ".Strings",
                     static_cast<const TValuePropertyInfo&>(*Property).Value(Instance), Depth);
          break;
        default:
          WriteValue(Name, static_cast<const TValuePropertyInfo&>(*Property).Value(Instance),
                     Depth);
      }
    }
  }

  void WriteValue(const std::string& Name, const TFormValue& Value, int Depth) {
    Indent(Depth);
    FOut += Name + " =";
    switch (Value.Kind) {
      case fvString:
        WriteString(Value.Text, Depth + 1, true);
        break;
      case fvList:
        // The closing bracket follows the last item on its line, and an empty list becomes "()".
        // Items are written from their Text, so they are taken to be strings.
        FOut += " (";
        for (const TFormValue& Item : Value.Items) {
          FOut += "\n";
          WriteString(Item.Text, Depth + 1, false);
        }
        FOut += ")\n";
        break;
      case fvIdent:
        if (!IsDottedIdent(Value.Text))
          throw EWriteError("the value of " + Name + ", '" + Value.Text +
                            "', is not an identifier");
        FOut += " " + Value.Text + "\n";
        break;
      case fvBinary:
        throw EWriteError("binary data of " + Name + " cannot be written");
      default:
        FOut += " " + FormValueText(Value) + "\n";
    }
  }

  // After "Name =": on the same line when it fits one piece, else one piece a line below.
  // A list item starts on a fresh line already and is followed by the list's next line.
  void WriteString(const std::string& Text, int Depth, bool AfterName) {
    const std::vector<std::string> Pieces = SplitPieces(Text);
    if (AfterName && Pieces.size() == 1) {
      FOut += " " + QuoteFormString(Text) + "\n";
      return;
    }
    if (AfterName) FOut += "\n";
    for (size_t I = 0; I < Pieces.size(); ++I) {
      Indent(Depth);
      FOut += QuoteFormString(Pieces[I]);
      // The " +" is what tells a further piece of the same string from the next item of a list,
      // which follows without one.
      if (I + 1 < Pieces.size())
        FOut += " +\n";
      else if (AfterName)
        FOut += "\n";
    }
  }

  TComponent& FRoot;
  const std::string& FRootClassName;
  std::string FOut;
};

}  // namespace

std::string QuoteFormString(const std::string& Text) {
  std::string Out;
  bool Quoted = false;
  for (const char C : Text) {
    // Where char is signed, UTF-8 bytes from 128 up would be negative and pass for control
    // characters without this cast.
    const auto Byte = static_cast<unsigned char>(C);
    // Control characters stand outside the quotes, so an open quote is closed first and reopened
    // by the next ordinary character. A tab between a and b gives 'a'#9'b'.
    if (Byte < 32 || Byte == 127) {
      if (Quoted) Out += '\'';
      Quoted = false;
      Out += "#" + std::to_string(Byte);
    } else {
      if (!Quoted) Out += '\'';
      Quoted = true;
      Out += C;
      if (C == '\'') Out += '\'';
    }
  }
  if (Quoted) Out += '\'';
  return Out.empty() ? "''" : Out;
}

std::string FormValueText(const TFormValue& Value) {
  switch (Value.Kind) {
    case fvInteger:
      // Decimal even when the Hex flag is set; the flag affects nothing here.
      return std::to_string(Value.Integer);
    case fvFloat:
      return FloatText(Value.Float);
    case fvIdent:
      if (!IsDottedIdent(Value.Text))
        throw EWriteError("'" + Value.Text + "' is not an identifier");
      return Value.Text;
    case fvString:
      return QuoteFormString(Value.Text);
    case fvSet: {
      std::string Text = "[";
      for (size_t I = 0; I < Value.Items.size(); ++I) Text += (I ? ", " : "") + Value.Items[I].Text;
      return Text + "]";
    }
    case fvList: {
      std::string Text = "(";
      for (const TFormValue& Item : Value.Items) Text += " " + QuoteFormString(Item.Text);
      return Text + " )";
    }
    case fvBinary:
      break;
  }
  throw EWriteError("binary data cannot be written");
}

std::string FormReferenceName(const TComponent& Root, const TComponent* Target) {
  if (Target == &Root) return IsIdent(Root.Name()) ? Root.Name() : std::string();
  std::string Path;
  // Climbs from Target through its owners, putting each name in front: Edit1 owned by Frame1,
  // itself owned by Root, gives "Frame1.Edit1", without Root's name. Running out of owners means
  // Target is outside the form, and a null Target ends the same way. One unusable name on the way
  // empties the whole path.
  for (const TComponent* C = Target; C != &Root; C = C->Owner()) {
    if (!C || !IsIdent(C->Name())) return {};
    Path = Path.empty() ? C->Name() : C->Name() + "." + Path;
  }
  return Path;
}

std::string WriteComponent(TComponent& Root, const std::string& RootClassName) {
  return TFormWriter(Root, RootClassName).Write(Root);
}

std::string WriteChildComponents(TComponent& Root, const std::vector<TComponent*>& Components) {
  std::string Text;
  // Root stays the real root, so references resolve as in the full file, while each component
  // starts at depth 0. The empty class name is a temporary that lives until the end of this
  // statement, as long as the writer that refers to it.
  for (TComponent* Component : Components) Text += TFormWriter(Root, {}).Write(*Component);
  return Text;
}

void WriteComponentFile(const std::string& FileName, TComponent& Root,
                        const std::string& RootClassName) {
  // The text is built completely before the file is touched, so an EWriteError comes before any
  // file work.
  WriteFormFileText(FileName, WriteComponent(Root, RootClassName));
}

void WriteFormFileText(const std::string& FileName, const std::string& Text) {
  ReplaceFileWithText(Text, FileName);
}
