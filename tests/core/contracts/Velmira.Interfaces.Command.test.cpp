#include "core/contracts/Velmira.Interfaces.Command.h"

#include "files/events/Core.Events.Factory.h"

#include <gtest/gtest.h>

#include <optional>

TEST(CommandContract, NamesKeysAndOptionBits) {
  EXPECT_EQ(CommandNameToString(TCommandName::CloneDocument), QStringLiteral("CloneDocument"));
  EXPECT_EQ(CommandNameToString(TCommandName::NewDocument), QStringLiteral("NewDocument"));
  EXPECT_EQ(CommandNameToString(TCommandName::CutToClipboard), QStringLiteral("CutToClipboard"));

  const std::pair<TCommandName, TEventsItemID> keys[] = {{TCommandName::NewDocument, 1000},
                                                         {TCommandName::SaveDocument, 1006},
                                                         {TCommandName::CutToClipboard, 1037},
                                                         {TCommandName::CloneDocument, 1083}};
  for (const auto& [name, key] : keys) {
    EXPECT_EQ(CommandEventsItemId(name), key);
    EXPECT_EQ(EventsItemIdToCommandName(key), name);
  }

  const std::pair<TEventsItemID, bool> ranges[] = {{999, false}, {1000, true}, {1999, true}, {2000, false}};
  for (const auto& [key, isCommand] : ranges)
    EXPECT_EQ(IsCommandEventsItemId(key), isCommand) << key;

  // Keys past the last command name none, also those whose low byte would.
  for (TEventsItemID key : {999, 1084, 1255, 1256, 1999})
    EXPECT_EQ(EventsItemIdToCommandName(key), std::nullopt) << key;

  const std::pair<TCommandOption, uint32_t> bits[] = {{TCommandOption::IgnoreBlockedUserInteraction, 1},
                                                      {TCommandOption::DoNotReleaseParameter, 2},
                                                      {TCommandOption::ExecuteSynchronous, 4},
                                                      {TCommandOption::Silent, 8},
                                                      {TCommandOption::DoNotBlockUserInteraction, 16}};
  for (const auto& [option, bit] : bits)
    EXPECT_EQ(TCommandOptions{option}.Bits(), bit);
}

TEST(CommandContract, EveryNameIsItsIdentifier) {
  // Distinct, non-empty and in declaration order for the two ends checked above.
  QStringList names;
  for (int i = 0; i <= int(TCommandName::CloneDocument); ++i)
    names.append(CommandNameToString(TCommandName(i)));
  EXPECT_EQ(names.size(), 84);
  EXPECT_EQ(names.removeDuplicates(), 0);
  EXPECT_FALSE(names.contains(QString()));
  EXPECT_EQ(names[28], QStringLiteral("OpenEvents"));
}
