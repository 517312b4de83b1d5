#include "commands/Velmira.Command.CaptureCaptured.h"

#include "commands/Velmira.Command.CapturePaper.h"
#include "tests/commands/Velmira.Commands.PresetKit.h"

#include <gtest/gtest.h>

namespace {

class CaptureCaptured : public TPresetCommandTest {
protected:
  std::shared_ptr<TCaptureCapturedCommand> NewCommand() {
    return std::make_shared<TCaptureCapturedCommand>(Presets, Progress, Localization, Check);
  }
  static std::shared_ptr<TCaptureCapturedCommandParameter> Plain(const QString& name) {
    return std::make_shared<TCaptureCapturedCommandParameter>(name, false, false, QUuid(), QString(), QUuid());
  }
  const TColorRGBA8 Grey{90, 90, 90, 255};
};

TEST_F(CaptureCaptured, RefusalsOfBothGreyCaptures) {
  auto document = OpenFilled(1, 1100, 20, Grey, {0, 0, 1001, 10});
  auto narrow = OpenFilled(2, 50, 20, Grey, {0, 0, 1000, 10});
  auto unselected = OpenFilled(3, 50, 20, Grey, {});
  const QUuid variant = Presets->BrushLibrary->Add();
  const auto paper = [](const QString& name) { return std::make_shared<TCapturePaperCommandParameter>(name); };
  const struct {
    const char* Name;
    std::shared_ptr<IDocument> Document;
    TCommandParameterPtr Parameter;
    TCanExecuteResult Expected;
  } cases[] = {
      {"another class", narrow, std::make_shared<TCountedParameter>(), TCanExecuteResult::InvalidParameter},
      {"no name", narrow, Plain(QString()), TCanExecuteResult::InvalidParameter},
      {"no document", nullptr, Plain("Brush"), TCanExecuteResult::InvalidParameter},
      {"an unknown variant", narrow,
       std::make_shared<TCaptureCapturedCommandParameter>("Brush", true, false, QUuid::createUuid(), "", QUuid()),
       TCanExecuteResult::InvalidParameter},
      {"a new variant without a name", narrow,
       std::make_shared<TCaptureCapturedCommandParameter>("Brush", true, true, variant, "", QUuid()),
       TCanExecuteResult::InvalidParameter},
      {"1001 wide", document, Plain("Brush"), TCanExecuteResult::SizeNotSupported},
      {"no selection", unselected, Plain("Brush"), TCanExecuteResult::SizeNotSupported},
      {"1000 wide", narrow, Plain("Brush"), TCanExecuteResult::Ok},
  };
  for (const auto& c : cases) EXPECT_EQ(NewCommand()->CanExecute(c.Document, c.Parameter), c.Expected) << c.Name;
  // The selection reaching past the document still counts its whole rectangle.
  EXPECT_EQ(Check->LastRequired, 1000 * 10 * 4 + 1000 * 10);

  TCapturePaperCommand paperCommand(Presets, Progress, Localization, Check);
  EXPECT_EQ(paperCommand.CanExecute(document, paper("Paper")), TCanExecuteResult::SizeNotSupported);
  EXPECT_EQ(paperCommand.CanExecute(nullptr, paper("Paper")), TCanExecuteResult::InvalidParameter);
  EXPECT_EQ(paperCommand.CanExecute(narrow, paper("")), TCanExecuteResult::InvalidParameter);
  Check->MemoryLimit = 1000 * 10 * 5;
  EXPECT_EQ(paperCommand.CanExecute(narrow, paper("Paper")), TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(NewCommand()->CanExecute(narrow, Plain("Brush")), TCanExecuteResult::OutOfMemory);
}

TEST_F(CaptureCaptured, TheSelectionBecomesAGreyBrushAndThePaperAGreyGrainWithoutTouchingTheDocument) {
  auto document = OpenFilled(1, 40, 30, Grey, {5, 6, 25, 16});
  ASSERT_TRUE(RunUnchanged(*NewCommand(), document, Plain("Brush")));
  ASSERT_EQ(Presets->CapturedLibrary->Count(), 1u);
  const QUuid brush = Presets->CapturedLibrary->GetActiveItem();
  const auto item = Presets->CapturedLibrary->Item(brush);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetName(), QStringLiteral("Brush"));
  EXPECT_EQ(item->Data().Format(), TZTKColorFormat::Gray8);
  EXPECT_EQ(item->Data().Width(), 20);
  EXPECT_EQ(item->Data().Height(), 10);
  EXPECT_EQ(*item->Data().Pixel(19, 9), 90);
  EXPECT_TRUE(Presets->BrushLibrary->Calls.isEmpty());

  TCapturePaperCommand paper(Presets, Progress, Localization, Check);
  ASSERT_TRUE(RunUnchanged(paper, document, std::make_shared<TCapturePaperCommandParameter>("Grain")));
  const auto grain = Presets->PaperLibrary->Item(Presets->PaperLibrary->GetActiveItem());
  ASSERT_TRUE(grain);
  EXPECT_EQ(grain->Data().Format(), TZTKColorFormat::Gray8);
  EXPECT_EQ(*grain->Data().Pixel(0, 0), 90);
}

TEST_F(CaptureCaptured, ANewVariantPaintsWithTheNewBrushAndBothBecomeActive) {
  auto document = OpenFilled(1, 40, 30, Grey, {0, 0, 8, 8});
  const QUuid source = Presets->BrushLibrary->Add(), category = QUuid::createUuid();
  auto command = NewCommand();
  ASSERT_TRUE(RunUnchanged(*command, document,
                           std::make_shared<TCaptureCapturedCommandParameter>("Brush", true, true, source, "Mine",
                                                                              category)));
  EXPECT_EQ(Presets->BrushLibrary->Calls,
            (QStringList{"AddVariant Mine", "SetDefaultVariant 1", "SetActiveVariant 1"}));
  const QUuid brush = Presets->CapturedLibrary->GetActiveItem();
  ASSERT_FALSE(brush.isNull());
  EXPECT_EQ(Presets->CapturedLibrary->Activations, 1);
  std::shared_ptr<TKitBrushVariant> created;
  for (const auto& [id, place] : Presets->BrushLibrary->Categories) {
    EXPECT_EQ(place, category);
    created = Presets->BrushLibrary->Variant(id);
  }
  ASSERT_TRUE(created);
  EXPECT_EQ(created->GetSettings().General_BrushType, TCaptureCapturedCommand::CapturedBrushType);
  EXPECT_EQ(created->GetPresets(), (TBrushVariantPresets{brush, QStringLiteral("Brush")}));
}

TEST_F(CaptureCaptured, AVariantAlreadyPaintingWithTheBrushIsOnlyStoredAgain) {
  auto document = OpenFilled(1, 40, 30, Grey, {0, 0, 8, 8});
  const QUuid id = Presets->BrushLibrary->Add();
  const auto variant = Presets->BrushLibrary->Variant(id);
  const auto parameter = [id] {
    return std::make_shared<TCaptureCapturedCommandParameter>("Brush", true, false, id, "", QUuid());
  };
  ASSERT_TRUE(Run(*NewCommand(), document, parameter()));
  EXPECT_EQ(variant->PresetsWrites, 1);
  EXPECT_EQ(variant->SettingsWrites, 1);
  EXPECT_EQ(variant->GetSettings().General_BrushType, TCaptureCapturedCommand::CapturedBrushType);

  // The library answers the brush the variant already names.
  Presets->CapturedLibrary->StoredId = QUuid::createUuid();
  TBrushVariantPresets named = variant->GetPresets();
  named.CapturedId = Presets->CapturedLibrary->StoredId;
  variant->SetPresets(named);
  const int presets = variant->PresetsWrites;
  Presets->BrushLibrary->Calls.clear();
  ASSERT_TRUE(Run(*NewCommand(), document, parameter()));
  EXPECT_EQ(variant->PresetsWrites, presets);
  EXPECT_EQ(variant->SettingsWrites, 1);
  EXPECT_EQ(Presets->BrushLibrary->Calls, (QStringList{"SetDefaultVariant 0"}));
}

}  // namespace
