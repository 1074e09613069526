/*
 * Builds the inspector's font list, the generic families followed by the sorted faces, and turns a
 * picked picture's path into the text to store, choosing relative or absolute by where the picture
 * lies.
 */
#include "designer/inspector/ValuePickers.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

#include "platform/TextMeasure.h"

QStringList FontNameChoices() {
  // Built on the first call and kept, so a font installed later does not show up until the program
  // restarts.
  static const QStringList Choices = [] {
    QStringList Generic{"sans-serif", "serif", "monospace", "cursive", "fantasy"};
    QStringList Faces = QFontDatabase::families();
    for (const char* Web : {"Arial", "Helvetica", "Times New Roman", "Times", "Courier New",
                            "Courier", "Verdana", "Georgia", "Tahoma", "Trebuchet MS",
                            "Comic Sans MS", "Impact", "Arial Narrow", "Calibri", "Cambria"})
      if (HasMetricCompatibleFace(Web)) Faces.push_back(QString::fromLatin1(Web));
    Faces.sort(Qt::CaseInsensitive);
    QSet<QString> Seen;
    // Seeding with the generic names keeps a face called "Serif" from repeating "serif", and the
    // lower-case key also drops a web face that is installed too.
    for (const QString& Name : Generic) Seen.insert(Name.toLower());
    for (const QString& Face : Faces)
      if (!Seen.contains(Face.toLower())) {
        Seen.insert(Face.toLower());
        Generic.push_back(Face);
      }
    return Generic;
  }();
  return Choices;
}

QString PictureValue(const QString& Picked, const QString& FormFile) {
  QString Absolute = QFileInfo(Picked).absoluteFilePath();
  if (FormFile.isEmpty()) return Absolute;
  QString Relative = QFileInfo(FormFile).absoluteDir().relativeFilePath(Absolute);
  // With the form in /a/forms, /a/forms/img/x.png gives "img/x.png", while /a/pics/x.png gives
  // "../pics/x.png" and stays absolute. Between Windows drives no relative path exists, so Qt
  // returns an absolute one.
  if (Relative.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(Relative)) return Absolute;
  return Relative;
}
