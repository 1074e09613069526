/*
 * Makes one callback serve four document signals, so that users need not know which of them a
 * given change raises.
 */
#include "designer/FormChanges.h"

#include <QUndoStack>

#include "designer/DesignDocument.h"

void OnFormChanged(TDesignDocument& Document, QObject* Context,
                   const std::function<void()>& Changed) {
  // Context is the receiver: the connections end when it is destroyed.
  QObject::connect(&Document.UndoStack(), &QUndoStack::indexChanged, Context, Changed);
  QObject::connect(&Document, &TDesignDocument::structureChanged, Context, Changed);
  QObject::connect(&Document, &TDesignDocument::aboutToReplace, Context, Changed);
  QObject::connect(&Document, &TDesignDocument::formReplaced, Context, Changed);
}
