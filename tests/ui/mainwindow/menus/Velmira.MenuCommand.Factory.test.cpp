/*
 * Checks how menu commands are found by class name in the container and what the factory logs on
 * the way. Each test starts with one registered command; a run shows in the journal, and the
 * captured log holds the factory's own lines. Warnings, information and errors are told apart by
 * the letter that begins a line.
 */
#include "ui/mainwindow/menus/Velmira.MenuCommand.Factory.h"

#include "core/base/Core.Exception.h"
#include "tests/ui/mainwindow/MainWindowTestKit.h"
#include "tests/ui/mainwindow/menus/MenuTestKit.h"

namespace {

struct MenuCommandFactory : testing::Test, TCaughtLog {
  MenuCommandFactory() {
    // The journal name differs from the registered one on purpose of the checks: a lookup that
    // went by "Foo" would not find "TBarCommand".
    Command = std::make_shared<TJournalCommand>(QStringLiteral("Foo"), Journal);
    Container.RegisterInstance<IMenuCommand>(Command, QStringLiteral("TBarCommand"));
    Container.Build();
  }
  QStringList Journal;
  std::shared_ptr<TJournalCommand> Command;
  TContainer Container;
  // Initialised before the constructor's body runs, so the factory receives the container while
  // the command is not yet registered.
  TMenuCommandFactory Factory{Container, std::make_shared<TCountingMenuStatus>()};
};

} // namespace

TEST_F(MenuCommandFactory, GetsACommandByItsClassName) {
  EXPECT_EQ(Factory.Get(QStringLiteral("TBarCommand")), Command);
  EXPECT_TRUE(Log->Lines.isEmpty());
  // The names differ from the registered one in the word, in letter case alone, or by being empty;
  // none may match.
  for (const char* name : {"TFooCommand", "tbarcommand", ""}) {
    Log->Lines.clear();
    EXPECT_EQ(Factory.Get(QString::fromLatin1(name)), nullptr);
    EXPECT_EQ(Log->Lines, QStringList{QStringLiteral("W {TMenuCommandFactory} Menu command %1 does not exist")
                                          .arg(QString::fromLatin1(name))});
  }
}

TEST_F(MenuCommandFactory, ExecuteRunsTheCommandAndLogsIt) {
  Factory.Execute(QStringLiteral("TBarCommand"));
  EXPECT_EQ(Journal, QStringList{QStringLiteral("Execute Foo")});
  EXPECT_EQ(Log->Lines, QStringList{QStringLiteral("I {TMenuCommandFactory} Executing menu command TBarCommand")});
}

TEST_F(MenuCommandFactory, ExecuteOfAMissingCommandOnlyWarns) {
  Factory.Execute(QStringLiteral("TFooCommand"));
  EXPECT_TRUE(Journal.isEmpty());
  // The information line comes before the lookup, so a missing command leaves both lines, in this
  // order.
  EXPECT_EQ(Log->Lines, (QStringList{QStringLiteral("I {TMenuCommandFactory} Executing menu command TFooCommand"),
                                     QStringLiteral("W {TMenuCommandFactory} Menu command TFooCommand does not exist")}));
}

TEST_F(MenuCommandFactory, ExceptionsOfACommandAreLoggedAndSwallowed) {
  Command->Raise = [] { throw EVelmiraError("Disk full"); };
  EXPECT_NO_THROW(Factory.Execute(QStringLiteral("TBarCommand")));
  ASSERT_EQ(Log->Lines.size(), 2);
  EXPECT_TRUE(Log->Lines[1].startsWith(QStringLiteral("E {TMenuCommandFactory} Error executing menu command TBarCommand")))
      << Log->Lines[1].toStdString();
  EXPECT_TRUE(Log->Lines[1].contains(QStringLiteral("Disk full")));
}
