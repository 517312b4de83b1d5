#include "ui/mainwindow/MainformUnit.DefaultPalettesFactory.h"

#include "ui/controls/OVT.FMX.DockFrame.h"

#include <gtest/gtest.h>

#include <ranges>

namespace {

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

QStringList Idents(const std::vector<std::unique_ptr<TOVTDockFrame>>& frames) {
  QStringList result;
  for (const auto& frame : frames)
    result.append(frame->Ident());
  return result;
}

} // namespace

TEST(DefaultPalettesFactory, MakesTheFramesThatExistInTheRegistrysOrder) {
  std::vector<std::shared_ptr<IDockFrameClass>> classes;
  for (const QString& name : TDefaultPalettesFactory::FrameOrder | std::views::reverse)
    classes.push_back(std::make_shared<TNamedFrameClass>(name));
  classes.push_back(std::make_shared<TNamedFrameClass>(QStringLiteral("TUnknownFrame")));
  TDefaultPalettesFactory factory(classes);
  const auto first = factory.CreateAll();
  EXPECT_EQ(first.size(), 13u);
  EXPECT_EQ(Idents(first), TDefaultPalettesFactory::FrameOrder);
  const auto second = factory.CreateAll();
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_NE(first[i].get(), second[i].get());
    EXPECT_EQ(first[i]->parent(), nullptr);
  }
}

TEST(DefaultPalettesFactory, LeavesOutFramesNotBuilt) {
  TDefaultPalettesFactory factory({std::make_shared<TNamedFrameClass>(QStringLiteral("TLayersFrame")),
                                   std::make_shared<TNamedFrameClass>(QStringLiteral("TButtonsFrame"))});
  EXPECT_EQ(Idents(factory.CreateAll()), (QStringList{QStringLiteral("TButtonsFrame"), QStringLiteral("TLayersFrame")}));
  EXPECT_TRUE(TDefaultPalettesFactory({}).CreateAll().empty());
}
