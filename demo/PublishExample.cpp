// The demonstration program's page is what korvo-publish publishes without a form file.
#include "demo/Page.h"
#include "demo/PageFormResource.h"
#include "publish/ExampleForm.h"

TExampleForm PublishedExampleForm() { return {PageFormFileName, LoadExamplePage}; }
