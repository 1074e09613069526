// TPublishPanel: what the last Publish said, line by line: the warnings korvo-publish would give
// for the form (design checks, pictures that cannot be read) and where the page went, or why it
// was not written.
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
