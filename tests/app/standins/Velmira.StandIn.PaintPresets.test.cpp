/*
 * Runs the brush library, the paint presets and the stylus together as a program start would, with
 * the services resolved from a container. The library holds the variants and the active one; the
 * presets facade and the stylus work on that same shared object, so a change through one is seen
 * by the others. Session values carry the active variant from one start to the next: they are
 * saved from one library and loaded into another. The tests follow the active variant through
 * resolving, changing, storing and switching pen ends.
 */
#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "app/pen/Velmira.Stylus.h"
#include "app/standins/Velmira.StandIn.BrushLibrary.h"
#include "app/standins/Velmira.StandIn.PresetLibraries.h"
#include "core/Core.TypesRegistry.h"
#include "presets/Velmira.Presets.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <gtest/gtest.h>

namespace {

// The program's paint presets and brush library service, registered as the program registers
// them.
struct TStandInBrushesProgram {
  TStandInBrushesProgram() {
    const TTypesRegistry& registry = TTypesRegistry::Instance();
    // The registry is shared by the process and may already hold other types. The count taken
    // before the two calls marks where theirs begin: with 10 entries before and 2 added, the loop
    // registers items 10 and 11.
    const int32_t first = registry.Count();
    RegisterStandInBrushLibraryTypes();
    RegisterStandInPaintPresetsTypes();
    Container.RegisterInstance<ICapturedLibrary>(std::make_shared<TStandInCapturedLibrary>(nullptr));
    for (int32_t i = first; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      auto registration = Container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
      if (item.AsSingleton)
        registration.AsSingleton();
    }
    Container.RegisterInstance<IMessenger>(Messenger);
    Container.Build();
  }

  // Members are built before the constructor body runs, so Messenger is ready to be registered
  // there, and the tests hear through it what the services send.
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  TContainer Container;
};

class StandInProgramBrushes : public testing::Test {
protected:
  TStandInBrushesProgram Program;
  TContainer& Container = Program.Container;
};

// An idle brush tool, the active one, so that the stylus may switch.
class TStandInBrushesIdleTool : public ITool {
public:
  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override {}
  bool GetInUse() const override { return false; }
  TToolOptions GetOptions() const override { return {}; }
};

class TStandInBrushesTools : public TNoTools {
public:
  std::shared_ptr<ITool> GetActive() const override { return Tool; }
  std::shared_ptr<ITool> Tool = std::make_shared<TStandInBrushesIdleTool>();
};

// The presets facade over the brush library alone.
std::shared_ptr<IPresets> BrushesPresets(std::shared_ptr<IBrushLibrary> library) {
  // Every part except the brush library is null, so the tests stay with Brushes() on this facade.
  return std::make_shared<TPresets>(nullptr, std::move(library), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
}

// One start of the program as far as the brushes go: its libraries, the presets facade that the
// start-up and shut-down tasks use, and a stylus over the program's brush library.
struct TStandInBrushesStart {
  // The order of the members matters: each initializer below uses one declared above it, and
  // Program is destroyed after them.
  TStandInBrushesProgram Program;
  std::shared_ptr<IBrushLibrary> Library = Program.Container.Resolve<IBrushLibrary>();
  std::shared_ptr<IPresets> Presets = BrushesPresets(Library);
  TStylus Stylus{Library, std::make_shared<TStandInBrushesTools>()};
};

const QUuid UnknownBrushID{QStringLiteral("{00000000-0000-0000-0000-000000000001}")};

} // namespace

TEST_F(StandInProgramBrushes, TheBrushLibraryServiceIsTheOneTheBrushToolPaintsWith) {
  const auto library = Container.Resolve<IBrushLibrary>();
  // The comparison is of pointers: both routes must lead to one object, or a variant chosen
  // through one would not be active in the other.
  EXPECT_EQ(library, Container.Resolve<IPaintPresets>()->Brushes());
  EXPECT_EQ(library, Container.Resolve<IBrushLibrary>());
  EXPECT_EQ(library->GetActiveVariant(), StandInDefaultBrushID);
  for (const QUuid& id : {TStylus::DefaultPenVariant, TStylus::DefaultEraserVariant, StandInDefaultBrushID}) {
    ASSERT_TRUE(library->HasVariant(id)) << id.toString().toStdString();
    EXPECT_EQ(library->GetVariant(id)->GetID(), id);
  }
}

// The palettes and the brush tool learn of each change of a variant's records.
TEST_F(StandInProgramBrushes, TheVariantsAnnounceEveryChangeOfTheirRecords) {
  std::vector<std::pair<QUuid, int32_t>> heard;
  Program.Messenger->SubscribeToMessage(MessageClassOf<TBrushVariantChangedMessage>(), [&](const void*, const TMessageBase& m) {
    // The subscription is for this message class alone, which is what the cast relies on.
    const auto& changed = static_cast<const TBrushVariantChangedMessage&>(m);
    heard.emplace_back(changed.ValueA(), changed.ValueB());
  });
  const std::shared_ptr<IBrushVariant> variant = Container.Resolve<IBrushLibrary>()->GetVariant(StandInDefaultBrushID);
  ASSERT_NE(variant, nullptr);
  // A new variant names no captured brush: it paints with the captured library's active one.
  EXPECT_TRUE(variant->GetPresets().CapturedId.isNull());
  TPaintCoreBrushSettings settings = variant->GetSettings();
  settings.Size_Size = 33;
  variant->SetSettings(settings);
  variant->SetInput({true, 3, false, 4});
  variant->SetPresets({QUuid(), QStringLiteral("Leaf")});
  EXPECT_EQ(variant->GetSettings().Size_Size, 33);
  EXPECT_EQ(variant->GetInput().Smoothing, 4);
  EXPECT_EQ(variant->GetPresets().CapturedName, QStringLiteral("Leaf"));
  // One message follows each setter, in call order: the second value is 3 for the settings, 1 for
  // the input and 2 for the presets. The reads announce nothing.
  EXPECT_EQ(heard, (std::vector<std::pair<QUuid, int32_t>>{{StandInDefaultBrushID, 3}, {StandInDefaultBrushID, 1},
                                                           {StandInDefaultBrushID, 2}}));
}

TEST_F(StandInProgramBrushes, OnlyAVariantTheLibraryHoldsBecomesActive) {
  const auto library = Container.Resolve<IBrushLibrary>();
  library->SetActiveVariant(TStylus::DefaultEraserVariant);
  EXPECT_EQ(library->GetActiveVariant(), TStylus::DefaultEraserVariant);
  // Neither the null identifier nor a well-formed one that the library lacks moves the active
  // variant; both are ignored, not answered with a default.
  for (const QUuid& unknown : {QUuid(), QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"))}) {
    library->SetActiveVariant(unknown);
    EXPECT_EQ(library->GetActiveVariant(), TStylus::DefaultEraserVariant);
  }
  EXPECT_NE(library->GetVariant(library->GetActiveVariant()), nullptr);
}

TEST_F(StandInProgramBrushes, TheSessionNamesTheActiveVariant) {
  const auto library = Container.Resolve<IBrushLibrary>();
  const QString eraser = QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}");
  // Loaded tells whether the text was acceptable, not whether the variant was found: an unknown
  // identifier loads with true and gives the default. Lower-case digits or missing braces make the
  // text unacceptable. The full text is 38 characters long, so mid(1, 36) drops just the braces
  // and left(30) loses the end.
  const struct {
    const char* Case;
    TSessionValues Values;
    bool Loaded;
    QUuid Active;
  } cases[] = {
      {"none stored", {}, true, TStandInBrushVariantLibrary::DefaultActiveVariant},
      {"a known variant", {{"BrushVariant", eraser}}, true, TStylus::DefaultEraserVariant},
      {"lower-case digits", {{"BrushVariant", eraser.toLower()}}, false,
       TStandInBrushVariantLibrary::DefaultActiveVariant},
      {"an unknown variant", {{"BrushVariant", UnknownBrushID.toString()}}, true,
       TStandInBrushVariantLibrary::DefaultActiveVariant},
      {"not an identifier", {{"BrushVariant", QStringLiteral("Bogus")}}, false,
       TStandInBrushVariantLibrary::DefaultActiveVariant},
      {"without braces", {{"BrushVariant", eraser.mid(1, 36)}}, false, TStandInBrushVariantLibrary::DefaultActiveVariant},
      {"cut short", {{"BrushVariant", eraser.left(30)}}, false, TStandInBrushVariantLibrary::DefaultActiveVariant},
      {"another key only", {{"BrushVariant.History.1", eraser}}, true, TStandInBrushVariantLibrary::DefaultActiveVariant},
  };
  for (const auto& c : cases) {
    // Starts from a variant that no case expects, so an active variant left over from the case
    // before cannot pass for a loaded one.
    library->SetActiveVariant(StandInDefaultBrushID);
    EXPECT_EQ(library->LoadSession(c.Values), c.Loaded) << c.Case;
    EXPECT_EQ(library->GetActiveVariant(), c.Active) << c.Case;
  }
  EXPECT_EQ(TStandInBrushVariantLibrary::DefaultActiveVariant, TStylus::DefaultPenVariant);

  TSessionValues stored{{"BrushVariant.History.1", eraser}};
  library->SetActiveVariant(StandInDefaultBrushID);
  // SaveSession puts its own key into the set it is given and leaves the history entry there.
  EXPECT_TRUE(library->SaveSession(stored));
  EXPECT_EQ(stored, (TSessionValues{{"BrushVariant", QStringLiteral("{6F1D2A40-51C3-4E7B-9A52-3C8E0B71D426}")},
                                    {"BrushVariant.History.1", eraser}}));
}

TEST_F(StandInProgramBrushes, AnEmptyLibraryKeepsItsActiveVariantWhatTheSessionNames) {
  TStandInBrushVariantLibrary library;
  // The text is well formed, so loading succeeds, yet the library has neither this variant nor the
  // default to fall back on, and the active one stays null.
  EXPECT_TRUE(library.LoadSession({{"BrushVariant", PresetIdToText(TStylus::DefaultEraserVariant)}}));
  EXPECT_TRUE(library.GetActiveVariant().isNull());
  library.AddActive(StandInDefaultBrushID);
  EXPECT_TRUE(library.LoadSession({}));
  EXPECT_EQ(library.GetActiveVariant(), StandInDefaultBrushID) << "the default variant is not in this library";
}

TEST_F(StandInProgramBrushes, TheFacadesBrushesKeepTheBrushLibrarysActiveVariant) {
  const auto library = Container.Resolve<IBrushLibrary>();
  const auto brushes = BrushesPresets(library)->Brushes();
  ASSERT_EQ(brushes, library);
  library->SetActiveVariant(TStylus::DefaultEraserVariant);
  TSessionValues stored;
  brushes->SaveSession(stored);
  EXPECT_EQ(stored, (TSessionValues{{"BrushVariant", QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E16FFD524}")}}));
  // Moves away from the stored variant first, so that the load has something to restore.
  library->SetActiveVariant(StandInDefaultBrushID);
  brushes->LoadSession(stored);
  EXPECT_EQ(library->GetActiveVariant(), TStylus::DefaultEraserVariant);
}

// The first start: the tip paints with one variant, the eraser with another, and the program is
// quit with the eraser in use; the window puts the tip back while it closes. The next start's
// tip paints with its own variant at once, and each end still takes its own.
TEST_F(StandInProgramBrushes, TheNextStartsPenTipTakesTheVariantLastUsedWithIt) {
  // The two ends get variants other than the default pen one, and the eraser's is the one a fresh
  // start has active. Finding tip after loading therefore shows that it came from the session.
  const QUuid tip = TStylus::DefaultEraserVariant, eraser = StandInDefaultBrushID;
  TSessionValues presets, stylus;
  {
    TStandInBrushesStart first;
    first.Library->SetActiveVariant(tip);
    // Leaving an end keeps the variant then active for it, and a return to that end brings it
    // back. Hence the second switch to Eraser makes eraser active again, and the last switch to
    // Pen leaves tip as the variant that the brushes' SaveSession stores.
    ASSERT_TRUE(first.Stylus.SetActive(TPenTabletCursor::Eraser));
    first.Library->SetActiveVariant(eraser);
    ASSERT_TRUE(first.Stylus.SetActive(TPenTabletCursor::Pen));
    ASSERT_TRUE(first.Stylus.SetActive(TPenTabletCursor::Eraser));
    ASSERT_EQ(first.Library->GetActiveVariant(), eraser);
    ASSERT_TRUE(first.Stylus.SetActive(TPenTabletCursor::Pen)) << "the window's release";
    first.Presets->Brushes()->SaveSession(presets);
    ASSERT_TRUE(first.Stylus.SaveSession(stylus));
  }
  TStandInBrushesStart next;
  ASSERT_EQ(next.Library->GetActiveVariant(), StandInDefaultBrushID) << "a start without a session";
  next.Presets->Brushes()->LoadSession(presets);
  ASSERT_TRUE(next.Stylus.LoadSession(stylus));
  EXPECT_EQ(next.Library->GetActiveVariant(), tip);
  EXPECT_TRUE(next.Stylus.SetActive(TPenTabletCursor::Eraser));
  EXPECT_EQ(next.Library->GetActiveVariant(), eraser);
  EXPECT_TRUE(next.Stylus.SetActive(TPenTabletCursor::Pen));
  EXPECT_EQ(next.Library->GetActiveVariant(), tip);
}
