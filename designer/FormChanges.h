// What the designer's advisors derive from the form (findings, cell tables, verdicts) is stale
// once the form changes: on every undo step, done or undone, on a structural change and when
// the form is replaced. They hold pointers into the form, so they must hear of it at once.
#pragma once

#include <functional>

class QObject;
class TDesignDocument;

// Calls Changed, in Context, whenever the document's form changes.
void OnFormChanged(TDesignDocument& Document, QObject* Context,
                   const std::function<void()>& Changed);
