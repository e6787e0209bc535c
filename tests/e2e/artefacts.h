#pragma once

// The names of a run's screenshots, and a clean folder for them.
#include <QString>

// A screenshot's name: the prefix and the test row's tag, if any, in
// characters any file system takes.
QString taggedName(const QString &prefix);

// The screenshot's name for the test function (and row) that failed.
QString failureName();

// Empties this run's artefacts folder, so that no screenshot of an earlier
// run (a failure's above all) is taken for one of this run.
void clearArtefacts();
