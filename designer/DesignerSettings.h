// TDesignerSettings: where the designer keeps what it remembers between runs (the recent files,
// the window and its docks, the Preview window, the grid, the browsers chosen): an INI file named
// by the caller, or the program's own settings (QSettings with the application's organisation
// and name).
#pragma once

#include <QString>
#include <memory>

class QSettings;

class TDesignerSettings {
 public:
  // SettingsFile names an INI file; empty: the program's own settings.
  explicit TDesignerSettings(QString SettingsFile = {}) : FSettingsFile(std::move(SettingsFile)) {}

  // The settings, opened for a read or a change; a change is written when it goes.
  std::unique_ptr<QSettings> Open() const;

 private:
  QString FSettingsFile;
};
