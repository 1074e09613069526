// korvo-publish --watch: publishes, then publishes again whenever the form file, a picture the
// form shows or the data file is saved, until Ctrl+C (SIGINT) or SIGTERM ends it with status 0.
// Each publish prints one line with its time, its warning count and its status; the warnings
// themselves are printed when they differ from the previous publish's. A save that breaks the
// form prints the error and leaves the pages as the last good publish wrote them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct TPublishOptions;
struct TExampleForm;

int WatchAndPublish(const TPublishOptions& Options, const TExampleForm& Example, std::ostream& Out,
                    std::ostream& Err);

// The files a publish of Options reads: the form files, the data file and the pictures the forms
// show (their Image, as the form names them). A form that cannot be read adds no pictures.
std::vector<std::string> WatchedFiles(const TPublishOptions& Options);
