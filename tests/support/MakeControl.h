// The control factory of the tests that build forms in code: a named control owned by the form,
// on a parent, at a rectangle, as a designer places one.
#pragma once

#include <string>

#include "platform/Forms.h"

// A control of class T owned by Form and named Name, on Parent (the form itself when null), at R.
template <typename T>
T* MakeControl(TForm& Form, const std::string& Name, TWinControl* Parent, TRect R) {
  auto* Control = new T(&Form);
  Control->SetName(Name);
  Control->SetParent(Parent != nullptr ? Parent : &Form);
  Control->SetBoundsRect(R);
  return Control;
}
