// velmira-standard-data: writes the preset files of the installation's Standard folder that
// are made rather than drawn: the captured brush tips, from procedures with fixed seeds, and
// the papers, image stamps, gradients, custom shapes and brush variants that the source folder describes, so
// that every build ships the same bytes. The build runs it on the folder it packs.

#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"
#include "presets/Velmira.CustomShapeLibrary.VSHWriter.h"
#include "presets/Velmira.GradientLibrary.GRDUpdater.h"
#include "presets/Velmira.ImagestampLibrary.IMSUpdater.h"
#include "presets/Velmira.PaperLibrary.PAPUpdater.h"
#include "presets/Velmira.PresetIds.h"
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"
#include "utilities/velmira-standard-data/VelmiraStandardData.Brushes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// The default captured brush comes first; the others take its id with their number.
const QUuid DefaultCapturedId{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")};

using TCover = std::function<double(double u, double v, std::mt19937& random)>;

// Each recipe has a seed and so a generator of its own: changing or adding one leaves the bytes of
// the others alone. Cover may return values outside 0 .. 1, which DrawTip clamps.
struct TTipRecipe {
  const char* Name;
  int32_t Size;
  uint32_t Seed;
  TCover Cover;  // 0 .. 1 at a point of -1 .. 1 on both axes
};

// A uniform number in 0 .. 1 from the generator's raw output, which the standard fixes
// (its distributions it does not).
double Uniform(std::mt19937& random) { return double(random()) / 4294967295.0; }

// One generator runs through all pixels, row by row. That order is part of the result, since
// visiting the pixels differently would hand them other random numbers.
TPaintCoreBuffer DrawTip(const TTipRecipe& recipe) {
  std::mt19937 random(recipe.Seed);
  TPaintCoreBuffer tip = TPaintCoreBuffer::Create(recipe.Size, recipe.Size, TZTKColorFormat::Gray8);
  for (int32_t y = 0; y < recipe.Size; ++y)
    for (int32_t x = 0; x < recipe.Size; ++x) {
      // The half moves the point to the pixel's centre, which makes the grid symmetric. With Size
      // 64, x = 0 gives -0.984375 and x = 63 gives 0.984375.
      const double u = (x + 0.5) / recipe.Size * 2 - 1, v = (y + 0.5) / recipe.Size * 2 - 1;
      // The recipes rely on this clamp: several rise above 1 near the middle and fall below 0 in
      // the corners, where the conversion to a byte would otherwise wrap.
      const double cover = std::clamp(recipe.Cover(u, v, random), 0.0, 1.0);
      *tip.Pixel(x, y) = uint8_t(std::lround(cover * 255));
    }
  return tip;
}

// The order matters, because WriteCaptured derives each id from the position. A new recipe belongs
// at the end, or the ids after it shift.
std::vector<TTipRecipe> Recipes() {
  return {
      {"Soft Round", 64, 1,
       [](double u, double v, std::mt19937&) { return 1 - std::pow(std::hypot(u, v), 1.5); }},
      {"Chalk", 64, 2,
       [](double u, double v, std::mt19937& random) {
         // About 55 of 100 pixels get the full value, the others a quarter of it. At distance 0.25
         // from the middle that is 1.5, clamped to 1, or 0.375, stored as 96.
         return (1 - std::hypot(u, v)) * 2 * (Uniform(random) < 0.55 ? 1.0 : 0.25);
       }},
      {"Bristles", 48, 3,
       [](double u, double v, std::mt19937& random) {
         // Splits the width into 24 stripes, alternately strong and weak. At this tip's 48 pixels
         // (x + 0.5) / 2 is rounded down, so each stripe is two pixels wide.
         const double bristle = std::fmod(std::floor((u + 1) * 12), 2) == 0 ? 1.0 : 0.35;
         // The last factor is a comparison used as 0 or 1. It blanks the two outermost columns on
         // each side: x = 1 lies at -0.9375, x = 2 at about -0.896.
         return (1 - std::abs(v)) * 3 * bristle * (0.8 + 0.2 * Uniform(random)) * (std::abs(u) < 0.9);
       }},
      {"Ring", 48, 4,
       [](double u, double v, std::mt19937&) { return 1 - std::abs(std::hypot(u, v) - 0.7) * 6; }},
  };
}


// The rows of a table of the source folder: its lines split at ";", without the comments
// (lines starting with "#") and blank lines.
std::vector<QStringList> ReadTable(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    throw EVelmiraError(QStringLiteral("Cannot read \"%1\"").arg(fileName));
  std::vector<QStringList> rows;
  QTextStream stream(&file);
  while (!stream.atEnd()) {
    // The line is trimmed as a whole, so an indented "#" still starts a comment, but blanks around
    // an inner ";" stay in the fields. Empty fields count: "a;b;" gives three, which the writers'
    // size tests notice.
    const QString line = stream.readLine().trimmed();
    if (!line.isEmpty() && !line.startsWith(u'#'))
      rows.push_back(line.split(u';'));
  }
  return rows;
}

// Being noreturn, it lets the writers index a row's fields straight after testing its size. The
// row is joined again so the message shows it as it stands in the table.
[[noreturn]] void BadRow(const QString& table, const QStringList& row) {
  throw EVelmiraError(QStringLiteral("A row of \"%1\" cannot be read: %2").arg(table, row.join(u';')));
}

// A file of the Standard folder, removed first so that it is written anew.
QString FreshFile(const QString& standardFolder, const QString& folderName, const QString& fileName) {
  // Creates the folder but not the file; it only returns the path. Most writers below insert their
  // items one at a time under this name, so items of an earlier run must not be left there.
  const QDir folder(QDir(standardFolder).filePath(folderName));
  const QString path = folder.filePath(fileName);
  if (!QDir().mkpath(folder.path()) || (QFile::exists(path) && !QFile::remove(path)))
    throw EVelmiraError(QStringLiteral("Cannot write \"%1\"").arg(path));
  return path;
}

// The kind's default id for the first item, the default id with the item's number after it.
QUuid ItemId(const QUuid& defaultId, uint32_t number) {
  // Ids follow the order of the rows, so a row put in the middle of a table changes the ids of all
  // rows after it.
  return number == 0 ? defaultId : PresetIdWithValue(defaultId, number);
}

// Clamping comes before the conversion: 260 becomes 255, where a bare cast would wrap it to 4.
uint8_t Grey(double value) { return uint8_t(std::lround(std::clamp(value, 0.0, 255.0))); }

// A paper's grey at a pixel, for the texture named kind.
double PaperValue(const QString& kind, int32_t x, int32_t y, std::mt19937& random) {
  // The wave repeats about every 7.85 pixels on both axes. The sum stays between 48 and 208.
  if (kind == u"canvas")
    return 128 + 70 * std::sin(x * 0.8) * std::sin(y * 0.8) + 20 * (Uniform(random) - 0.5);
  if (kind == u"grain")
    return 255 * Uniform(random);
  // Of every six rows the first two are dark, around 90, and the other four light, around 190,
  // each with up to 15 of noise either way.
  if (kind == u"laid")
    return (y % 6 < 2 ? 90 : 190) + 30 * (Uniform(random) - 0.5);
  // Every cell of 10 x 10 pixels has a dark spot around its centre at 4.5, with greys from 70 to
  // 90. A random number is drawn only inside a spot.
  if (kind == u"dimples")
    return std::hypot(x % 10 - 4.5, y % 10 - 4.5) < 3 ? 70 + 20 * Uniform(random) : 190;
  if (kind == u"cold")
    return 150 + 60 * std::sin(x * 0.21 + 3 * Uniform(random)) * std::cos(y * 0.17) + 30 * (Uniform(random) - 0.5);
  // Marks an unknown kind. The textures above never go below 0, so a negative value cannot be
  // mistaken for a grey.
  return -1;
}

void WriteCaptured(const QString& standardFolder) {
  const QString fileName = FreshFile(standardFolder, QStringLiteral("Captured"), QStringLiteral("Standard Captured.cbr"));
  uint32_t number = 0;
  for (const TTipRecipe& recipe : Recipes()) {
    const QUuid id = ItemId(DefaultCapturedId, number++);
    // An updater is made for each tip on the same file. Getting back another id than the one
    // passed in counts as a failed insert, a test the paper, image stamp and gradient writers use
    // as well.
    if (TCapturedCBRUpdater(fileName).Insert(id, QString::fromLatin1(recipe.Name), DrawTip(recipe)).ID != id)
      throw EVelmiraError(QStringLiteral("Cannot write the captured brush \"%1\"").arg(QString::fromLatin1(recipe.Name)));
  }
}

void WritePapers(const QString& standardFolder, const QString& sourceFolder) {
  const QString table = QDir(sourceFolder).filePath(QStringLiteral("Papers.txt"));
  const QString fileName = FreshFile(standardFolder, TPaperPA2Traits::FolderName(), QStringLiteral("Standard Paper.pap"));
  uint32_t number = 0;
  for (const QStringList& row : ReadTable(table)) {
    // Fields 0 to 4 are name, texture kind, width, height and seed. Fields 5 to 8 go to the
    // updater, with field 8, a flag, ahead of 6 and 7.
    if (row.size() != 9)
      BadRow(table, row);
    const int32_t width = row[2].toInt(), height = row[3].toInt();
    // Seeded for each row, so a paper's pixels do not depend on the rows before it.
    std::mt19937 random(row[4].toUInt());
    TPaintCoreBuffer paper = TPaintCoreBuffer::Create(width, height, TZTKColorFormat::Gray8);
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) {
        const double value = PaperValue(row[1], x, y, random);
        // An unknown kind shows at the first pixel, before anything of this row is inserted.
        if (value < 0)
          BadRow(table, row);
        *paper.Pixel(x, y) = Grey(value);
      }
    const QUuid id = ItemId(TPaperPA2Traits::DefaultActiveId(), number++);
    if (TPaperPAPUpdater(fileName)
            .Insert(id, row[0], paper, row[5].toFloat(), row[8].toInt() != 0, int16_t(row[6].toInt()),
                    int16_t(row[7].toInt()))
            .ID != id)
      BadRow(table, row);
  }
}

// How much of a stamp shape covers a point of -1 .. 1 on both axes, for the variant number.
double StampCover(const QString& shape, double u, double v, int32_t variant) {
  // Unlike the paper textures, the shapes use no random numbers; the variant alone tells one
  // segment from the next.
  const double r = std::hypot(u, v);
  // The factor 8 makes a soft rim 0.125 wide. Variant 0 is full up to a radius of 0.275 and gone
  // at 0.4; each further variant is 0.12 larger.
  if (shape == u"dots")
    return std::clamp((0.4 + 0.12 * variant - r) * 8, 0.0, 1.0);
  if (shape == u"squares") {
    // The point is turned by 0.35 radians per variant and tested against an upright square. Its
    // corners lie about 0.85 from the middle, so no turn pushes them out of the cell.
    const double turn = variant * 0.35, a = u * std::cos(turn) - v * std::sin(turn), b = u * std::sin(turn) + v * std::cos(turn);
    return std::max(std::abs(a), std::abs(b)) <= 0.6 ? 1.0 : 0.0;
  }
  if (shape == u"stars") {
    // The absolute cosine of 2.5 times the angle peaks every 72 degrees, which makes five points.
    // The radius runs from 0.45 between them to 0.85 at the tips.
    const double angle = std::atan2(v, u) + variant * 0.4;
    return r <= 0.45 + 0.4 * std::pow(std::abs(std::cos(2.5 * angle)), 3) ? 1.0 : 0.0;
  }
  if (shape == u"leaves") {
    // An ellipse in the turned axes, with half axes of about 0.89 and 0.35, the roots of 0.8 and
    // 0.12.
    const double turn = variant * 0.7, a = u * std::cos(turn) - v * std::sin(turn), b = u * std::sin(turn) + v * std::cos(turn);
    return a * a / 0.8 + b * b / 0.12 <= 1.0 ? 1.0 : 0.0;
  }
  return -1;
}

void WriteImagestamps(const QString& standardFolder, const QString& sourceFolder) {
  const QString table = QDir(sourceFolder).filePath(QStringLiteral("Imagestamps.txt"));
  const QString fileName =
      FreshFile(standardFolder, TImagestampIMSTraits::FolderName(), QStringLiteral("Standard Imagestamp.ims"));
  uint32_t number = 0;
  for (const QStringList& row : ReadTable(table)) {
    // The fields are name, shape, side of a segment in pixels, number of segments and seed.
    if (row.size() != 5)
      BadRow(table, row);
    const int32_t side = row[2].toInt(), count = row[3].toInt();
    std::mt19937 random(row[4].toUInt());
    // The segments side by side in one row, each in a colour of its own.
    TPaintCoreBuffer strip = TPaintCoreBuffer::Create(side * count, side, TZTKColorFormat::RGBA8);
    for (int32_t segment = 0; segment < count; ++segment) {
      // The three numbers are drawn in this order before the segment's pixels. As StampCover draws
      // none, a segment's colour depends only on the seed and its position.
      const uint8_t red = uint8_t(random() & 0xFF), green = uint8_t(random() & 0xFF), blue = uint8_t(random() & 0xFF);
      for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
          const double cover = StampCover(row[1], (x + 0.5) / side * 2 - 1, (y + 0.5) / side * 2 - 1, segment);
          if (cover < 0)
            BadRow(table, row);
          // With side 32, segment 2 fills columns 64 to 95 of the strip.
          uint8_t* pixel = strip.Pixel(segment * side + x, y);
          pixel[0] = red;
          pixel[1] = green;
          pixel[2] = blue;
          // The shape lives in the alpha channel alone; pixels outside it keep the segment's
          // colour at alpha 0.
          pixel[3] = Grey(cover * 255);
        }
    }
    TPaintCoreImagestamp stamp;
    stamp.CreateFromStrip(strip.View(), side, side, count);
    const QUuid id = ItemId(TImagestampIMSTraits::DefaultActiveId(), number++);
    if (TImagestampIMSUpdater(fileName).Insert(id, row[0], stamp).ID != id)
      BadRow(table, row);
  }
}

// The position of name among names; -1 for another name.
int32_t IndexOf(const QString& name, std::initializer_list<const char*> names) {
  // The comparison is exact, letter case included. Callers cast the position to an enumeration, so
  // each list must stay in the order of that enumeration's values.
  int32_t index = 0;
  for (const char* known : names) {
    if (name == QLatin1String(known))
      return index;
    ++index;
  }
  return -1;
}

// Splits eight hex digits into four parts, highest byte first: 80FF0000 gives about 0.502, 1, 0
// and 0. The length test refuses FF0000, which would parse with a top byte of 0. The colour is
// assigned even on failure, so callers must look at the result.
bool ReadColor(const QString& text, TGradientColor& color) {
  bool ok = false;
  const uint32_t value = text.toUInt(&ok, 16);
  color = TGradientColor::Create(float((value >> 24) & 0xFF) / 255.0f, float((value >> 16) & 0xFF) / 255.0f,
                                 float((value >> 8) & 0xFF) / 255.0f, float(value & 0xFF) / 255.0f);
  return ok && text.size() == 8;
}

void WriteGradients(const QString& standardFolder, const QString& sourceFolder) {
  const QString table = QDir(sourceFolder).filePath(QStringLiteral("Gradients.txt"));
  const QString fileName =
      FreshFile(standardFolder, TGradientGRDTraits::FolderName(), QStringLiteral("Standard Gradient.grd"));
  TPreviewSettings settings = TPreviewSettings::Create(QSize(GradientPreviewSide, GradientPreviewSide), {});
  settings.SetDefaultColors();
  uint32_t number = 0;
  for (const QStringList& row : ReadTable(table)) {
    // The fields are name, type, a number, blend mode and the segments, separated by "|".
    if (row.size() != 5)
      BadRow(table, row);
    const int32_t typ = IndexOf(row[1], {"Linear", "Bilinear", "Radial", "Square", "ConicalSym", "ConicalAsym",
                                         "SpiralCW", "SpiralCCW"});
    const int32_t blend = IndexOf(row[3], {"Plain", "Transparent", "Custom"});
    if (typ < 0 || blend < 0)
      BadRow(table, row);
    TGradientData gradient = TGradientData::Create(TGradientType(typ), row[2].toInt(), TGradientBlendMode(blend));
    for (const QString& text : row[4].split(u'|')) {
      const QStringList fields = text.split(u' ', Qt::SkipEmptyParts);
      TGradientDataSegment segment;
      // The count is tested before fields[5] is read. With a wrong count style is -1, and the
      // condition below stops there, before it reaches fields[3] and fields[4].
      const int32_t style =
          fields.size() == 6 ? IndexOf(fields[5], {"Linear", "Curved", "Sine", "SphereInc", "SphereDec"}) : -1;
      if (style < 0 || !ReadColor(fields[3], segment.LeftColor) || !ReadColor(fields[4], segment.RightColor))
        BadRow(table, row);
      // A segment's fields are left, middle and right, then the left and right colours and the
      // style.
      segment.Left = fields[0].toFloat();
      segment.Middle = fields[1].toFloat();
      segment.Right = fields[2].toFloat();
      segment.Style = TGradientSegmentStyle(style);
      gradient.AddSegment(segment);
    }
    // Rendered only now, because the preview is drawn from the gradient with all its segments in
    // it.
    const TPreviewSurface icon =
        TGradientPreviewGenerator::GetRenderedPreview(gradient, settings, TPreviewCheckerboard());
    const QUuid id = ItemId(TGradientGRDTraits::DefaultActiveId(), number++);
    if (TGradientGRDUpdater(fileName).Insert(id, row[0], &icon, gradient).ID != id)
      BadRow(table, row);
  }
}

// One path element: a kind's value name and up to five points.
bool ReadPathElement(const QString& text, TVectorFigurePath& path) {
  const QStringList fields = text.split(u' ', Qt::SkipEmptyParts);
  const int32_t kind =
      fields.isEmpty() ? -1 : IndexOf(fields[0], {"Unknown", "Line", "Bezier", "Arc", "Rect", "Ellipse", "Start", "Stop"});
  if (kind < 0 || fields.size() % 2 != 1 || fields.size() > 11)
    return false;
  path.Kind = TVectorFigurePathKind(kind);
  // Lets the loop reach the five members by index: i = 1 fills P1, i = 3 fills P2 and i = 9 fills
  // P5.
  TFloatPoint* const points[] = {&path.P1, &path.P2, &path.P3, &path.P4, &path.P5};
  for (qsizetype i = 1; i < fields.size(); i += 2) {
    bool x = false, y = false;
    *points[(i - 1) / 2] = {fields[i].toFloat(&x), fields[i + 1].toFloat(&y)};
    if (!x || !y)
      return false;
  }
  return true;
}

// One figure: colour weight, opacity, then the path elements separated by ",".
bool ReadFigure(const QString& text, TVectorFigure& figure) {
  // Empty parts are kept, in step with section below, which counts them too. Two blanks after the
  // weight therefore give an empty opacity, and the figure is refused.
  const QStringList head = text.trimmed().split(u' ');
  bool color = false, opacity = false;
  if (head.size() < 3)
    return false;
  const uint32_t weight = head[0].toUInt(&color), cover = head[1].toUInt(&opacity);
  // Tested before the casts to a byte, where 256 would become 0.
  if (!color || !opacity || weight > 255 || cover > 255)
    return false;
  figure.Color = uint8_t(weight);
  figure.Opacity = uint8_t(cover);
  for (const QString& element : text.trimmed().section(u' ', 2).split(u',')) {
    TVectorFigurePath path;
    if (!ReadPathElement(element, path))
      return false;
    figure.AddPath(path);
  }
  return true;
}

void WriteCustomShapes(const QString& standardFolder, const QString& sourceFolder) {
  const QString table = QDir(sourceFolder).filePath(QStringLiteral("CustomShapes.txt"));
  const QString fileName =
      FreshFile(standardFolder, TCustomShapeVSHTraits::FolderName(), QStringLiteral("Standard Custom Shapes.vsh"));
  // The shapes are collected and saved in one go. A bad row therefore leaves no shape file at all,
  // since FreshFile has already removed the old one.
  std::vector<TCustomShapeVSHEntry> entries;
  for (const QStringList& row : ReadTable(table)) {
    if (row.size() != 2)
      BadRow(table, row);
    // The number of entries so far is the row's number, so the first shape gets the default id.
    TCustomShapeVSHEntry entry{ItemId(TCustomShapeVSHTraits::DefaultActiveId(), uint32_t(entries.size())), row[0], {}};
    for (const QString& text : row[1].split(u'|')) {
      TVectorFigure figure;
      if (!ReadFigure(text, figure))
        BadRow(table, row);
      entry.Data.AddFigure(std::move(figure));
    }
    entries.push_back(std::move(entry));
  }
  TCustomShapeVSHWriter::SaveToFile(fileName, entries);
}

} // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  // The list starts with the program's own name, so four entries mean three arguments.
  if (arguments.size() != 4) {
    std::fputs("usage: velmira-standard-data STANDARD-FOLDER SOURCE-FOLDER MAJOR.MINOR\n", stderr);
    return 2;
  }
  // Each step writes its own files. The first error ends the run with status 1, and what earlier
  // steps wrote stays in the folder.
  try {
    WriteCaptured(arguments[1]);
    WritePapers(arguments[1], arguments[2]);
    WriteImagestamps(arguments[1], arguments[2]);
    WriteGradients(arguments[1], arguments[2]);
    WriteCustomShapes(arguments[1], arguments[2]);
    // Takes the source folder first and the Standard folder second, the reverse of the calls
    // above.
    WriteStandardBrushes(arguments[2], arguments[1], arguments[3]);
  } catch (const EVelmiraError& e) {
    std::fprintf(stderr, "velmira-standard-data: %s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
