// Reading form files: the components a form file describes, created through the class registry
// (ClassInfo.h) and filled through their published properties' write accessors.
//
// A read runs in this order:
//  1. the whole file is parsed (FormFileParser.h); a syntax error creates nothing;
//  2. the root is the caller's instance or, without one, a new instance of the file's root
//     class; each component enters the loading state (BeginLoading) when it is created, then
//     gets its name, its parent and its properties in file order, then its children. A child
//     belongs to the owner that GetChildOwner of the enclosing component returns (the root when
//     null) and, when it is a control, goes into the windowed control that GetChildParent
//     returns, so that a composite control can place its children in an inner part;
//  3. events bind at once to the root's published methods of the same name;
//  4. component references resolve after the whole file: a name of a component owned by the
//     root, "Owner.Name" for one owned by another component, or the root's own name;
//  5. Loaded() runs on each component in creation order, the root first.
//
// Every error is an EReadError "FILE:LINE:COLUMN: error: CAUSE": unknown class or property, a
// value of the wrong kind or out of range, an unresolved or duplicate component name, a syntax
// error, objects nested too deep, an unterminated string, an integer overflow, an unknown
// handler. A failed read leaves nothing behind: every component it created is destroyed; a root
// given by the caller stays, without the children the read gave it, and leaves the loading state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Classes.h"

class TClassInfo;
class TPropertyInfo;
struct TFormObject;

struct TFormReadOptions {
  // Names the file in messages.
  std::string FileName = "form";
  // When set, an event naming a handler that the root does not publish is reported here
  // ("FILE:LINE:COLUMN: warning: ...") and left unassigned, keeping the handler's name so that
  // the form writes back unchanged; when not set, it is an error. A tool that reads forms
  // without their code (the headless publisher) wants warnings.
  std::function<void(const std::string& Message)> OnWarning;
};

// Creates the root named in the file, and everything under it; the caller owns the result.
std::unique_ptr<TComponent> ReadComponent(std::string_view Text,
                                          const TFormReadOptions& Options = {});
// Reads into an existing root (a form the program created, or a plain form for a form whose
// code is not at hand): the file's root class name is not checked, the root's own table
// (FindClassInfo by its type) gives its properties and published methods.
void ReadRootComponent(TComponent& Root, std::string_view Text,
                       const TFormReadOptions& Options = {});

// Reads objects parsed from form-file text (ParseFormObjects) into an existing form, as a paste
// does: each becomes a child of Enclosing (a component of Root, or Root), owned and parented as
// a file's child of Enclosing would be, and references resolve against Root. Their names must
// be free in Root. Returns the components read, in order; a failed read raises EReadError and
// leaves Root and Enclosing as they were. Objects are let go as they are read.
std::vector<TComponent*> ReadChildComponents(TComponent& Root, TComponent& Enclosing,
                                             std::vector<TFormObject> Objects,
                                             const TFormReadOptions& Options = {});

// The most a form file may have; the largest designed forms are a few hundred kilobytes.
inline constexpr uint64_t MaxFormFileSize = uint64_t{256} << 20;

// The same, from a file; Options.FileName is replaced by FileName. The file must be a regular
// file of at most MaxFormFileSize bytes: a directory, a FIFO or a device is refused without
// reading from it. EFOpenError "FILE: error: CAUSE" when the file cannot be read.
std::unique_ptr<TComponent> ReadComponentFile(const std::string& FileName,
                                              TFormReadOptions Options = {});
void ReadRootComponentFile(TComponent& Root, const std::string& FileName,
                           TFormReadOptions Options = {});
// The text of a form file, under the same conditions, for a program that reads it into several
// forms (ReadRootComponent) without reading the file again.
std::string ReadFormFileText(const std::string& FileName);

// The component a form file's reference names within Root: a component owned by Root ("Name"),
// one owned by another component ("Owner.Name"), or Root itself. Null when there is none.
TComponent* FindFormReference(TComponent& Root, std::string_view Name);

// The property a form file's dotted property name leads to from Instance, of class Info:
// "Caption", "CellFormat.AlignV" through sub-objects, "Lines.Strings" for a string list.
struct TPropertyPath {
  TObject* Instance = nullptr;  // the object holding Property
  const TPropertyInfo* Property = nullptr;
};
// Property is null when there is no such property. Raises Exception when a sub-object on the
// way is missing.
TPropertyPath FindPropertyPath(TObject& Instance, const TClassInfo& Info, std::string_view Name);
