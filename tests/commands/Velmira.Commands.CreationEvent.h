#pragma once
// The check that a document's events are exactly the one event that creates it, as a file
// without events or an import is given.

#include "commands/Velmira.Command.NewDocument.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Types.h"

#include <gtest/gtest.h>

inline void ExpectOnlyCreationEvent(const TDocumentData& data, const TNewDocumentCommandParameter& expected) {
  ASSERT_EQ(data.Events().Count(), 1);
  const auto* seeded = dynamic_cast<const TNewDocumentCommandParameter*>(data.Events().AllItems()[0].get());
  ASSERT_TRUE(seeded);
  EXPECT_EQ(seeded->Name, expected.Name);
  EXPECT_EQ(seeded->Width, expected.Width);
  EXPECT_EQ(seeded->Height, expected.Height);
  EXPECT_EQ(seeded->Dpi, expected.Dpi);
  EXPECT_EQ(seeded->Mode, expected.Mode);
  EXPECT_EQ(seeded->Transparent, expected.Transparent);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(seeded->Color), (TColorRGB8{255, 255, 255}));
}
