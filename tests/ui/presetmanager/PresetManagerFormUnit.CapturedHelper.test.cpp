#include "ui/presetmanager/PresetManagerFormUnit.CapturedHelper.h"

#include "commands/Velmira.Command.CaptureCaptured.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"

#include <gtest/gtest.h>

namespace PresetManagerHelperTests {

// A brush library that answers only its active variant and category and one category of
// variants for the name checks.
class TCapturedBrushes : public IBrushLibrary {
public:
  // The id is a version 5 UUID computed from the name, so two objects built with the same name
  // report the same id. That matters because Variants() creates fresh objects on every call.
  class TVariant : public IBrushVariant {
  public:
    explicit TVariant(QString name) : FName(std::move(name)) {}
    QUuid GetID() const override { return QUuid::createUuidV5(QUuid(), FName); }
    QString GetName() const override { return FName; }
    TPaintCoreBrushSettings GetSettings() const override { return {}; }
    void SetSettings(const TPaintCoreBrushSettings&) override {}
    TBrushVariantInput GetInput() const override { return {}; }

  private:
    QString FName;
  };
  class TCategory : public IBrushCategory {
  public:
    QUuid Id() const override { return CategoryId; }
    QString GetName() const override { return QStringLiteral("Pencils"); }
    void SetName(const QString&) override {}
    bool IsReadOnly() const override { return false; }
    std::vector<std::shared_ptr<IBrushVariant>> Variants() const override {
      return {std::make_shared<TVariant>(QStringLiteral("Pencil")), std::make_shared<TVariant>(QStringLiteral("Soft"))};
    }
    std::shared_ptr<IBrushVariant> GetVariant(const QUuid&) const override { return nullptr; }
    QUuid GetActiveVariant() const override { return VariantId; }
    void SetActiveVariant(const QUuid&) override {}
  };
  bool HasVariant(const QUuid&) override { return false; }
  QUuid GetActiveVariant() override { return VariantId; }
  QUuid GetActiveCategory() override { return CategoryId; }
  std::vector<std::shared_ptr<IBrushCategory>> Categories() override { return {std::make_shared<TCategory>()}; }

  // Static so that the nested category can return them and the tests can compare against them
  // without an instance. They differ from each other, so a command that swapped variant and
  // category would fail the comparison.
  static inline const QUuid VariantId{0x1111, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  static inline const QUuid CategoryId{0x2222, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
};

class CapturedHelperTest : public THelperTest {
protected:
  void SetUp() override {
    THelperTest::SetUp();
    Library->Append(QStringLiteral("Pencil"));
    Library->Append(QStringLiteral("Chalk"));
  }
  // Scripts the next save dialogs. The expectations inside run whenever the dialog is opened and
  // check the values the helper offers first: "New captured", both flags off, "New variant". Only
  // then are they overwritten through the references. The arguments are captured by value because
  // the lambda runs after Answer has returned.
  void Answer(QString name, bool update, bool create, QString brush) {
    PresetDialogs->SaveCapturedAnswer = [=](QString& n, bool& u, bool& c, QString& b) {
      EXPECT_EQ(n, QStringLiteral("New captured"));
      EXPECT_FALSE(u);
      EXPECT_FALSE(c);
      EXPECT_EQ(b, QStringLiteral("New variant"));
      n = name;
      u = update;
      c = create;
      b = brush;
      return true;
    };
  }
  std::shared_ptr<TKitCapturedLibrary> Library = std::make_shared<TKitCapturedLibrary>();
  std::shared_ptr<TCapturedBrushes> Brushes = std::make_shared<TCapturedBrushes>();
  // Must stay below Library and Brushes: members are initialised in declaration order, and the
  // helper is built from both.
  TPresetManagerCapturedHelper Helper{Library, Dialogs, PresetDialogs, Localization, Documents, Commands, Brushes};
};

TEST_F(CapturedHelperTest, CaptureRunsTheCommandWithTheDialogsValuesAndTheActiveBrush) {
  Answer(QStringLiteral("Bristly"), true, true, QStringLiteral("Bristly variant"));
  Helper.Capture();
  EXPECT_EQ(PresetDialogs->Captions, QStringList{QStringLiteral("Capture Brush")});
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("CaptureCaptured"));
  EXPECT_EQ(Commands->Calls[0].Options, TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  const auto* parameter = dynamic_cast<const TCaptureCapturedCommandParameter*>(Commands->Calls[0].Parameter.get());
  // A parameter of another type gives null from the cast, so the test has to stop here before the
  // fields are read.
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->FName, QStringLiteral("Bristly"));
  EXPECT_TRUE(parameter->FUpdateVariant);
  EXPECT_TRUE(parameter->FCreateVariant);
  EXPECT_EQ(parameter->FVariantId, TCapturedBrushes::VariantId);
  EXPECT_EQ(parameter->FVariantName, QStringLiteral("Bristly variant"));
  EXPECT_EQ(parameter->FCategoryId, TCapturedBrushes::CategoryId);
}

// The first case clashes through translation: the library stores "Pencil", whose translated name
// is "Bleistift", and "bleistift" differs from it only in case. In the second, "New" is free, so
// the check moves on to the variant, where "SOFT" meets the category's "Soft".
TEST_F(CapturedHelperTest, NamesInUseWarnAndRunNothing) {
  struct TCase {
    QString Name;
    bool Update, Create;
    QString Brush;
    QString Warning;
  } cases[] = {
      {QStringLiteral("bleistift"), false, false, QStringLiteral("x"),
       QStringLiteral("That captured already exists. Please choose a different name for this captured.")},
      {QStringLiteral("New"), true, true, QStringLiteral("SOFT"),
       QStringLiteral("That variant already exists. Please choose a different name for this variant.")},
  };
  for (const TCase& c : cases) {
    // Fresh dialogs for each case keep the expected count at exactly one box. The helper has to be
    // built after the replacement, so that it writes to the same object the assertions read.
    Dialogs = std::make_shared<TFakeDialogs>();
    TPresetManagerCapturedHelper helper{Library, Dialogs, PresetDialogs, Localization, Documents, Commands, Brushes};
    Answer(c.Name, c.Update, c.Create, c.Brush);
    helper.Capture();
    ASSERT_EQ(Dialogs->Boxes().size(), 1u) << c.Name.toStdString();
    EXPECT_TRUE(IsWarning(Dialogs->Boxes()[0], c.Warning));
  }
  EXPECT_TRUE(Commands->Calls.empty());
}

// Three captures must end without a command or a box: an empty captured name, a variant to be
// created without a name, and a cancelled dialog. The last capture shows the limit of the variant
// check: "Soft" exists, yet with update off and create on it still runs, whereas the same name
// with both flags on is refused in the test above.
TEST_F(CapturedHelperTest, EmptyNamesAndCancelRunNothingSilently) {
  Answer(QString(), false, false, QStringLiteral("x"));
  Helper.Capture();
  Answer(QStringLiteral("Fine"), false, true, QString());
  Helper.Capture();
  PresetDialogs->SaveCapturedAnswer = nullptr;
  Helper.Capture();
  EXPECT_TRUE(Commands->Calls.empty());
  EXPECT_TRUE(Dialogs->Boxes().empty());
  // Only creating a variant needs a brush name; the same variant name without update is fine.
  Answer(QStringLiteral("Fine"), false, true, QStringLiteral("Soft"));
  Helper.Capture();
  EXPECT_EQ(Commands->Calls.size(), 1u);
}

// SetUp leaves two items in the library, so the generated one is the third, at index 2. The active
// id is compared with that item's own id, which ties the selection to the new entry.
TEST_F(CapturedHelperTest, GenerateAddsTheBristlesUnderANewIdAndMakesThemActive) {
  PresetDialogs->GenerateAnswer = [](QString& name, TPaintCoreBuffer& data) {
    EXPECT_EQ(name, QStringLiteral("New captured"));
    name = QStringLiteral("Bristles");
    data = TPaintCoreBuffer::Create(8, 8, TZTKColorFormat::Gray8);
    return true;
  };
  Helper.Generate();
  EXPECT_EQ(PresetDialogs->Captions, QStringList{QStringLiteral("Generate Captured")});
  ASSERT_EQ(Library->List.size(), 3u);
  EXPECT_EQ(Library->List[2]->Name, QStringLiteral("Bristles"));
  EXPECT_EQ(Library->Active, Library->List[2]->Id());
  EXPECT_EQ(Library->List[2]->Data->Width(), 8);
}

// The first answer has pixels but the name clashes with "Chalk", so it warns. The second has a
// free name but leaves the buffer untouched, and must not add an item either. The library keeps
// its two items and no active id is set.
TEST_F(CapturedHelperTest, GenerateUnderANameInUseOrWithoutPixelsAddsNothing) {
  PresetDialogs->GenerateAnswer = [](QString& name, TPaintCoreBuffer& data) {
    name = QStringLiteral("CHALK");
    data = TPaintCoreBuffer::Create(8, 8, TZTKColorFormat::Gray8);
    return true;
  };
  Helper.Generate();
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_TRUE(IsWarning(Dialogs->Boxes()[0],
                        QStringLiteral("That captured already exists. Please choose a different name for this captured.")));
  PresetDialogs->GenerateAnswer = [](QString& name, TPaintCoreBuffer&) {
    name = QStringLiteral("Empty");
    return true;
  };
  Helper.Generate();
  EXPECT_EQ(Library->List.size(), 2u);
  EXPECT_TRUE(Library->Active.isNull());
}

// Each step changes one condition: no document, then a selection on a text layer, then a selection
// with the default layer. Only the last may be captured.
TEST_F(CapturedHelperTest, CanCaptureFollowsTheActiveDocument) {
  EXPECT_FALSE(Helper.CanCapture());
  OpenDocument(true, TActiveLayer::Text);
  EXPECT_FALSE(Helper.CanCapture());
  OpenDocument(true);
  EXPECT_TRUE(Helper.CanCapture());
}

} // namespace PresetManagerHelperTests
