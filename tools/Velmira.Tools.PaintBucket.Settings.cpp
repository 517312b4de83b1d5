/*
 * Keeps the paint bucket's options across sessions as text under four keys. Loading and saving
 * share the keys and the content names, so a change to either leaves values saved earlier
 * unmatched.
 */
#include "tools/Velmira.Tools.PaintBucket.Settings.h"

#include "tools/Velmira.Tools.Painting.SessionValues.h"

#include <algorithm>
#include <array>

namespace {

const QString PaintBucketContentKey = QStringLiteral("PaintBucket.Content");
const QString PaintBucketOpacityKey = QStringLiteral("PaintBucket.Opacity");
const QString PaintBucketToleranceKey = QStringLiteral("PaintBucket.Tolerance");
const QString PaintBucketContiguousKey = QStringLiteral("PaintBucket.Contiguous");

// The order must follow the values of TPaintBucketToolContent, because saving uses the enumeration
// value as the index.
const std::array<QString, 3> PaintBucketContentNames = {QStringLiteral("ForegroundColor"),
                                                        QStringLiteral("BackgroundColor"), QStringLiteral("Gradient")};

}  // namespace

void TPaintBucketToolSettings::LoadFromSession(const TSessionValues& values) {
  ReadSessionValue(
      values, PaintBucketContentKey,
      [](const QString& text) { return SessionEnumeration<TPaintBucketToolContent>(PaintBucketContentNames, text); },
      [this](TPaintBucketToolContent v) { FContent = v; });
  // A saved 200 fits a byte but is lowered to 100, as opacity is a percentage; tolerance below
  // uses the whole byte range.
  ReadSessionValue(values, PaintBucketOpacityKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FOpacity = uint8_t(std::min<uint32_t>(v, 100)); });
  ReadSessionValue(values, PaintBucketToleranceKey, [](const QString& text) { return SessionNumber(text, 255); },
                   [this](uint32_t v) { FTolerance = uint8_t(v); });
  ReadSessionValue(values, PaintBucketContiguousKey, SessionBoolean, [this](bool v) { FContiguous = v; });
}

void TPaintBucketToolSettings::SaveToSession(TSessionValues& values) const {
  // Indexed without a range check, so FContent must be one of the three named contents.
  values[PaintBucketContentKey] = PaintBucketContentNames[std::size_t(FContent)];
  values[PaintBucketOpacityKey] = QString::number(FOpacity);
  values[PaintBucketToleranceKey] = QString::number(FTolerance);
  values[PaintBucketContiguousKey] = SessionBooleanText(FContiguous);
}
