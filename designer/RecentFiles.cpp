#include "designer/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace {

const QString Key = QStringLiteral("recentFiles");

std::unique_ptr<QSettings> Open(const QString& SettingsFile) {
  if (SettingsFile.isEmpty()) return std::make_unique<QSettings>();
  return std::make_unique<QSettings>(SettingsFile, QSettings::IniFormat);
}

}  // namespace

TRecentFiles::TRecentFiles(QString SettingsFile) : FSettingsFile(std::move(SettingsFile)) {}

QStringList TRecentFiles::Files() const { return Open(FSettingsFile)->value(Key).toStringList(); }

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
  List.removeAll(FileName);
  Store(List);
}

void TRecentFiles::Store(const QStringList& Files) const {
  Open(FSettingsFile)->setValue(Key, Files);
}
