// The session's reading of the brush library's lists at start: the category order and the
// variants of 100 categories of 50 each, read in one pass over each list's keys against the
// literal probe of every number up to 99,999.

#include "presets/Velmira.PresetLibrary.h"
#include "tests/support/Velmira.PresetSessionProbe.h"

#include <benchmark/benchmark.h>

namespace {

class TSessionReader : public TPresetLibrary {
public:
  using TPresetLibrary::LoadSessionIds;
};

constexpr int32_t Categories = 100;
constexpr int32_t VariantsPerCategory = 50;

const QUuid CategoryBase{QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E00000000}")};
const QUuid VariantBase{QStringLiteral("{67B4E7EB-62A3-47F9-98C5-31B200000000}")};

// A category's list key: "BrushVariant." and the id's 32 hexadecimal digits.
QString CategoryKey(const QUuid& category) {
  return QStringLiteral("BrushVariant.") + category.toString(QUuid::Id128).toUpper();
}

struct TSession {
  TSession() {
    for (int32_t c = 0; c < Categories; ++c) {
      const QUuid category = TPresetLibrary::ConvertId(CategoryBase, uint32_t(c));
      Values[QStringLiteral("BrushCategory.%1").arg(c + 1)] = PresetIdToText(category);
      Keys.push_back(CategoryKey(category));
      for (int32_t v = 0; v < VariantsPerCategory; ++v)
        Values[QStringLiteral("%1.%2").arg(Keys.back()).arg(v + 1)] =
            PresetIdToText(TPresetLibrary::ConvertId(VariantBase, uint32_t(c * VariantsPerCategory + v)));
    }
    Values[QStringLiteral("BrushVariant")] = PresetIdToText(VariantBase);
  }
  TSessionValues Values;
  std::vector<QString> Keys;
};

const TSession& Session() {
  static const TSession session;
  return session;
}

template <class TRead>
void ReadAllLists(benchmark::State& state, TRead read) {
  const TSession& session = Session();
  size_t ids = 0;
  for (auto _ : state) {
    ids = read(session.Values, QStringLiteral("BrushCategory")).size();
    for (const QString& key : session.Keys)
      ids += read(session.Values, key).size();
    benchmark::DoNotOptimize(ids);
  }
  state.counters["ids"] = double(ids);
}

void BM_SessionInit_OnePass(benchmark::State& state) { ReadAllLists(state, &TSessionReader::LoadSessionIds); }
void BM_SessionInit_LiteralProbe(benchmark::State& state) { ReadAllLists(state, &ProbeSessionIds); }

} // namespace

BENCHMARK(BM_SessionInit_OnePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionInit_LiteralProbe)->Unit(benchmark::kMillisecond);
