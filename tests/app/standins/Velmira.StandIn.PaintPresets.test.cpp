#include "app/standins/Velmira.StandIn.PaintPresets.h"

#include "app/pen/Velmira.Stylus.h"
#include "app/standins/Velmira.StandIn.BrushLibrary.h"
#include "core/Core.TypesRegistry.h"

#include <gtest/gtest.h>

namespace {

// The program's paint presets and brush library service, registered as the program registers them.
class StandInProgramBrushes : public testing::Test {
protected:
  void SetUp() override {
    const TTypesRegistry& registry = TTypesRegistry::Instance();
    const int32_t first = registry.Count();
    RegisterStandInBrushLibraryTypes();
    RegisterStandInPaintPresetsTypes();
    for (int32_t i = first; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      auto registration = Container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
      if (item.AsSingleton)
        registration.AsSingleton();
    }
    Container.Build();
  }

  TContainer Container;
};

} // namespace

TEST_F(StandInProgramBrushes, TheBrushLibraryServiceIsTheOneTheBrushToolPaintsWith) {
  const auto library = Container.Resolve<IBrushLibrary>();
  EXPECT_EQ(library, Container.Resolve<IPaintPresets>()->Brushes());
  EXPECT_EQ(library, Container.Resolve<IBrushLibrary>());
  EXPECT_EQ(library->GetActiveVariant(), StandInDefaultBrushID);
  for (const QUuid& id : {TStylus::DefaultPenVariant, TStylus::DefaultEraserVariant, StandInDefaultBrushID}) {
    ASSERT_TRUE(library->HasVariant(id)) << id.toString().toStdString();
    EXPECT_EQ(library->GetVariant(id)->GetID(), id);
  }
}

TEST_F(StandInProgramBrushes, OnlyAVariantTheLibraryHoldsBecomesActive) {
  const auto library = Container.Resolve<IBrushLibrary>();
  library->SetActiveVariant(TStylus::DefaultEraserVariant);
  EXPECT_EQ(library->GetActiveVariant(), TStylus::DefaultEraserVariant);
  for (const QUuid& unknown : {QUuid(), QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"))}) {
    library->SetActiveVariant(unknown);
    EXPECT_EQ(library->GetActiveVariant(), TStylus::DefaultEraserVariant);
  }
  EXPECT_NE(library->GetVariant(library->GetActiveVariant()), nullptr);
}
