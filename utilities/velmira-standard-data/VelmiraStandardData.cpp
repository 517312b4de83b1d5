// velmira-standard-data: writes the preset files of the installation's Standard folder that
// are made rather than drawn: the captured brush tips, from procedures with fixed seeds, so
// that every build ships the same bytes, and the standard brush variants from their sources.
// The build runs it on the folder it packs.

#include "presets/Velmira.CapturedLibrary.CBRUpdater.h"
#include "presets/Velmira.PresetIds.h"
#include "utilities/velmira-standard-data/VelmiraStandardData.Brushes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// The default captured brush comes first; the others take its id with their number.
const QUuid DefaultCapturedId{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")};

using TCover = std::function<double(double u, double v, std::mt19937& random)>;

struct TTipRecipe {
  const char* Name;
  int32_t Size;
  uint32_t Seed;
  TCover Cover;  // 0 .. 1 at a point of -1 .. 1 on both axes
};

// A uniform number in 0 .. 1 from the generator's raw output, which the standard fixes
// (its distributions it does not).
double Uniform(std::mt19937& random) { return double(random()) / 4294967295.0; }

TPaintCoreBuffer DrawTip(const TTipRecipe& recipe) {
  std::mt19937 random(recipe.Seed);
  TPaintCoreBuffer tip = TPaintCoreBuffer::Create(recipe.Size, recipe.Size, TZTKColorFormat::Gray8);
  for (int32_t y = 0; y < recipe.Size; ++y)
    for (int32_t x = 0; x < recipe.Size; ++x) {
      const double u = (x + 0.5) / recipe.Size * 2 - 1, v = (y + 0.5) / recipe.Size * 2 - 1;
      const double cover = std::clamp(recipe.Cover(u, v, random), 0.0, 1.0);
      *tip.Pixel(x, y) = uint8_t(std::lround(cover * 255));
    }
  return tip;
}

std::vector<TTipRecipe> Recipes() {
  return {
      {"Soft Round", 64, 1,
       [](double u, double v, std::mt19937&) { return 1 - std::pow(std::hypot(u, v), 1.5); }},
      {"Chalk", 64, 2,
       [](double u, double v, std::mt19937& random) {
         return (1 - std::hypot(u, v)) * 2 * (Uniform(random) < 0.55 ? 1.0 : 0.25);
       }},
      {"Bristles", 48, 3,
       [](double u, double v, std::mt19937& random) {
         const double bristle = std::fmod(std::floor((u + 1) * 12), 2) == 0 ? 1.0 : 0.35;
         return (1 - std::abs(v)) * 3 * bristle * (0.8 + 0.2 * Uniform(random)) * (std::abs(u) < 0.9);
       }},
      {"Ring", 48, 4,
       [](double u, double v, std::mt19937&) { return 1 - std::abs(std::hypot(u, v) - 0.7) * 6; }},
  };
}

bool WriteCaptured(const QString& standardFolder) {
  const QDir folder(QDir(standardFolder).filePath(QStringLiteral("Captured")));
  const QString fileName = folder.filePath(QStringLiteral("Standard Captured.cbr"));
  if (!QDir().mkpath(folder.path()) || (QFile::exists(fileName) && !QFile::remove(fileName)))
    return false;
  uint32_t number = 0;
  for (const TTipRecipe& recipe : Recipes()) {
    const QUuid id = number == 0 ? DefaultCapturedId : PresetIdWithValue(DefaultCapturedId, number);
    ++number;
    if (TCapturedCBRUpdater(fileName).Insert(id, QString::fromLatin1(recipe.Name), DrawTip(recipe)).ID != id)
      return false;
  }
  return true;
}

} // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() != 4) {
    std::fputs("usage: velmira-standard-data STANDARD-FOLDER SOURCE-FOLDER MAJOR.MINOR\n", stderr);
    return 2;
  }
  try {
    if (!WriteCaptured(arguments[1])) {
      std::fputs("velmira-standard-data: cannot write the captured brushes\n", stderr);
      return 1;
    }
    WriteStandardBrushes(arguments[2], arguments[1], arguments[3]);
  } catch (const EVelmiraError& e) {
    std::fprintf(stderr, "velmira-standard-data: %s\n", qPrintable(e.Message()));
    return 1;
  }
  return 0;
}
