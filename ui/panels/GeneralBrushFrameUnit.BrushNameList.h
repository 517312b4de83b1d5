#pragma once
// What the brush type and brush method lists share: a list of the names of what the engine has
// registered, in the engine's order, with the id behind each row. An id the program has no
// name for shows a readable fallback, logged once, so that a brush the engine gained never
// keeps the General panel from being built.

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <vector>

class TBrushNameList {
public:
  // The translated name of an id; the translated fallback for an id without a name.
  QString GetName(int32_t id);
  // The row of an id; -1 when the list does not hold it.
  int32_t IDToIndex(int32_t id) const;
  // The id of a row; raises EArgumentOutOfRange for a row outside the list (-1 included).
  int32_t IndexToID(int32_t index) const;

protected:
  using TWarning = void (*)(TLogText);
  struct TNames {
    // The names of the ids 0, 1, 2 ..., untranslated.
    std::span<const char* const> Known;
    // The fallback's text, "%1" standing for the id, and the warning of an id without a name.
    const char* Fallback;
    const char* Unknown;
    TWarning Warn;
  };
  TBrushNameList(std::shared_ptr<ILocalization> localization, const TNames& names);

  // Clears the list and fills it with the names of the ids, in their order, keeping the ids.
  void Fill(QStringList& list, const std::vector<int32_t>& ids);

private:
  std::shared_ptr<ILocalization> FLocalization;
  TNames FNames;
  std::vector<int32_t> FMapping;
  std::set<int32_t> FWarned;
};
