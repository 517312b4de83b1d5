/*
 * Checks that updater channels survive the trip to a name and back, and that settings values
 * without a usable name give the caller's default.
 */
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"

#include <gtest/gtest.h>

namespace ProductUpdaterTests {

TEST(ProductUpdaterChannel, NamesAndTheirReadings) {
  for (int i = 0; i < ProductUpdaterChannelCount; ++i) {
    const auto channel = TProductUpdaterChannel(i);
    EXPECT_EQ(ProductUpdaterChannelFromName(ProductUpdaterChannelName(channel)), channel);
  }
  EXPECT_EQ(ProductUpdaterChannelName(TProductUpdaterChannel::Prerelease), QStringLiteral("Prerelease"));
  // Reading a name directly is exact about letter case, while the settings reader below accepts
  // "nightly".
  EXPECT_EQ(ProductUpdaterChannelFromName(QStringLiteral("beta")), std::nullopt);
  const auto def = TProductUpdaterChannel::Beta;
  EXPECT_EQ(ValueAsUpdaterChannelDef(TVariantValue("nightly"), def), TProductUpdaterChannel::Nightly);
  EXPECT_EQ(ValueAsUpdaterChannelDef(TVariantValue("Release"), def), TProductUpdaterChannel::Release);
  // The number 2 is not taken as a channel's ordinal; like empty and unknown texts, it gives the
  // default.
  for (const TVariantValue& other : {TVariantValue(""), TVariantValue(), TVariantValue(2), TVariantValue("bogus")})
    EXPECT_EQ(ValueAsUpdaterChannelDef(other, def), def);
}

} // namespace ProductUpdaterTests
