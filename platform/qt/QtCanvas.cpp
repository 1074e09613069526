#include "platform/qt/QtCanvas.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <array>
#include <map>

#include "platform/TextMeasure.h"

// --- 1. Fonts ---------------------------------------------------------------------------------

namespace {

// The measurement takes a font's size by its magnitude within these limits; so do we.
constexpr int MinPoints = 1, MaxPoints = 16384;
static_assert(QtTextScale % 3 == 0, "4P/3 pixels times the scale must be whole for every P");

// The family Qt knows the file under. Each file is registered once and remembered, also when Qt
// refuses it (then the platform name is the best we have, and asking again would fail again).
QString FamilyOfFile(const std::string& File, const std::string& FallbackFamily) {
  static std::map<std::string, QString> Families;
  if (auto It = Families.find(File); It != Families.end()) return It->second;
  QString Family = QString::fromStdString(FallbackFamily);
  const int Id = QFontDatabase::addApplicationFont(QString::fromStdString(File));
  if (Id >= 0) {
    const QStringList Names = QFontDatabase::applicationFontFamilies(Id);
    if (!Names.isEmpty()) Family = Names.front();
  }
  Families.emplace(File, Family);
  return Family;
}

QColor ToQColor(TColor Color) {
  const TColor Rgb = ColorToRGB(Color);
  return QColor(GetRValue(Rgb), GetGValue(Rgb), GetBValue(Rgb));
}

constexpr std::array<Qt::BrushStyle, 8> BrushStyles = {
    Qt::SolidPattern,     // bsSolid
    Qt::NoBrush,          // bsClear
    Qt::HorPattern,       // bsHorizontal
    Qt::VerPattern,       // bsVertical
    Qt::FDiagPattern,     // bsFDiagonal: lines falling to the right
    Qt::BDiagPattern,     // bsBDiagonal: lines rising to the right
    Qt::CrossPattern,     // bsCross
    Qt::DiagCrossPattern  // bsDiagCross
};

constexpr std::array<Qt::PenStyle, 6> PenStyles = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                                   Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};

QBrush ToQBrush(const TBrush& Brush) {
  const size_t Style = Brush.Style();
  return QBrush(ToQColor(Brush.Color()),
                Style < BrushStyles.size() ? BrushStyles[Style] : Qt::SolidPattern);
}

QPen ToQPen(const TPen& Pen) {
  const size_t Style = Pen.Style();
  QPen Result(ToQColor(Pen.Color()));
  Result.setStyle(Style < PenStyles.size() ? PenStyles[Style] : Qt::SolidLine);
  // A width of 0 is the thinnest line the device draws, as on the desktop.
  Result.setWidth(std::max(1, Pen.Width()));
  return Result;
}

QRect ToQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Width(), R.Height()); }

}  // namespace

QFont QtFontFor(const TFont& Font) {
  QFont Result(FamilyOfFile(ResolveFontFile(Font), Font.Name()));
  const int Points = std::clamp(Font.Size() < 0 ? -Font.Size() : Font.Size(), MinPoints, MaxPoints);
  Result.setPixelSize(Points * 4 * QtTextScale / 3);
  // The measurement adds unhinted advances; hinted glyphs would make the text wider or narrower
  // than the control that was fitted to it.
  Result.setHintingPreference(QFont::PreferNoHinting);
  Result.setKerning(true);
  Result.setBold(Font.Style().Contains(fsBold));
  Result.setItalic(Font.Style().Contains(fsItalic));
  Result.setUnderline(Font.Style().Contains(fsUnderline));
  Result.setStrikeOut(Font.Style().Contains(fsStrikeOut));
  return Result;
}

// --- 2. TQtCanvas -----------------------------------------------------------------------------

TQtCanvas::TQtCanvas(QPainter& Painter) : FPainter(Painter) {}

void TQtCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (X2 <= X1 || Y2 <= Y1) return;
  // The figure covers X1 .. X2 - 1: a one-pixel outline drawn with Qt's rectangle of width
  // W - 1 lands exactly on the first and last column. Without a pen the desktop fills one pixel
  // less to the right and bottom, which the same rectangle gives too.
  FPainter.setPen(ToQPen(Pen()));
  FPainter.setBrush(ToQBrush(Brush()));
  if (Pen().Style() == psClear)
    FPainter.fillRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1), FPainter.brush());
  else
    FPainter.drawRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
}

void TQtCanvas::FillRect(const TRect& R) {
  if (R.IsEmpty() || Brush().Style() == bsClear) return;
  FPainter.fillRect(ToQRect(R), ToQBrush(Brush()));
}

void TQtCanvas::TextOut(int X, int Y, const std::string& Text) {
  if (Text.empty()) return;
  const QFont QtFont = QtFontFor(Font());
  // (X, Y) is the top of the line; the baseline lies one ascent below, rounded up as the
  // measured line height rounds it.
  const int Ascent = qCeil(QFontMetricsF(QtFont).ascent() / QtTextScale);
  FPainter.save();
  FPainter.translate(X, Y + Ascent);
  FPainter.scale(1.0 / QtTextScale, 1.0 / QtTextScale);
  FPainter.setFont(QtFont);
  FPainter.setPen(ToQColor(Font().Color()));
  FPainter.drawText(QPointF(0, 0), QString::fromUtf8(Text.data(), static_cast<int>(Text.size())));
  FPainter.restore();
}

void TQtCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
  if (Graphic == nullptr || Graphic->Empty()) return;
  DrawGraphic(TRect::FromBounds(X, Y, Graphic->Width(), Graphic->Height()), *Graphic);
}

void TQtCanvas::StretchDraw(const TRect& R, const TGraphic* Graphic) {
  if (Graphic == nullptr || Graphic->Empty() || R.IsEmpty()) return;
  DrawGraphic(R, *Graphic);
}

void TQtCanvas::DrawGraphic(const TRect& Target, const TGraphic& Graphic) {
  const std::vector<uint32_t>* Pixels = Graphic.Pixels();
  const int W = Graphic.Width(), H = Graphic.Height();
  if (Pixels != nullptr && Pixels->size() == static_cast<size_t>(W) * static_cast<size_t>(H)) {
    // The pixels are 0xAARRGGBB words, which is Qt's ARGB32 layout; the image only borrows them
    // for the duration of the call.
    const QImage Image(reinterpret_cast<const uchar*>(Pixels->data()), W, H, W * 4,
                       QImage::Format_ARGB32);
    FPainter.save();
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform);
    FPainter.drawImage(ToQRect(Target), Image);
    FPainter.restore();
    return;
  }
  if (Pixels != nullptr) return;  // a bitmap whose pixels do not match its size: nothing to show
  // A graphic known only by its size (a metafile): a grey frame with its diagonals, so the
  // space it takes is visible.
  FPainter.save();
  FPainter.setPen(QPen(ToQColor(clGray), 1));
  FPainter.setBrush(Qt::NoBrush);
  const QRect Frame(Target.Left, Target.Top, Target.Width() - 1, Target.Height() - 1);
  FPainter.drawRect(Frame);
  FPainter.drawLine(Frame.topLeft(), Frame.bottomRight());
  FPainter.drawLine(Frame.bottomLeft(), Frame.topRight());
  FPainter.restore();
}

void TQtCanvas::Save() { FPainter.save(); }
void TQtCanvas::Restore() { FPainter.restore(); }
void TQtCanvas::Translate(int DX, int DY) { FPainter.translate(DX, DY); }

void TQtCanvas::IntersectClip(const TRect& R) {
  FPainter.setClipRect(ToQRect(R), FPainter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}
