// The start-up registration: the factory once, and every command once under its own name, so
// that the factory never finds two commands for a name.

#include "commands/Velmira.Commands.Registration.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Command.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(CommandsRegistration, RegistersTheFactoryAndEachCommandOnceUnderItsName) {
  TTypesRegistry& registry = TTypesRegistry::Instance();
  const int32_t before = registry.Count();
  RegisterCommands();

  int factories = 0;
  QSet<QString> names;
  for (int32_t i = before; i < registry.Count(); ++i) {
    const TTypesRegistryItem item = registry.GetItem(i);
    if (item.ServiceType == typeid(ICommandFactory))
      ++factories;
    if (item.ServiceType != typeid(ICommand))
      continue;
    EXPECT_FALSE(item.RegisterName.isEmpty());
    EXPECT_FALSE(names.contains(item.RegisterName)) << item.RegisterName.toStdString();
    names.insert(item.RegisterName);
  }
  EXPECT_EQ(factories, 1);
  EXPECT_TRUE(names.contains(QStringLiteral("ApplyFilter")));
  EXPECT_TRUE(names.contains(QStringLiteral("NewLayer")));
}
