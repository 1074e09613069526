// The form korvo-publish publishes when no form file is named. The program does not know which
// form that is: the library linked into it defines this (the demonstration program's page, in
// demo/), so that the publisher's sources depend on no program of their own layer or above.
#pragma once

#include "publish/PublishRun.h"

TExampleForm PublishedExampleForm();
