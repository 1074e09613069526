// The page a designed form publishes, for the advisors that look at it: which generator and
// container make it, and the page written into a temporary folder for a browser to show, as
// korvo-publish would write it.
#pragma once

#include <functional>
#include <memory>
#include <string>

class TDesignDocument;
class TForm;
class TKorvoHtmlGenerator;
class TTemporaryFolder;
class TWinControl;

// The container whose page the form publishes: its generator's, else the whole form (as
// korvo-publish publishes a form without a generator).
TWinControl& PageContainer(TForm& Form);

// Calls Use with the form's generator, or with one made for the call that publishes the whole
// form, as a publish run makes it; the form keeps the components it had.
void WithGenerator(TForm& Form, const std::function<void(TKorvoHtmlGenerator&)>& Use);

struct TTemporaryPage {
  std::shared_ptr<TTemporaryFolder> Folder;  // goes with the last copy
  std::string File;                          // the page; empty when it was not written
  std::string Messages;                      // what publishing said
};

// Publishes the document's form into a temporary folder of its own, without touching the form's
// file or the page beside it.
TTemporaryPage PublishTemporaryPage(TDesignDocument& Document);
