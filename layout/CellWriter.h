// A control that writes its own table cell: the table generator (layout/HtmlGenerator.h) lets it
// fill the td tag and the lines inside, and writes every other cell empty. The layout knows
// controls only through this; the kit's controls implement it.
#pragma once

class THtmlTag;
class TStrings;

class TCellWriter {
 public:
  // Fills the cell's td tag (alignment, colour, size). A failure leaves the tag as far as it
  // was filled; the table goes on.
  virtual void UpdateTag(THtmlTag& Tag) = 0;
  // Appends the lines written inside the td. A failure keeps the lines appended before it.
  virtual void GetHtml(TStrings& Strings) = 0;

 protected:
  // Never deleted, copied or made through the interface: the control is what is owned.
  TCellWriter() = default;
  TCellWriter(const TCellWriter&) = default;
  TCellWriter& operator=(const TCellWriter&) = default;
  ~TCellWriter() = default;
};
