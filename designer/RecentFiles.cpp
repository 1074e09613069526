/*
 * Keeps the list as one settings value, read and written back whole at each change, with no copy
 * held in memory.
 */
#include "designer/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentFiles");

}  // namespace

QStringList TRecentFiles::Files() const { return FSettings.Open()->value(Key).toStringList(); }

void TRecentFiles::Add(const QString& FileName) {
  const QString Path = QFileInfo(FileName).absoluteFilePath();
  QStringList List = Files();
  List.removeAll(Path);
  List.prepend(Path);
  while (List.size() > MaxFiles) List.removeLast();
  Store(List);
}

void TRecentFiles::Remove(const QString& FileName) {
  QStringList List = Files();
  // Compared as given, not made absolute as in Add, so pass an entry as Files returns it.
  List.removeAll(FileName);
  Store(List);
}

void TRecentFiles::Store(const QStringList& Files) const { FSettings.Open()->setValue(Key, Files); }
