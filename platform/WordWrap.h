// Word wrapping, written once for every place that breaks text into lines: the canvas that
// draws a wrapped caption and the design checks that count the lines a browser will make.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How wide a piece of text is, in pixels, in whatever font the caller measures.
using TTextWidth = std::function<int(std::string_view)>;

// The words of Text: the pieces between single blanks, empty pieces included (two blanks in a
// row keep an empty word, and so the second blank, between the words around it).
std::vector<std::string_view> SplitAtBlanks(std::string_view Text);

// Words set into lines no wider than MaxWidth, a blank between two words on a line. A word that
// does not fit beside the ones before it starts a new line; a word wider than MaxWidth stands
// on a line of its own. At least one line, empty when there are no words.
std::vector<std::string> WrapWords(std::span<const std::string_view> Words, int MaxWidth,
                                   const TTextWidth& Width);
