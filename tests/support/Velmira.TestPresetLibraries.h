#pragma once
// The program's paper, image stamp and gradient libraries over a temporary folder, each holding
// four items written into its user file, under ids formed from their names, the first active
// (or nothing at all, when asked for empty libraries).

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.GradientLibrary.h"
#include "presets/Velmira.ImagestampLibrary.h"
#include "presets/Velmira.PaperLibrary.h"
#include "presets/Velmira.PresetIds.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QTemporaryDir>

#include <array>
#include <memory>

inline const std::array<QString, 4> TestPaperNames{QStringLiteral("Canvas"), QStringLiteral("Grain"),
                                                   QStringLiteral("Laid"), QStringLiteral("Dimples")};
inline const std::array<QString, 4> TestImagestampNames{QStringLiteral("Dots"), QStringLiteral("Squares"),
                                                        QStringLiteral("Diamonds"), QStringLiteral("Rings")};
inline const std::array<QString, 4> TestGradientNames{QStringLiteral("Black, White"), QStringLiteral("Red, Yellow"),
                                                      QStringLiteral("Blue, Cyan"), QStringLiteral("Black, Clear")};

// A 4 x 4 grey paper whose values follow the index.
inline TPaintCoreBuffer TestPaperPixels(int32_t index) {
  TPaintCoreBuffer paper = TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::Gray8);
  for (size_t i = 0; i < paper.Size(); ++i)
    paper.Data()[i] = uint8_t(40 * index + 10 * int32_t(i % 4));
  return paper;
}

// Two opaque 2 x 2 segments, red then blue, the red one lighter by the index.
inline TPaintCoreImagestamp TestImagestamp(int32_t index) {
  TPaintCoreBuffer strip = TPaintCoreBuffer::Create(4, 2, TZTKColorFormat::RGBA8);
  for (int32_t x = 0; x < 4; ++x)
    for (int32_t y = 0; y < 2; ++y) {
      uint8_t* pixel = strip.Pixel(x, y);
      pixel[0] = x < 2 ? uint8_t(255 - index) : 0;
      pixel[1] = 0;
      pixel[2] = x < 2 ? 0 : 255;
      pixel[3] = 255;
    }
  TPaintCoreImagestamp stamp;
  stamp.CreateFromStrip(strip.View(), 2, 2, 2);
  return stamp;
}

// One linear segment from a colour to another, both opaque but the last's end.
inline TGradientData TestGradient(int32_t index) {
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  TGradientDataSegment segment;
  segment.Right = 1;
  segment.Middle = 0.5f;
  segment.LeftColor = TGradientColor::Create(index == 1 ? 1.0f : 0.0f, 0, index == 2 ? 1.0f : 0.0f, 1);
  segment.RightColor = TGradientColor::Create(1, 1, index == 0 ? 1.0f : 0.0f, index == 3 ? 0.0f : 1.0f);
  gradient.Segments = {segment};
  return gradient;
}

template <class TLibrary, class TData, size_t N>
void AddTestPresets(TLibrary& library, const std::array<QString, N>& names, TData (*make)(int32_t)) {
  for (size_t i = 0; i < N; ++i)
    library.AddItem(PresetIdFromName(names[i]), names[i], make(int32_t(i)));
  library.SetActiveItem(library.GetItemID(0));
}

enum class TTestPresetContents { Items, Empty };

class TTestPresetLibraries {
public:
  explicit TTestPresetLibraries(std::shared_ptr<IMessenger> messenger,
                                TTestPresetContents contents = TTestPresetContents::Items)
      : FMessenger(std::move(messenger)) {
    if (contents == TTestPresetContents::Empty)
      return;
    AddTestPresets(*Paper, TestPaperNames, &TestPaperPixels);
    AddTestPresets(*Imagestamp, TestImagestampNames, &TestImagestamp);
    AddTestPresets(*Gradient, TestGradientNames, &TestGradient);
  }

  // Where the user files lie; the installation's folder stays empty.
  TPresetFileFolders Folders() const {
    return {FFolder.filePath(QStringLiteral("Standard")), FFolder.filePath(QStringLiteral("User"))};
  }

private:
  QTemporaryDir FFolder;
  std::shared_ptr<IMessenger> FMessenger;

public:
  std::shared_ptr<TPaperLibrary> Paper = std::make_shared<TPaperLibrary>(
      std::make_shared<TStandardResources>(), FMessenger, std::make_shared<TStandInLocalization>(), Folders());
  std::shared_ptr<TImagestampLibrary> Imagestamp = std::make_shared<TImagestampLibrary>(
      std::make_shared<TStandardResources>(), FMessenger, std::make_shared<TStandInLocalization>(), Folders());
  std::shared_ptr<TGradientLibrary> Gradient =
      std::make_shared<TGradientLibrary>(std::make_shared<TStandardResources>(), FMessenger, nullptr,
                                         std::make_shared<TStandInLocalization>(), Folders());
};
