// Short strokes through the engine with stored data from outside: a brush settings record,
// pen points, an image-stamp strip and a captured shape, on a small document of a chosen
// layer format. Every stroke must paint or end with a clear error, never crash, and always
// free the engine for the next stroke.

#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/composite/ZTK.Composite.h"
#include "paintcore/facade/Core.PaintCore.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

// Deals out the fuzz input from the front. Once it is used up, Byte returns 0 and Bytes returns
// what is left, possibly nothing, so a short input still describes a complete stroke. The spans
// point into the input and are valid only during the current run.
class TReader {
public:
  TReader(const uint8_t* data, size_t size) : FData(data), FSize(size) {}
  uint8_t Byte() {
    if (FSize == 0) return 0;
    --FSize;
    return *FData++;
  }
  int16_t Short() { return static_cast<int16_t>(Byte() | (Byte() << 8)); }
  std::span<const uint8_t> Bytes(size_t n) {
    n = std::min(n, FSize);
    const std::span<const uint8_t> bytes(FData, n);
    FData += n;
    FSize -= n;
    return bytes;
  }

private:
  const uint8_t* FData;
  size_t FSize;
};

// The engine parts that outlive a single run. Members are destroyed in reverse order, so the core
// goes before the memory manager, and the manager before the directory that holds its swap path.
struct TFuzzEngine {
  QTemporaryDir Dir;
  std::unique_ptr<TZTKMemoryManager> Manager;
  std::unique_ptr<TPaintCore> Core;
  TFuzzEngine() {
    InitCompositeTables();
    Manager = std::make_unique<TZTKMemoryManager>();
    Manager->SetMaxMemoryByte(int64_t(256) << 20);
    Manager->SetTempDir(Dir.filePath(QStringLiteral("swap")));
    Manager->Initialize(TZTKMemoryManagerAllocator::Default);
    Core = std::make_unique<TPaintCore>(1);
    Core->Initialize();
  }
};

// Built on the first call and then shared by all runs, which spares the setup but means that a
// stroke left open would spoil the runs after it.
TFuzzEngine& Engine() {
  static TFuzzEngine engine;
  return engine;
}

constexpr TZTKColorFormat Formats[] = {TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, TZTKColorFormat::RGBA16,
                                       TZTKColorFormat::RGB16, TZTKColorFormat::Gray8};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TFuzzEngine& engine = Engine();
  TReader in(data, size);
  const TZTKColorFormat format = Formats[in.Byte() % std::size(Formats)];
  // Bit 1 adds a selection mask, bit 2 shrinks the layer from 48 to 20 a side and bit 4 allows the
  // layer to expand. A value of 6 thus gives a small layer that may grow.
  const uint8_t options = in.Byte();
  auto document = std::make_unique<TDocumentData>(QString(), 48, 40, 72, ColorModeOf(format), false,
                                                  QStringLiteral("Velmira 1.0"));
  const int32_t side = (options & 2) != 0 ? 20 : 48;
  document->Layer().NewPixel(QStringLiteral("Layer"), side, side, format, {10, 20, 30, 200}, 100, {},
                             TZTKBlendMode::Blend, false, -1);
  if ((options & 1) != 0) document->Selection().CreateMask(TRect{8, 4, 30, 26}, 20000);

  TPaintCorePaintSettings settings;
  settings.Document = document.get();
  settings.Options = {TPaintCorePaintSettingsOption::Undo};
  if ((options & 4) != 0) settings.Options.Include(TPaintCorePaintSettingsOption::ExpandLayer);
  settings.BrushSettings = TPaintCoreBrushSettings::FromBytes(in.Bytes(TPaintCoreBrushSettings::StoredSize));
  // Sizes up to 255 keep one input fast; the record is otherwise taken as stored.
  settings.BrushSettings.Size_Size %= 256;

  // The strip has sides of 0 to 16, while segments have sides of 0 to 8 and number 0 to 4, all
  // chosen independently. Empty strips and segments that do not fit are therefore part of the
  // test.
  const uint8_t stripWidth = in.Byte() % 17, stripHeight = in.Byte() % 17;
  const int32_t segmentWidth = in.Byte() % 9, segmentHeight = in.Byte() % 9, segments = in.Byte() % 5;
  const std::span<const uint8_t> strip = in.Bytes(size_t(stripWidth) * stripHeight * 4);
  settings.ImagestampData = TPaintCorePreset<TPaintCoreImagestamp>([=] {
    TPaintCoreImagestamp stamp;
    // Create throws for a layout it refuses. Nothing in this function catches that, so an
    // exception that got out of the engine would stop the fuzzer.
    stamp.Create(stripWidth, stripHeight, segmentWidth, segmentHeight, segments);
    stamp.ClearPixels();
    if (!stamp.IsEmpty()) std::memcpy(stamp.Stamp().Data(), strip.data(), std::min(strip.size(), stamp.Stamp().Size()));
    return stamp;
  });
  const uint8_t shapeWidth = in.Byte() % 33, shapeHeight = in.Byte() % 33;
  const std::span<const uint8_t> shape = in.Bytes(size_t(shapeWidth) * shapeHeight);
  settings.CapturedData = TPaintCorePreset<TPaintCoreBuffer>([=] {
    TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(shapeWidth, shapeHeight, TZTKColorFormat::Gray8);
    if (!buffer.IsEmpty()) {
      // The shape may be shorter than width times height when the input runs out; the rest of the
      // buffer then stays 0 instead of holding undefined bytes.
      buffer.Fill(0);
      std::memcpy(buffer.Data(), shape.data(), shape.size());
    }
    return buffer;
  });
  settings.PaperData = TPaintCorePreset<TPaintCoreBuffer>([] {
    TPaintCoreBuffer paper = TPaintCoreBuffer::Create(5, 3, TZTKColorFormat::Gray8);
    // The product wraps at 256, which gives a fixed, uneven paper: index 4 yields 212 and index 5
    // yields 265 - 256 = 9.
    for (std::size_t i = 0; i < paper.Size(); ++i) paper.Data()[i] = uint8_t(i * 53);
    return paper;
  });

  std::vector<TPaintCorePaintInput> points;
  const int count = 1 + in.Byte() % 8;
  for (int i = 0; i < count; ++i) {
    TPaintCorePaintInput p;
    p.Spacing = (in.Byte() & 1) != 0 ? TPaintCorePaintSpacing::Ignore : TPaintCorePaintSpacing::Default;
    // Within a few hundred pixels of the document, at any fraction.
    p.XPosition = in.Short() * 1024;
    p.YPosition = in.Short() * 1024;
    // The value is signed, so pressures from -131072 to 131068 reach the engine, negative ones
    // included.
    p.Pressure = in.Short() * 4;
    p.Direction = in.Short() * 256;
    p.Speed = in.Short() * 4;
    points.push_back(p);
  }

  if (engine.Core->StartPainting(settings, points.front())) {
    // Odd points use the call with one point and even ones the call with two. Four points give
    // PaintTo(1), PaintTo(1, 2), PaintTo(3) and then a stop at point 3; a single point is started
    // and stopped in place.
    for (std::size_t i = 1; i < points.size(); ++i)
      if ((i & 1) != 0) engine.Core->PaintTo(points[i]);
      else engine.Core->PaintTo(points[i - 1], points[i]);
    engine.Core->StopPainting(points.back());
  }
  // Whatever happened, the engine is free again.
  if (engine.Core->IsPainting()) std::abort();
  // The engine got the document as a plain pointer, so it is destroyed only after the check that
  // no stroke is running.
  document.reset();
  return 0;
}
