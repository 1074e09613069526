// TPublishPanel: what the last Publish said, line by line: the warnings korvo-publish gives for
// the form as it would be saved (the same run: handlers it does not know, pictures that cannot
// be read, the design checks) and where the page went, or why it was not written.
#pragma once

#include <QPlainTextEdit>
#include <string>

class TDesignDocument;

class TPublishPanel : public QPlainTextEdit {
 public:
  explicit TPublishPanel(QWidget* Parent = nullptr);

  // Publishes the document's form beside its form file (which it must have) through its
  // generator, shows the messages and opens the page in the desktop's browser. Returns the
  // page's file name, empty when nothing was written.
  std::string Publish(TDesignDocument& Document);
};
