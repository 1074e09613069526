// The example page's form file, compiled into the program, so that the demonstration program
// and the headless publisher start without any file beside them.
#pragma once

#include <string_view>

// The name the form file goes by in messages.
inline constexpr const char* PageFormFileName = "Page.dfm";

// The bytes of Page.dfm as they were when the program was built.
std::string_view PageFormText();
