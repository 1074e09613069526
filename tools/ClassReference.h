// The reference of the classes that form files may hold, in Markdown, written from the class
// registry: every registered class and every class it builds on or holds as a sub-object, with
// its base, its summary and its published properties (kind, stored default, when a form file
// holds the property, enumeration members, what it does). docs/reference.md is this text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class TClassInfo;

// Writes the reference of Registered and the classes they reach, in class-name order. Returns
// what the text lacks: a class without a summary or a property without a description, one line
// each ("TKorvoLabel.Caption has no description"); empty when nothing is missing.
std::vector<std::string> WriteClassReference(std::ostream& Out,
                                             const std::vector<const TClassInfo*>& Registered);
