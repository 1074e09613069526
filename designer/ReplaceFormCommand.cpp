/*
 * Swaps the document's form with the one held in FOther; redo and undo are the same exchange, each
 * reversing the one before.
 */
#include "designer/ReplaceFormCommand.h"

#include "designer/DesignDocument.h"

TReplaceFormCommand::TReplaceFormCommand(TDesignDocument& Document, const std::string& Text)
    : FDocument(Document), FOther(TDesignDocument::ReadFormText(Text, FOtherRootClassName)) {
  setText(QStringLiteral("Apply form text"));
}

TReplaceFormCommand::~TReplaceFormCommand() = default;

void TReplaceFormCommand::redo() { FDocument.ExchangeForm(FOther, FOtherRootClassName); }

void TReplaceFormCommand::undo() { FDocument.ExchangeForm(FOther, FOtherRootClassName); }
