// What the inspector's pickers offer and store: the font names of HtmlFont.FontName and the
// value a picture file picked for an image's Image becomes.
#pragma once

#include <QString>
#include <QStringList>

// The names a font-name list offers: CSS's generic families first (a browser always has them),
// then, sorted, the families installed here and the common web faces the design checks find a
// metric-compatible face for (Arial for Liberation Sans, ...), each once. Any other name may
// still be typed.
QStringList FontNameChoices();

// The Image value for the picture file Picked: relative to the form file's folder when the
// picture lies in it or below it (the publisher finds it there wherever the two are moved
// together), else absolute. A form never saved (FormFile empty) keeps the absolute path.
QString PictureValue(const QString& Picked, const QString& FormFile);
