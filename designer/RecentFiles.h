// TRecentFiles: the form files opened or saved last, newest first, kept in the user's settings
// (QSettings) so that the next start offers them again.
#pragma once

#include <QString>
#include <QStringList>

#include "designer/DesignerSettings.h"

class TRecentFiles {
 public:
  static constexpr int MaxFiles = 8;

  // SettingsFile names an INI file to keep them in; empty: the program's own settings.
  explicit TRecentFiles(QString SettingsFile = {}) : FSettings(std::move(SettingsFile)) {}

  QStringList Files() const;
  // Puts FileName first (once), dropping the oldest past MaxFiles.
  void Add(const QString& FileName);
  void Remove(const QString& FileName);

 private:
  void Store(const QStringList& Files) const;
  TDesignerSettings FSettings;
};
