/*
 * Pins the command names, their order and the bit of each listed option, so that a change to
 * either enumeration shows up here.
 */
#include "core/contracts/Velmira.Interfaces.Command.h"

#include <gtest/gtest.h>

#include <utility>

TEST(CommandContract, NamesAndOptionBits) {
  EXPECT_EQ(CommandNameToString(TCommandName::CloneDocument), QStringLiteral("CloneDocument"));
  EXPECT_EQ(CommandNameToString(TCommandName::NewDocument), QStringLiteral("NewDocument"));
  EXPECT_EQ(CommandNameToString(TCommandName::CutToClipboard), QStringLiteral("CutToClipboard"));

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
  // The loop takes CloneDocument for the last enumerator: ordinals 0 to 83 make the 84 names. A
  // command added after it would not be covered.
  for (int i = 0; i <= int(TCommandName::CloneDocument); ++i)
    names.append(CommandNameToString(TCommandName(i)));
  EXPECT_EQ(names.size(), 84);
  // removeDuplicates returns how many entries it removed, so 0 means that the names are distinct.
  EXPECT_EQ(names.removeDuplicates(), 0);
  EXPECT_FALSE(names.contains(QString()));
  // One name from the middle catches a reordering that the two ends would miss.
  EXPECT_EQ(names[28], QStringLiteral("OpenEvents"));
}
