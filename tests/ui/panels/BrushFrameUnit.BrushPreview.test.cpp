/*
 * Renders a brush variant's tip and stroke in the background and shows them in two labels. Update
 * queues a request, the generator produces the tip and then the stroke, and the pictures are
 * handed over on the main thread, which therefore has to be served while a test waits. The
 * generator of these tests holds each render until Open is called, so a test can place further
 * requests or a Stop at a known point.
 */
#include "ui/panels/BrushFrameUnit.BrushPreview.h"

#include "core/Core.MainThread.h"
#include "tests/app/services/LogLines.h"
#include "tests/ui/panels/BrushFrameUnit.LatchedPreviewGenerator.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Compares only the start of a line, because the messages looked for continue with the variant's
// id.
bool HasLineStarting(const TLogLines& log, const QString& start) {
  const QStringList lines = log.Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(start); });
}

const QUuid SecondVariantID{QStringLiteral("{9C4E2B10-7A3D-4F5E-8B6C-0D1E2F3A4B5C}")};

class BrushPreview : public testing::Test {
protected:
  BrushPreview() {
    Tip.resize(68, 68);
    Stroke.resize(246, 68);
    Kit.Services.BrushKit.AddActive(SecondVariantID);
    Kit.Services.Brushes->SetActiveVariant(BrushPaletteVariantID);
  }
  // A render may still be held in the generator. Opening it first lets that render finish, so that
  // Stop does not wait for it forever.
  ~BrushPreview() override {
    Kit.Generator->Open();
    Preview.Stop();
  }

  // Preview is declared last because it is built from the kit's services and uses them; it is
  // therefore destroyed first.
  TBrushPaletteServices Kit;
  QLabel Tip, Stroke;
  TBrushPreview Preview{Kit.Services.Brushes, Kit.Generator};
};

TEST_F(BrushPreview, RequestsDuringARenderCollapseToOneRenderOfTheLast) {
  Preview.Start(&Tip, &Stroke);
  Preview.Update(BrushPaletteVariantID);
  // The first render must be under way before the burst, or the later requests could replace it as
  // well.
  Kit.Generator->WaitEntered(1);
  // The loop ends at i = 9, which is odd, so the last request is for the second variant.
  for (int i = 0; i < 10; ++i)
    Preview.Update(i % 2 == 0 ? BrushPaletteVariantID : SecondVariantID);
  Kit.Generator->Open();
  ServeMainThreadUntil([&] { return Preview.RenderCount() >= 2; });
  // Nothing more is pending: a last request runs after every earlier one.
  Preview.Update(BrushPaletteVariantID);
  ServeMainThreadUntil([&] { return Preview.RenderCount() >= 3; });
  const auto requests = Kit.Generator->Requests();
  // Three renders with a tip and a stroke each make six: 0 and 1 from the first request, 2 and 3
  // from the burst, 4 and 5 from the closing one.
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[2].Variant, SecondVariantID);
  EXPECT_EQ(requests[3].Variant, SecondVariantID);
  EXPECT_FALSE(Tip.pixmap().isNull());
  EXPECT_EQ(Stroke.pixmap().size(), QSize(246, 68));
}

TEST_F(BrushPreview, StopDuringTheHandOffReturnsAfterIt) {
  Kit.Generator->Open();
  Preview.Start(&Tip, &Stroke);
  Preview.Update();
  // The render waits for the main thread to show its pictures; Stop serves it.
  Kit.Generator->WaitEntered(2);
  Preview.Stop();
  // The count of one shows that Stop let the waiting hand-off complete instead of dropping it.
  EXPECT_EQ(Preview.RenderCount(), 1);
  EXPECT_FALSE(Stroke.pixmap().isNull());
  // After Stop a request has no effect.
  Preview.Update();
  EXPECT_EQ(Kit.Generator->Requests().size(), 2u);
}

TEST_F(BrushPreview, AFailingTipSkipsTheStrokeAndLogsIt) {
  // Requests is what one update asks of the generator: a failing tip ends it after one, a failing
  // stroke after two.
  const struct {
    bool FailTip;
    const char* Line;
    size_t Requests;
  } cases[] = {
      {true, "{TBrushPreview} Failed to get variant tip preview for ", 1},
      {false, "{TBrushPreview} Failed to get variant stroke preview for ", 2},
  };
  Kit.Generator->Open();
  Preview.Start(&Tip, &Stroke);
  size_t before = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    TLogLines log;
    Kit.Generator->FailTip = c.FailTip;
    Kit.Generator->FailStroke = !c.FailTip;
    Preview.Update();
    // The generator's count runs on across the cases, so the targets are 0 + 1 = 1 and then 1 + 2
    // = 3.
    Kit.Generator->WaitEntered(int(before + c.Requests));
    ServeMainThreadUntil([&] { return HasLineStarting(log, QString::fromLatin1(c.Line)); });
    EXPECT_TRUE(log.Contains(QString::fromLatin1(c.Line) + BrushPaletteVariantID.toString().toUpper()));
    before += c.Requests;
    EXPECT_EQ(Kit.Generator->Requests().size(), before);
    EXPECT_EQ(Preview.RenderCount(), 0);
    // This holds in the stroke case too, where the tip succeeded: no picture is shown unless both
    // are there.
    EXPECT_TRUE(Tip.pixmap().isNull());
  }
}

TEST_F(BrushPreview, SetupAloneRendersNothingAndItsColoursComeNext) {
  Kit.Generator->Open();
  Preview.Start(&Tip, &Stroke);
  Preview.Setup(0xFF112233u, 0xFF445566u);
  EXPECT_TRUE(Kit.Generator->Requests().empty());
  Preview.Update();
  ServeMainThreadUntil([&] { return Preview.RenderCount() >= 1; });
  const auto requests = Kit.Generator->Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Settings.Color, 0xFF112233u);
  EXPECT_EQ(requests[0].Settings.Fill, 0xFF445566u);
  EXPECT_EQ(requests[0].Settings.Flags, TPreviewFlags{TPreviewFlag::Tip});
  EXPECT_EQ(requests[1].Settings.Flags, TPreviewFlags{TPreviewFlag::Stroke});
  EXPECT_EQ(requests[0].Settings.Size, QSize(68, 68));
}

TEST_F(BrushPreview, AnUnknownVariantQueuesNothing) {
  Kit.Generator->Open();
  Preview.Start(&Tip, &Stroke);
  Preview.Update(QUuid::createUuid());
  // Stop comes before the check, so no render can still arrive after the list was found empty.
  Preview.Stop();
  EXPECT_TRUE(Kit.Generator->Requests().empty());
}

} // namespace
