/*
 * Opens a fresh QSettings on each call, on the named file if any.
 */
#include "designer/DesignerSettings.h"

#include <QSettings>

std::unique_ptr<QSettings> TDesignerSettings::Open() const {
  if (FSettingsFile.isEmpty()) return std::make_unique<QSettings>();
  return std::make_unique<QSettings>(FSettingsFile, QSettings::IniFormat);
}
