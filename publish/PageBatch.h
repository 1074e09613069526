// Runs that publish many pages at once: several forms, each to DIR/NAME.html (-o DIR/) or beside
// it, or one form with a data file, a page per record named by the output pattern. Every page's
// name is known, and checked against the others, before the first is written; the pages are
// published in -j worker processes, and the run ends with a summary of pages written, skipped
// and failed. Its exit status is the worst (highest) of its pages'.
#pragma once

#include <iosfwd>

struct TPublishOptions;
struct TExampleForm;

// Whether Options ask for such a run: --data, several forms, or -o naming a folder (DIR/).
bool IsPageBatch(const TPublishOptions& Options);

// The run; every message goes to Err. A message that several pages share (a design warning of
// the form) is printed once.
int RunPageBatch(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Err);
