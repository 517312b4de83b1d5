#pragma once
// The category last chosen for each brush method, so that switching back to a method brings
// its category back; kept in the session as the text "method:category;..." ("4:2;7:3").

#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <QString>

#include <map>

class IBrushCategoryHistory {
public:
  virtual ~IBrushCategoryHistory() = default;
  // Stores or replaces the method's category.
  virtual void SetActive(TPaintCoreMethod method, TPaintCoreCategory category) = 0;
  // 0 for a method without one.
  virtual TPaintCoreCategory GetActive(TPaintCoreMethod method) const = 0;
  // False, history unchanged, for an empty text. Otherwise the history is replaced by the
  // pieces between ";" that hold exactly one ":": the method a number (-1 when it is not one)
  // and the category a number (0 when it is not one, or negative). A number that does not fit
  // 32 bits is not one.
  virtual bool LoadFromString(const QString& text) = 0;
  // The entries in the order of their methods, leaving out the method -1 and the category 0.
  virtual QString SaveToString() const = 0;
};

class TBrushCategoryHistory : public IBrushCategoryHistory {
public:
  void SetActive(TPaintCoreMethod method, TPaintCoreCategory category) override;
  TPaintCoreCategory GetActive(TPaintCoreMethod method) const override;
  bool LoadFromString(const QString& text) override;
  QString SaveToString() const override;

private:
  std::map<TPaintCoreMethod, TPaintCoreCategory> FHistory;
};
