/*
 * Checks that TProductUpdaterSession passes the updater's state between a session section's text
 * values and a TProductUpdater in both directions. Loading comes first, then saving into a map
 * that may already hold other values.
 */
#include "app/updates/Velmira.ProductUpdater.Session.h"

#include "app/updates/Velmira.ProductUpdater.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <gtest/gtest.h>

namespace ProductUpdaterSessionTests {

// The null services are enough because these tests load, read and save state and start no check or
// installation.
std::shared_ptr<TProductUpdater> Updater() {
  return std::make_shared<TProductUpdater>(std::make_shared<TStandInPreferences>(), nullptr, nullptr, nullptr, nullptr,
                                           nullptr);
}

TEST(ProductUpdaterSession, TheSectionCarriesTheUpdatersStateToTheNextStart) {
  // "-1" is the stored form of true, and the digest has the 64 hex digits of a SHA-256.
  const TSessionValues stored{{QStringLiteral("LastCheck"), QStringLiteral("1798534800")},
                              {QStringLiteral("Available"), QStringLiteral("-1")},
                              {QStringLiteral("Issued"), QStringLiteral("2026-12-01T08:00:00Z")},
                              {QStringLiteral("MessagesSha256"), QString(64, u'a')}};
  const auto first = Updater();
  TProductUpdaterSession entry(first);
  EXPECT_EQ(entry.GetSection(), TSessionSection::ProductUpdate);
  ASSERT_TRUE(entry.LoadValues(stored));
  EXPECT_TRUE(first->HasUpdate());
  EXPECT_EQ(first->LastCheck().toSecsSinceEpoch(), 1798534800);

  // Saving must add to the section: the foreign key has to survive next to the four stored values,
  // which come back text for text.
  TSessionValues saved{{QStringLiteral("Other"), QStringLiteral("kept")}};
  ASSERT_TRUE(entry.SaveValues(saved));
  TSessionValues expected = stored;
  expected[QStringLiteral("Other")] = QStringLiteral("kept");
  EXPECT_EQ(saved, expected);
}

TEST(ProductUpdaterSession, AnEmptySectionKeepsTheFreshState) {
  const auto updater = Updater();
  const QDateTime created = updater->LastCheck();
  TProductUpdaterSession entry(updater);
  ASSERT_TRUE(entry.LoadValues({}));
  EXPECT_FALSE(updater->HasUpdate());
  EXPECT_EQ(updater->LastCheck(), created);
}

} // namespace ProductUpdaterSessionTests
