// TPublishPanel: what the last Publish said, line by line: the warnings korvo-publish gives for
// the form as it would be saved (the same run: handlers it does not know, pictures that cannot
// be read, the design checks) and where the page went, or why it was not written; and, when the
// browser could not open the page, why.
#pragma once

#include <string>

#include "designer/TextPanel.h"

class TBrowserOpener;
class TDesignDocument;

class TPublishPanel : public TTextPanel {
  Q_OBJECT

 public:
  explicit TPublishPanel(QWidget* Parent = nullptr);

  // Publishes the document's form beside its form file (which it must have) through its
  // generator, shows the messages and opens the page in the desktop's browser. Returns the
  // page's file name, empty when nothing was written. A browser that does not open the page is
  // told later, in the panel and by browserFailed.
  std::string Publish(TDesignDocument& Document);

 signals:
  // The page was written but not opened: the message the panel shows.
  void browserFailed(const QString& Message);

 private:
  TBrowserOpener* FOpener;
};
