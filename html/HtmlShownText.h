// The text a browser shows for a piece of HTML, for measuring it: free HTML and captions reach
// the page unchanged, so what takes room in a cell is their text, not their markup.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lines of text Markup shows, each as a browser sets it before wrapping: tags and comments
// removed (with the content of script and style elements), character references decoded to
// UTF-8 (a name the browser does not know stays as written), white space collapsed to single
// blanks with none at either end of a line. A <br> ends a line, and so does the start or end of
// a block (a paragraph, division, heading, list item, table row, ...), without making an empty
// line. A non-breaking space stays what it is, so that it keeps its words together. The
// formatting of inline tags (a bold part, a font of its own) is not taken into account.
std::vector<std::string> HtmlShownLines(std::string_view Markup);

// The first tag of Markup that sizes what it shows beyond its lines of text, as its start is
// written ("<h1", "<font size", "<div style"): a heading, paragraph, list, quotation, table or
// form with margins or indents of their own, <big>, <small>, <sub> and <sup>, a font size, a
// picture or a form field, a style attribute on any tag. Nothing when the lines of text
// (HtmlShownLines) are all that takes room; tags in comments and hidden elements do not count.
std::optional<std::string> HtmlSizingTag(std::string_view Markup);
