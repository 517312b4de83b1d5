/*
 * Checks that the factory turns frame classes into a new set of dock frames on each call, ordered
 * by FrameOrder and not by registration. Two tests feed it hand-made classes whose frames carry
 * the class name as their Ident, so the result can be compared as a list of strings. The last test
 * fills a container from the global types registry and resolves the factory there, which ties the
 * palettes' registrations to the same order.
 */
#include "ui/mainwindow/MainformUnit.DefaultPalettesFactory.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.DockFrame.h"
#include "presets/Velmira.ColorSetLibrary.h"
#include "ui/palettes/Velmira.Palettes.Registration.h"
#include "ui/panels/OptionsFrameUnit.h"

#include <gtest/gtest.h>

#include <ranges>

namespace {

// Gives its name both as the class name the factory looks for and as the Ident of the frames it
// makes, so a frame can be traced back to its class.
class TNamedFrameClass : public IDockFrameClass {
public:
  explicit TNamedFrameClass(QString name) : FName(std::move(name)) {}
  QString ClassName() const override { return FName; }
  std::unique_ptr<TOVTDockFrame> Create() override {
    return std::make_unique<TOVTDockFrame>(TOVTDockFrameStyle::Palette, FName);
  }

private:
  QString FName;
};

// Keeps the order of the vector. The frames must not be null.
QStringList Idents(const std::vector<std::unique_ptr<TOVTDockFrame>>& frames) {
  QStringList result;
  for (const auto& frame : frames)
    result.append(frame->Ident());
  return result;
}

} // namespace

TEST(DefaultPalettesFactory, MakesTheFramesThatExistInTheRegistrysOrder) {
  std::vector<std::shared_ptr<IDockFrameClass>> classes;
  // Handing the classes over backwards shows that the order of the result comes from FrameOrder
  // and not from the input.
  for (const QString& name : TDefaultPalettesFactory::FrameOrder | std::views::reverse)
    classes.push_back(std::make_shared<TNamedFrameClass>(name));
  classes.push_back(std::make_shared<TNamedFrameClass>(QStringLiteral("TUnknownFrame")));
  TDefaultPalettesFactory factory(classes);
  const auto first = factory.CreateAll();
  // Fourteen classes went in, the thirteen of FrameOrder and the unknown one, which yields no
  // frame.
  EXPECT_EQ(first.size(), 13u);
  EXPECT_EQ(Idents(first), TDefaultPalettesFactory::FrameOrder);
  const auto second = factory.CreateAll();
  // Fatal on a mismatch, because the loop indexes second by the size of first.
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // The first set is still alive, so different addresses prove that the frames are new objects
    // and not a cached set.
    EXPECT_NE(first[i].get(), second[i].get());
    // The unique_ptr is the owner; a Qt parent would delete the frame a second time.
    EXPECT_EQ(first[i]->parent(), nullptr);
  }
}

TEST(DefaultPalettesFactory, LeavesOutFramesNotBuilt) {
  TDefaultPalettesFactory factory({std::make_shared<TNamedFrameClass>(QStringLiteral("TLayersFrame")),
                                   std::make_shared<TNamedFrameClass>(QStringLiteral("TButtonsFrame"))});
  // Layers was given first, yet buttons comes out first, and the names without a class leave no
  // empty places.
  EXPECT_EQ(Idents(factory.CreateAll()), (QStringList{QStringLiteral("TButtonsFrame"), QStringLiteral("TLayersFrame")}));
  EXPECT_TRUE(TDefaultPalettesFactory({}).CreateAll().empty());
}

// The palettes' own registrations give the factory the palettes built so far, in the
// registry's order.
TEST(DefaultPalettesFactory, MakesTheProgramsPalettes) {
  const TTypesRegistry& registry = TTypesRegistry::Instance();
  // The registry is shared by the whole process and may already hold entries. The count has to be
  // taken before the two calls below: if it is 5, the loop copies entries 5 and up, which are the
  // ones they added.
  const int32_t first = registry.Count();
  RegisterPalettesTypes();
  RegisterOptionsFrameTypes();
  TPaletteServices services([&](TContainer& container) {
    for (int32_t i = first; i < registry.Count(); ++i) {
      const TTypesRegistryItem item = registry.GetItem(i);
      // Type, name and factory are passed on as registered, so the container builds the palettes
      // from their own entries.
      container.RegisterType(item.ServiceType, item.ComponentType, item.RegisterName, item.Factory);
    }
    container.RegisterType<IDefaultPalettesFactory, TDefaultPalettesFactory>();
    container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
    container.RegisterInstance<IPreferences>(std::make_shared<TStandInPreferences>());
    container.RegisterInstance<IDialogs>(std::make_shared<TFakeDialogs>());
    container.RegisterInstance<IColorSetLibrary>(std::make_shared<TColorSetLibrary>(nullptr, nullptr));
  });
  const auto frames = services.Container.Resolve<IDefaultPalettesFactory>()->CreateAll();
  // Twelve idents stand against the thirteen names of FrameOrder, since a name without a
  // registered class is passed over. These are the palettes' own short idents, not class names.
  EXPECT_EQ(Idents(frames), (QStringList{QStringLiteral("buttons"), QStringLiteral("options"), QStringLiteral("tools"),
                                         QStringLiteral("navigator"), QStringLiteral("info"), QStringLiteral("colors"),
                                         QStringLiteral("colorset"), QStringLiteral("layers"), QStringLiteral("history"),
                                         QStringLiteral("selections"), QStringLiteral("text"), QStringLiteral("eventlog")}));
  for (const auto& frame : frames) {
    EXPECT_EQ(frame->parent(), nullptr);
    EXPECT_NE(dynamic_cast<IPalette*>(frame.get()), nullptr);
  }
  // One fewer than the frames above: being a palette does not imply being registered as blockable.
  EXPECT_EQ(services.Container.ResolveAll<IBlockablePalette>().size(), 11u);
  EXPECT_TRUE(services.Container.HasService<IHistoryFrame>());
  EXPECT_TRUE(services.Container.HasService<INavigatorFrame>());
  EXPECT_TRUE(services.Container.HasService<ISelectionsFrame>());
  EXPECT_TRUE(services.Container.HasService<IOptionsFrame>());
}
