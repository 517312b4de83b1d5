/*
 * Checks the in-memory list of events and its protection state. The list shares ownership of its
 * items and ignores nulls, and its protection outlives a Clear. Protection moves between none,
 * password and full, where a password can be undone by its hash and full protection cannot.
 */
#include "files/events/Core.Events.h"

#include "core/Core.Translation.Hash.h"
#include "tests/support/Core.Events.TestItems.h"

#include <gtest/gtest.h>

TEST(Events, ListKeepsOrderAndSharesItems) {
  TEvents events;
  EXPECT_EQ(events.Version(), 8);
  auto a = NewEventsItem<TTestEventsItem>(), b = NewEventsItem<TTestEventsItem>(), c = NewEventsItem<TTestEventsItem>();
  events.Add(a);
  events.Add(nullptr);
  events.Add(c);
  events.Insert(1, b);
  events.Insert(99, nullptr);
  ASSERT_EQ(events.Count(), 3);
  EXPECT_EQ(events.GetItem(1), b);
  EXPECT_EQ(events.GetItem(-1), nullptr);
  EXPECT_EQ(events.GetItem(3), nullptr);
  EXPECT_EQ(events.AllItems(), (std::vector<std::shared_ptr<TEventsItem>>{a, b, c}));
  TTestEventsItem stranger;
  events.Remove(&stranger);
  events.Remove(b.get());
  EXPECT_EQ(events.AllItems(), (std::vector<std::shared_ptr<TEventsItem>>{a, c}));
  // The list gave up its share on Remove, so the test's own pointer is the last one.
  EXPECT_EQ(b.use_count(), 1);  // still alive for whoever holds it
  events.Protection().ProtectFull();
  events.Clear();
  EXPECT_EQ(events.Count(), 0);
  EXPECT_EQ(events.Protection().Kind(), TEventsProtectionKind::Full);
}

TEST(EventsProtection, StatesAndHashes) {
  TEventsProtection p;
  EXPECT_FALSE(p.Enabled());
  EXPECT_FALSE(p.Unprotect(0));
  EXPECT_TRUE(p.ProtectWithPassword(1234));
  EXPECT_TRUE(p.CanUnprotect());
  // Existing protection cannot be replaced by another kind; it has to be removed first, here with
  // the hash 1234.
  EXPECT_FALSE(p.ProtectFull());
  EXPECT_FALSE(p.Unprotect(1233));
  EXPECT_TRUE(p.Unprotect(1234));
  EXPECT_EQ(p.PasswordHash(), 0u);
  EXPECT_TRUE(p.ProtectFull());
  EXPECT_FALSE(p.ProtectWithPassword(5));
  // Full protection has a hash of 0, yet 0 does not open it.
  EXPECT_FALSE(p.Unprotect(0));
  EXPECT_EQ(p.Kind(), TEventsProtectionKind::Full);
  TEventsProtection copy;
  copy.CopyFrom(p);
  EXPECT_EQ(copy.Kind(), TEventsProtectionKind::Full);

  EXPECT_EQ(TEventsProtection::GetPasswordHash(QString()), 0u);
  EXPECT_EQ(TEventsProtection::GetPasswordHash(QStringLiteral("abc")), 0x0A318093u);
  const char16_t one = u'x';
  // The hash runs over the UTF-16 bytes, so one character is 2 bytes.
  EXPECT_EQ(TEventsProtection::GetPasswordHash(QStringLiteral("x")), SuperFastHash(&one, 2));
}
