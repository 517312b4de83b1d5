/*
 * Tests the part of the brush tool that gathers everything a stroke needs from the active brush
 * variant, the colours, the preset libraries and the clone source, and the clone source itself.
 * The fixture builds the real classes over in-memory documents and test libraries that start
 * empty, so each test adds just what it is about. A variant must be made active before any access,
 * or the access raises. One further test reads the settings on one thread while another writes
 * them.
 */
#include "tools/Velmira.Tools.Brush.BrushVariant.h"

#include "core/Core.InvalidOperation.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.MemoryDocuments.h"
#include "tests/support/Velmira.TestPaintPresets.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

const QUuid VariantID{QStringLiteral("{22222222-0000-0000-0000-000000000001}")};
const QUuid CapturedID{QStringLiteral("{22222222-0000-0000-0000-000000000002}")};
const QUuid PaperID{QStringLiteral("{22222222-0000-0000-0000-000000000003}")};

// The order of the members matters: the presets are built on the brush library, the clone source
// on the documents, and the variant on all of them, so each must be declared after what it uses.
class BrushToolBrushVariant : public testing::Test {
protected:
  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  TBrushLibraryKit FBrushes;
  std::shared_ptr<TTestPaintPresets> FPresets = std::make_shared<TTestPaintPresets>(FBrushes.Library);
  std::shared_ptr<TFakeColors> FColors = std::make_shared<TFakeColors>();
  TBrushToolCloneSource FCloneSource{FDocuments};
  TBrushToolBrushVariant FVariant{FCloneSource, FColors, FPresets,
                                  std::make_shared<TStandInLocalization>([](const QString& text) {
                                    // Only this one text is translated, so an undo caption of
                                    // Pinsel proves that the caption went through the
                                    // localization.
                                    return text == QStringLiteral("Brush tool") ? QStringLiteral("Pinsel") : text;
                                  })};
};

TEST_F(BrushToolBrushVariant, WithoutActiveVariantEveryAccessRaises) {
  // Another type of exception is not caught here and fails the test by itself, so the check covers
  // both the type and the message.
  const auto expectRaise = [](auto&& access) {
    try {
      access();
      FAIL() << "no error";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("There is no active brush variant for brush tool"));
    }
  };
  expectRaise([&] { FVariant.GetSettings(); });
  expectRaise([&] { FVariant.SetSettings(TPaintCoreBrushSettings::Default()); });
  expectRaise([&] { FVariant.GetInput(); });
  expectRaise([&] { FVariant.GetPresets(); });
  // The null document does no harm here: the missing variant is reported all the same.
  expectRaise([&] { FVariant.GetPaintSettings(nullptr); });
  expectRaise([&] { FVariant.GetCursorSettings(); });
}

TEST_F(BrushToolBrushVariant, PaintSettingsOfAStroke) {
  auto brush = TPaintCoreBrushSettings::Default();
  brush.Size_Size = 77;
  FBrushes.AddActive(VariantID, brush);
  FColors->Foreground = {1, 2, 3};
  FColors->Background = {4, 5, 6};
  // As the only open document it is also the active one, and with no clone source set it therefore
  // serves as the clone document too.
  const auto document = FDocuments->Open(1);
  document->Data()->ToolSettings().SetBrushMirrorMode(TPaintCoreMirrorMode::Vertical);
  document->Data()->ToolSettings().SetBrushMirrorCenter({3, 4});

  const auto settings = FVariant.GetPaintSettings(document->Data());
  EXPECT_EQ(settings.Document, document->Data());
  EXPECT_EQ(settings.ForegroundColor, (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(settings.BackgroundColor, (TColorRGB8{4, 5, 6}));
  EXPECT_EQ(settings.UndoCaption, QStringLiteral("Pinsel"));
  EXPECT_EQ(settings.UndoKind, THistoryEntryKind::BrushTool);
  EXPECT_EQ(settings.MirrorMode, TPaintCoreMirrorMode::Vertical);
  EXPECT_EQ(settings.MirrorCenter, (TPoint{3, 4}));
  EXPECT_EQ(settings.BrushSettings.Size_Size, 77);
  EXPECT_EQ(settings.CloneDocument.get(), document->Data()) << "the active document is the clone source";
  EXPECT_TRUE(settings.Options.Contains(TPaintCorePaintSettingsOption::Undo));
  EXPECT_TRUE(settings.CapturedData.IsDataAvailable());
  // The ramp has its full size although the gradient library holds no item.
  EXPECT_EQ(settings.GradientData.Data().size(), std::size_t(PaintingToolGradientRampSize));

  // The cursor settings take the brush and the captured data but leave out the document, paper and
  // gradient. The colours are black although the foreground was set to 1, 2, 3 above.
  const auto cursor = FVariant.GetCursorSettings();
  EXPECT_EQ(cursor.Document, nullptr);
  EXPECT_EQ(cursor.ForegroundColor, (TColorRGB8{0, 0, 0}));
  EXPECT_FALSE(cursor.PaperData.IsDataAvailable());
  EXPECT_FALSE(cursor.GradientData.IsDataAvailable());
  EXPECT_TRUE(cursor.CapturedData.IsDataAvailable());
  EXPECT_EQ(cursor.BrushSettings.Size_Size, 77);
}

TEST_F(BrushToolBrushVariant, PresetsNameNoColorSet) {
  FBrushes.AddActive(VariantID);
  const uint8_t grey = 9;
  const TPaintCoreBuffer pixel = TPaintCoreBuffer::CreateFromMemory(&grey, 1, 1, TZTKColorFormat::Gray8);
  // The call returns the ID under which the item was added; if that differed from the one asked
  // for, the comparisons below would mean nothing.
  ASSERT_EQ(FPresets->CapturedLibrary->AddActive(CapturedID, QStringLiteral("c"), pixel), CapturedID);
  ASSERT_EQ(FPresets->PaperLibrary->AddActive(PaperID, QStringLiteral("p"), pixel), PaperID);
  const auto presets = FVariant.GetPresets();
  EXPECT_EQ(presets.Captured, CapturedID);
  EXPECT_EQ(presets.Paper, PaperID);
  EXPECT_TRUE(presets.ColorSet.isNull());
  EXPECT_TRUE(presets.Gradient.isNull()) << "the gradient library is empty";
  EXPECT_TRUE(presets.Imagestamp.isNull());
}

// The filled libraries make their first item active, so the expected IDs are formed from the first
// name of each list. A second variant is built over them, since the fixture's own libraries are
// empty.
TEST_F(BrushToolBrushVariant, PresetsNameEachKindsActiveItem) {
  FBrushes.AddActive(VariantID);
  const auto filled = std::make_shared<TTestPaintPresets>(FBrushes.Library, TTestPresetContents::Items);
  TBrushToolBrushVariant variant{FCloneSource, FColors, filled, std::make_shared<TStandInLocalization>()};
  const auto named = variant.GetPresets();
  EXPECT_EQ(named.Paper, PresetIdFromName(TestPaperNames[0]));
  EXPECT_EQ(named.Imagestamp, PresetIdFromName(TestImagestampNames[0]));
  EXPECT_EQ(named.Gradient, PresetIdFromName(TestGradientNames[0]));
  EXPECT_TRUE(named.Captured.isNull()) << "no captured brush was added";
}

// Adds nothing to the fixture but gives the threaded test a suite name of its own, by which it can
// be selected or left out.
class BrushToolBrushVariantStress : public BrushToolBrushVariant {};

// The palette writes the record while the stroke thread copies it: every copy is whole.
TEST_F(BrushToolBrushVariantStress, SettingsAreCopiedWhole) {
  // Both fields always carry the same number, so a copy in which they differ mixes two writes.
  // They are made equal before the writer starts, because the first read may come before its first
  // write.
  auto first = TPaintCoreBrushSettings::Default();
  first.Size_Size = 1;
  first.Angle_Angle = 1;
  FBrushes.AddActive(VariantID, first);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (uint16_t i = 0; !stop; ++i) {
      auto settings = TPaintCoreBrushSettings::Default();
      // Alternates between 1 and 2. The counter may overflow freely: 65535 gives 2 and the 0 after
      // it gives 1, so the alternation goes on.
      settings.Size_Size = uint16_t(1 + i % 2);
      settings.Angle_Angle = settings.Size_Size;
      FVariant.SetSettings(settings);
    }
  });
  int torn = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto settings = FVariant.GetSettings();
    // The difference is counted rather than asserted, because a return from the loop would destroy
    // a thread that is still joinable and end the program.
    torn += settings.Size_Size != settings.Angle_Angle;
  }
  // The flag must be set before the join, as the writer runs until it sees it.
  stop = true;
  writer.join();
  EXPECT_EQ(torn, 0);
}

class BrushToolCloneSource : public testing::Test {
protected:
  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  TBrushToolCloneSource FSource{FDocuments};
};

TEST_F(BrushToolCloneSource, FallsBackToTheActiveDocument) {
  EXPECT_EQ(FSource.GetDocument(), NoDocumentID);
  EXPECT_EQ(FSource.GetDocumentData(), nullptr);
  FDocuments->Open(1);
  FDocuments->Open(2);
  EXPECT_EQ(FSource.GetDocument(), 2);
  // Document 2 is active and so not valid as a source of its own, though it is still what the
  // fallback returns; the other open document is valid.
  EXPECT_FALSE(FSource.IsValid(2));
  EXPECT_TRUE(FSource.IsValid(1));

  FSource.SetDocument(1);
  EXPECT_EQ(FSource.GetDocument(), 1);
  EXPECT_EQ(FSource.GetDocumentData().get(), FDocuments->Get(1)->Data());
  FDocuments->Close(1);
  EXPECT_EQ(FSource.GetDocument(), 2) << "a closed source gives way to the active document";
}

}  // namespace
