// The dropper's 5 x 5 pick over all layers of a 100-layer document, as it runs on every hover
// move, against pixman compositing the same 25 pixels of each layer OVER one another.

#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.Composite.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "tools/Velmira.Tools.Dropper.Picker.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int kSide = 256, kLayers = 100, kSquare = 5;

// Built on the first call and shared afterwards. The folder is declared before the manager, so at
// exit the manager is destroyed first, while its swap folder still exists.
TZTKMemoryManager& Engine() {
  static QTemporaryDir dir;
  static const std::unique_ptr<TZTKMemoryManager> manager = [] {
    InitCompositeTables();
    auto made = std::make_unique<TZTKMemoryManager>();
    made->SetMaxMemoryByte(int64_t(1) << 30);
    made->SetTempDir(dir.filePath(QStringLiteral("swap")));
    made->Initialize();
    return made;
  }();
  return *manager;
}

// Each layer a half-covering colour of its own, so that every one takes part in the pick.
TColorRGBA8 LayerColor(int i) { return {uint8_t(i * 7), uint8_t(255 - i * 2), uint8_t(i * 3), uint8_t(40 + i)}; }

void BM_DropperFiveAllLayers(benchmark::State& state) {
  // Called for its side effect: the tables and the memory manager are set up before the document's
  // layers are created.
  Engine();
  TDocumentData doc(QString(), kSide, kSide, 72, TZTKColorMode::RGB8, false, QString());
  for (int i = 0; i < kLayers; ++i) {
    doc.Layer().NewPixel(QStringLiteral("Layer"), kSide, kSide, TZTKColorFormat::RGBA8, {0, 0, 0, 0}, 100, {},
                         TZTKBlendMode::Blend, false, -1);
    // Replaces the transparent fill the layer was created with. Alpha runs from 40 to 139 over the
    // 100 layers, so none is opaque and hides those below.
    TZTKBitmapHelper(doc.Layer().Active()->Pixel()).Clear(LayerColor(i));
  }
  // The pick walks right from 10 to 246 and starts over, which keeps a 5 x 5 square clear of the
  // canvas edges and varies the place from one pick to the next.
  int32_t x = 10;
  for (auto _ : state) {
    TColorRGBA16 color{};
    benchmark::DoNotOptimize(PickFive(doc, {x, 100}, true, color));
    benchmark::DoNotOptimize(color);
    x = x < kSide - 10 ? x + 1 : 10;
  }
}

void BM_PixmanOverFive(benchmark::State& state) {
  // Sized once and not grown later: the pixman images point straight into these arrays, which must
  // stay put and outlive them.
  std::vector<std::array<uint32_t, kSquare * kSquare>> layers(kLayers);
  std::vector<pixman_image_t*> images;
  for (int i = 0; i < kLayers; ++i) {
    const TColorRGBA8 c = LayerColor(i);
    // Premultiplied a8r8g8b8.
    const uint32_t a = c.A;
    // The division truncates. Layer 1 is (7, 253, 3) with alpha 41, which gives 1, 40 and 0, so
    // the pixel is 0x29012800.
    const uint32_t pixel = a << 24 | (c.R * a / 255) << 16 | (c.G * a / 255) << 8 | (c.B * a / 255);
    layers[i].fill(pixel);
    // The last argument is the row stride in bytes, 5 * 4 = 20.
    images.push_back(pixman_image_create_bits(PIXMAN_a8r8g8b8, kSquare, kSquare, layers[i].data(), kSquare * 4));
  }
  std::array<uint32_t, kSquare * kSquare> target{};
  pixman_image_t* to = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSquare, kSquare, target.data(), kSquare * 4);
  for (auto _ : state) {
    // OVER blends onto what is there, so without the reset an iteration would start from the
    // previous one's result.
    target.fill(0);
    for (pixman_image_t* image : images)
      pixman_image_composite32(PIXMAN_OP_OVER, image, nullptr, to, 0, 0, 0, 0, 0, 0, kSquare, kSquare);
    benchmark::DoNotOptimize(target);
  }
  // Frees the image headers; the pixels belong to the arrays above, which go out of scope
  // afterwards.
  pixman_image_unref(to);
  for (pixman_image_t* image : images)
    pixman_image_unref(image);
}

}  // namespace

BENCHMARK(BM_DropperFiveAllLayers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanOverFive)->Unit(benchmark::kMicrosecond);
