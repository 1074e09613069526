#include "platform/FormFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/ClassInfo.h"
#include "platform/Controls.h"
#include "platform/FileDescriptor.h"
#include "platform/FormFileParser.h"

namespace {

// The components a read has created, in creation order, until the read succeeds. It hears of
// any that is destroyed meanwhile (a composite may free its own parts), so that a failed read
// frees exactly those that are left, newest first: children and owned components were created
// after their parents and owners, and go before them.
class TCreatedComponents : public TComponent {
 public:
  TCreatedComponents() : TComponent(nullptr) {}
  ~TCreatedComponents() override { FreeAll(); }

  bool Contains(TComponent* C) const { return FList.Contains(C); }
  void Add(TComponent* C) {
    FList.Add(C);
    C->FreeNotification(this);
  }
  // The read succeeded: the components stay.
  void Commit() {
    while (!FList.Empty()) TakeNewest();
  }
  void FreeAll() {
    while (!FList.Empty()) delete TakeNewest();
  }
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) FList.Remove(AComponent);
  }

 private:
  // Leaves the newest component to itself: we no longer hear of it.
  TComponent* TakeNewest() {
    TComponent* C = FList.Back();
    FList.Remove(C);
    C->RemoveFreeNotification(this);
    return C;
  }

  TOrderedSet<TComponent> FList;
};

std::vector<std::string_view> SplitDotted(std::string_view Name) {
  std::vector<std::string_view> Parts;
  for (size_t Dot; (Dot = Name.find('.')) != std::string_view::npos; Name.remove_prefix(Dot + 1))
    Parts.push_back(Name.substr(0, Dot));
  Parts.push_back(Name);
  return Parts;
}

std::string ClassNameOf(const TObject& Object) {
  const TClassInfo* Info = FindClassInfo(Object);
  return Info ? Info->ClassName() : Object.ClassName();
}

class TFormReader {
 public:
  explicit TFormReader(const TFormReadOptions& Options) : FOptions(Options) {}
  TFormReader(const TFormReader&) = delete;
  TFormReader& operator=(const TFormReader&) = delete;

  // A read that did not finish leaves nothing behind.
  ~TFormReader() {
    if (FDone) return;
    FCreated.FreeAll();
    // The caller's root stays; it must not stay in the loading state. The read's own error is
    // what the caller hears of, so a failure here is not reported over it.
    if (FRoot && FRootLoading) {
      try {
        FRoot->Loaded();
      } catch (...) {
      }
    }
  }

  // Reads Tree into Root, or into a new root when Root is null; returns the root.
  TComponent* Read(TFormObject& Tree, TComponent* Root) {
    if (Root) {
      FRoot = Root;
      FRootInfo = FindClassInfo(*Root);
      if (!FRootInfo)
        Fail(Tree.ClassPos, "the class " + Root->ClassName() + " of the root is not registered");
      FRootLoading = true;
      FPositions.emplace_back(Root, Tree.Pos);
    } else {
      FRootInfo = &CreatableClass(Tree);
      FRoot = Create(*FRootInfo, nullptr, Tree);
    }
    FRoot->BeginLoading();
    FLoadOrder.push_back(FRoot);
    SetName(*FRoot, Tree);
    ReadComponent(Tree, *FRoot, *FRootInfo);
    Finish();
    return FRoot;
  }

  // Reads Objects as children of Enclosing, a component of Root; returns them.
  std::vector<TComponent*> ReadChildren(std::vector<TFormObject>& Objects, TComponent& Root,
                                        TComponent& Enclosing) {
    FRoot = &Root;
    FRootInfo = FindClassInfo(Root);
    if (!FRootInfo)
      Fail(Objects.empty() ? TFormPos{} : Objects.front().Pos,
           "the class " + Root.ClassName() + " of the root is not registered");
    std::vector<TComponent*> Read;
    Read.reserve(Objects.size());
    for (TFormObject& Object : Objects) Read.push_back(ReadChild(Object, Enclosing));
    Finish();
    return Read;
  }

 private:
  // Everything is read: references resolved, Loaded run, and what was made kept.
  void Finish() {
    ResolveReferences();
    RunLoaded();
    FCreated.Commit();
    FDone = true;
  }

  [[noreturn]] void Fail(TFormPos Pos, const std::string& Cause) const {
    throw EReadError(FormErrorText(FOptions.FileName, Pos, Cause));
  }

  const TClassInfo& CreatableClass(const TFormObject& Object) const {
    const TClassInfo* Info = FindClassInfo(Object.ClassName);
    if (!Info) Fail(Object.ClassPos, "unknown class '" + Object.ClassName + "'");
    if (!Info->CanCreate())
      Fail(Object.ClassPos, "class '" + Object.ClassName + "' cannot be created");
    return *Info;
  }

  TComponent* Create(const TClassInfo& Info, TComponent* Owner, const TFormObject& Object) {
    TComponent* Component = nullptr;
    try {
      Component = Info.Create(Owner);
    } catch (const Exception& E) {
      Fail(Object.ClassPos, "creating " + Info.ClassName() + " failed: " + E.Message());
    }
    FCreated.Add(Component);
    FPositions.emplace_back(Component, Object.Pos);
    return Component;
  }

  void SetName(TComponent& Component, const TFormObject& Object) {
    if (Object.Name.empty()) return;
    try {
      Component.SetName(Object.Name);
    } catch (const Exception& E) {
      Fail(Object.NamePos, E.Message());
    }
  }

  // What is read is let go at once: a large form's parsed text would otherwise stay whole beside
  // its components until the last one is read, a fifth of the reading's peak. Nothing read keeps
  // a reference into it (fix-ups and positions are copies).
  void ReadComponent(TFormObject& Object, TComponent& Component, const TClassInfo& Info) {
    for (const TFormProperty& Property : Object.Properties) ReadProperty(Component, Info, Property);
    std::vector<TFormProperty>().swap(Object.Properties);
    for (TFormObject& Child : Object.Children) ReadChild(Child, Component);
    std::vector<TFormObject>().swap(Object.Children);
  }

  TComponent* ReadChild(TFormObject& Object, TComponent& Enclosing) {
    TComponent* Owner = Enclosing.GetChildOwner();
    if (!Owner) Owner = FRoot;
    TComponent* Parent = Enclosing.GetChildParent();
    const TClassInfo& Info = CreatableClass(Object);
    if (!Object.Name.empty() && Owner->FindComponent(Object.Name))
      Fail(Object.NamePos, "duplicate component name '" + Object.Name + "'");
    TComponent* Component = Create(Info, Owner, Object);
    Component->BeginLoading();
    FLoadOrder.push_back(Component);
    SetName(*Component, Object);
    auto* Control = dynamic_cast<TControl*>(Component);
    auto* WinParent = dynamic_cast<TWinControl*>(Parent);
    if (Control && WinParent) {
      try {
        Control->SetParent(WinParent);
      } catch (const Exception& E) {
        Fail(Object.Pos, E.Message());
      }
    }
    ReadComponent(Object, *Component, Info);
    return Component;
  }

  void ReadProperty(TObject& Component, const TClassInfo& ComponentInfo,
                    const TFormProperty& Property) {
    const TFormValue& Value = Property.Value;
    try {
      const TPropertyPath Path = FindPropertyPath(Component, ComponentInfo, Property.Name);
      if (!Path.Property) {
        if (Value.Kind == fvBinary) return;  // data that nothing here takes is skipped
        Fail(Property.Pos,
             "unknown property '" + Property.Name + "' of " + ComponentInfo.ClassName());
      }
      Apply(*Path.Instance, *Path.Property, Value);
    } catch (const EFormValueError& E) {
      Fail(E.Pos(), E.Message());
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& E) {
      Fail(Property.Pos, "property '" + Property.Name + "': " + E.Message());
    }
  }

  void Apply(TObject& Instance, const TPropertyInfo& Property, const TFormValue& Value) {
    switch (Property.Kind()) {
      case pkObject:
        Fail(Value.Pos,
             "property '" + Property.Name() + "' is an object: only its properties take values");
      case pkReference:
        ExpectName(Property, Value, "a component name");
        FFixups.push_back({&Instance, &static_cast<const TReferencePropertyInfo&>(Property),
                           Value.Text, Value.Pos});
        return;
      case pkEvent:
        ExpectName(Property, Value, "a handler name");
        BindHandler(Instance, static_cast<const TEventPropertyInfo&>(Property), Value);
        return;
      default:
        static_cast<const TValuePropertyInfo&>(Property).SetValue(Instance, Value);
    }
  }

  void ExpectName(const TPropertyInfo& Property, const TFormValue& Value, const char* What) const {
    if (Value.Kind != fvIdent)
      Fail(Value.Pos, "property '" + Property.Name() + "' expects " + What + ", not " +
                          TFormValue::KindText(Value.Kind));
  }

  void BindHandler(TObject& Instance, const TEventPropertyInfo& Event, const TFormValue& Value) {
    if (SameText(Value.Text, "nil")) {
      Event.SetUnboundHandler(Instance, {});
      return;
    }
    // Values may be dotted (component references); a method name never is.
    if (Value.Text.find('.') != std::string::npos)
      Fail(Value.Pos, "invalid handler name '" + Value.Text + "' for event '" + Event.Name() + "'");
    if (const TMethodInfo* Method = FRootInfo->FindMethod(Value.Text)) {
      if (!Event.SetHandler(Instance, *Method, *FRoot))
        Fail(Value.Pos, "handler '" + Value.Text + "' does not fit event '" + Event.Name() + "'");
      return;
    }
    const std::string Cause = "unknown handler '" + Value.Text + "' for event '" + Event.Name() +
                              "' (" + FRootInfo->ClassName() + " publishes no such method)";
    if (!FOptions.OnWarning) Fail(Value.Pos, Cause);
    FOptions.OnWarning(FormWarningText(FOptions.FileName, Value.Pos, Cause + "; left unassigned"));
    Event.SetUnboundHandler(Instance, Value.Text);
  }

  void ResolveReferences() {
    for (const TFixup& Fixup : FFixups) {
      TComponent* Target = FindFormReference(*FRoot, Fixup.Name);
      if (!Target && !SameText(Fixup.Name, "nil"))
        Fail(Fixup.Pos, "unresolved component name '" + Fixup.Name + "' in property '" +
                            Fixup.Property->Name() + "'");
      bool Fits = false;
      try {
        Fits = Fixup.Property->SetReference(*Fixup.Instance, Target);
      } catch (const Exception& E) {
        Fail(Fixup.Pos, "property '" + Fixup.Property->Name() + "': " + E.Message());
      }
      if (!Fits)
        Fail(Fixup.Pos, "component '" + Fixup.Name + "' (" + ClassNameOf(*Target) +
                            ") does not fit property '" + Fixup.Property->Name() + "'");
    }
  }

  void RunLoaded() {
    // A Loaded may free components (a composite rebuilding its parts); those are skipped.
    // A control places its children in its own Loaded, before theirs: were it to place them
    // all again for every child that takes its size in its Loaded (a label fitting its text),
    // a form would load in quadratic time. So each holds its alignment from its own Loaded on,
    // and places its children once more when every Loaded has run.
    const std::vector<TComponent*> Order = FLoadOrder;
    std::vector<TWinControl*> Holding;
    try {
      for (TComponent* Component : Order) {
        if (!IsAlive(Component)) continue;
        LoadStep(*Component, [Component] { Component->Loaded(); });
        if (Component == FRoot) FRootLoading = false;
        if (auto* Control = dynamic_cast<TWinControl*>(Component)) {
          Control->DisableAlign();
          Holding.push_back(Control);
        }
      }
    } catch (...) {
      // What the read created goes; the caller's root must not stay held. The read's own
      // error is what the caller hears of.
      if (!Holding.empty() && Holding.front() == FRoot) {
        try {
          Holding.front()->EnableAlign();
        } catch (...) {
        }
      }
      throw;
    }
    for (TWinControl* Control : Holding) {
      if (IsAlive(Control)) LoadStep(*Control, [Control] { Control->EnableAlign(); });
    }
  }

  // A step of loading Component; its failure is reported at the component.
  template <typename TStep>
  void LoadStep(TComponent& Component, const TStep& Step) const {
    try {
      Step();
    } catch (const Exception& E) {
      Fail(PositionOf(&Component), "loading '" + Component.Name() + "' failed: " + E.Message());
    }
  }

  bool IsAlive(TComponent* Component) const {
    return Component == FRoot || FCreated.Contains(Component);
  }

  TFormPos PositionOf(TComponent* Component) const {
    for (const auto& [C, Pos] : FPositions)
      if (C == Component) return Pos;
    return {};
  }

  struct TFixup {
    TObject* Instance;
    const TReferencePropertyInfo* Property;
    std::string Name;
    TFormPos Pos;
  };

  const TFormReadOptions& FOptions;
  TComponent* FRoot = nullptr;
  const TClassInfo* FRootInfo = nullptr;
  bool FRootLoading = false;  // a caller's root that has not had its Loaded yet
  bool FDone = false;
  TCreatedComponents FCreated;
  std::vector<TComponent*> FLoadOrder;
  std::vector<std::pair<TComponent*, TFormPos>> FPositions;
  std::vector<TFixup> FFixups;
};

[[noreturn]] void RaiseFileError(const std::string& FileName, const std::string& Cause) {
  throw EFOpenError(FileName + ": error: " + Cause);
}

std::string FileKind(mode_t Mode) {
  if (S_ISDIR(Mode)) return "a directory";
  if (S_ISFIFO(Mode)) return "a FIFO";
  if (S_ISCHR(Mode)) return "a character device";
  if (S_ISBLK(Mode)) return "a block device";
  if (S_ISSOCK(Mode)) return "a socket";
  return "no regular file";
}

void RequireRegularFile(const std::string& FileName, const struct stat& Status) {
  if (!S_ISREG(Status.st_mode))
    RaiseFileError(FileName, "cannot read the form file: it is " + FileKind(Status.st_mode) +
                                 ", not a regular file");
}

void RequireFormSize(const std::string& FileName, uint64_t Size) {
  if (Size > MaxFormFileSize)
    RaiseFileError(FileName, "cannot read the form file: it is larger than " +
                                 std::to_string(MaxFormFileSize >> 20) +
                                 " MB, the most a form file may have");
}

// The whole file. A FIFO or a device is refused before it is opened: reading one would wait for
// a writer, or never end.
std::string ReadFile(const std::string& FileName) {
  const auto Cause = [](const char* What) { return std::string(What) + std::strerror(errno); };
  struct stat Status {};
  if (::stat(FileName.c_str(), &Status) != 0)
    RaiseFileError(FileName, Cause("cannot open the form file: "));
  RequireRegularFile(FileName, Status);
  // Should the name lead elsewhere by now, O_NONBLOCK keeps a FIFO from waiting, and the
  // descriptor's own status decides.
  const TFileDescriptor File(
      ::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (File.Get() < 0) RaiseFileError(FileName, Cause("cannot open the form file: "));
  if (::fstat(File.Get(), &Status) != 0)
    RaiseFileError(FileName, Cause("cannot read the form file: "));
  RequireRegularFile(FileName, Status);
  RequireFormSize(FileName, static_cast<uint64_t>(Status.st_size));
  std::string Text;
  Text.reserve(static_cast<size_t>(Status.st_size));
  std::vector<char> Buffer(1 << 16);
  for (;;) {
    const ssize_t Count = ::read(File.Get(), Buffer.data(), Buffer.size());
    if (Count == 0) break;
    if (Count < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(FileName, Cause("cannot read the form file: "));
    }
    Text.append(Buffer.data(), static_cast<size_t>(Count));
    RequireFormSize(FileName, Text.size());  // a file that grows while it is read
  }
  return Text;
}

}  // namespace

TComponent* FindFormReference(TComponent& Root, std::string_view Name) {
  const std::vector<std::string_view> Names = SplitDotted(Name);
  TComponent* Found = Root.FindComponent(std::string(Names[0]));
  if (!Found && !Root.Name().empty() && SameText(Root.Name(), Names[0])) Found = &Root;
  for (size_t I = 1; Found && I < Names.size(); ++I)
    Found = Found->FindComponent(std::string(Names[I]));
  return Found;
}

TPropertyPath FindPropertyPath(TObject& Instance, const TClassInfo& Info, std::string_view Name) {
  const std::vector<std::string_view> Parts = SplitDotted(Name);
  TPropertyPath Path{&Instance, nullptr};
  const TClassInfo* PartInfo = &Info;
  for (size_t I = 0; I < Parts.size(); ++I) {
    const TPropertyInfo* Property = PartInfo->FindProperty(Parts[I]);
    if (!Property) return {};
    const bool Last = I + 1 == Parts.size();
    // A string list is written as the framework writes it: "Lines.Strings = (...)".
    const bool ListStrings = Property->Kind() == pkStringList && I + 2 == Parts.size() &&
                             SameText(Parts[I + 1], "Strings");
    if (Last || ListStrings) {
      Path.Property = Property;
      return Path;
    }
    if (Property->Kind() != pkObject) return {};
    const auto& ObjectProperty = static_cast<const TObjectPropertyInfo&>(*Property);
    Path.Instance = ObjectProperty.Object(*Path.Instance);
    if (!Path.Instance) throw Exception("property '" + Property->Name() + "' has no object");
    PartInfo = &ObjectProperty.ObjectClass();
  }
  return {};
}

std::unique_ptr<TComponent> ReadComponent(std::string_view Text, const TFormReadOptions& Options) {
  TFormObject Tree = ParseForm(Text, Options.FileName);
  return std::unique_ptr<TComponent>(TFormReader(Options).Read(Tree, nullptr));
}

void ReadRootComponent(TComponent& Root, std::string_view Text, const TFormReadOptions& Options) {
  TFormObject Tree = ParseForm(Text, Options.FileName);
  TFormReader(Options).Read(Tree, &Root);
}

std::vector<TComponent*> ReadChildComponents(TComponent& Root, TComponent& Enclosing,
                                             std::vector<TFormObject> Objects,
                                             const TFormReadOptions& Options) {
  return TFormReader(Options).ReadChildren(Objects, Root, Enclosing);
}

std::string ReadFormFileText(const std::string& FileName) { return ReadFile(FileName); }

std::unique_ptr<TComponent> ReadComponentFile(const std::string& FileName,
                                              TFormReadOptions Options) {
  Options.FileName = FileName;
  return ReadComponent(ReadFile(FileName), Options);
}

void ReadRootComponentFile(TComponent& Root, const std::string& FileName,
                           TFormReadOptions Options) {
  Options.FileName = FileName;
  ReadRootComponent(Root, ReadFile(FileName), Options);
}
