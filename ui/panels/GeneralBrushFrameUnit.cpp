/*
 * Builds the General panel as rows whose lambdas read from and write to the brush settings, and
 * keeps the category list in step with the method. The type and method lists are filled in
 * InitControls, while the category list is rebuilt whenever settings with another method arrive.
 * The raised FUpdateCount separates the panel's own changes from outside ones. The category
 * history feeds the method row's setter and is loaded from and saved to the session map.
 */
#include "ui/panels/GeneralBrushFrameUnit.h"

#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHelper.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHistory.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushMethodHelper.h"

const QString TGeneralBrushFrame::CategoryHistoryKey = QStringLiteral("Brush.CategoryHistory");

namespace {

void Refill(TOVTComboBox* box, const QStringList& names) {
  box->clear();
  box->addItems(names);
}

} // namespace

TGeneralBrushFrame::TGeneralBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TGeneralBrushFrame"), container, parent) {
  FBrushMethodHelper = container.Resolve<TBrushMethodHelper>();
  FBrushCategoryHelper = container.Resolve<TBrushCategoryHelper>();
  FBrushCategoryHistory = container.Resolve<IBrushCategoryHistory>();
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  // The row lambdas capture these raw pointers, so the frame's smart pointers must keep the
  // helpers alive as long as the rows can call them.
  TBrushTypeHelper* types = FBrushTypeHelper.get();
  TBrushMethodHelper* methods = FBrushMethodHelper.get();
  IBrushCategoryHistory* history = FBrushCategoryHistory.get();

  // The type row has no prefix: it stays usable whatever the type, so that an
  // unknown type can be replaced.
  FTypeBox = AddComboRow(QStringLiteral("Type:"), QStringLiteral("BrushType"),
                         {QStringLiteral("BrushTypeBox"), TBrushFieldWidth::List, 0, 0, 0, QString(), F::Size,
                          [types](const S& settings) { return int(types->IDToIndex(settings.General_BrushType)); },
                          [types](S& settings, int index) {
                            // A combo box reports -1 when nothing is selected; skipping it keeps
                            // an unknown type in the settings instead of overwriting it.
                            if (index >= 0)
                              settings.General_BrushType = types->IndexToID(index);
                          }});
  // Leaving a method remembers its category; the new method brings its own, in
  // one change.
  FMethodBox = AddComboRow(
      QStringLiteral("Method:"), QStringLiteral("BrushMethod"),
      {QStringLiteral("BrushMethodBox"), TBrushFieldWidth::List, 0, 0, 0, QStringLiteral("BrushMethod"), F::Method,
       [methods](const S& settings) { return int(methods->IDToIndex(settings.General_BrushMethod)); },
       [methods, history](S& settings, int index) {
         if (index < 0)
           return;
         // This must come before the method is overwritten, while both fields still describe the
         // old one. Going from method 2 with category 5 to method 3 stores 5 under 2, then reads
         // the category kept for 3.
         history->SetActive(settings.General_BrushMethod, settings.General_BrushCategory);
         settings.General_BrushMethod = methods->IndexToID(index);
         settings.General_BrushCategory = history->GetActive(settings.General_BrushMethod);
       }});
  FMethodBox->setMaxVisibleItems(9);
  // The row has no getter because an index only makes sense against the list of the current
  // method; UpdateCategories fills that list and selects the entry.
  FCategoryBox = AddComboRow(QStringLiteral("Category:"), QStringLiteral("BrushCategory"),
                             {QStringLiteral("BrushCategoryBox"), TBrushFieldWidth::List, 0, 0, 0,
                              QStringLiteral("BrushCategory"), F::Category, nullptr, [](S& settings, int index) {
                                if (index >= 0)
                                  settings.General_BrushCategory = TBrushCategoryHelper::IndexToID(index);
                              }});
  AddSeparator(QStringLiteral("Separator1"));
  AddEditRow(QStringLiteral("Opacity:"), QStringLiteral("BrushOpacity"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushOpacityEdit"), &S::Opacity_Opacity, 1, 100, 100,
                        QStringLiteral("BrushOpacity"), F::Opacity));
  AddExpressionRows(QStringLiteral("BrushExpressionOpacity"), &S::Opacity_Controller, &S::Opacity_ControllerInvert,
                    F::OpacityExpression);
  AddSeparator(QStringLiteral("Separator2"));
  AddCheckRow(QStringLiteral("Anti-aliased"), BrushBoolRow(QStringLiteral("BrushAntiAliasedBox"), &S::General_AntiAlias,
                                                           QStringLiteral("BrushAntiAliased"), F::AntiAlias));
  // InitControls and UpdateOtherControls use the box pointers assigned above, so this call has to
  // follow the rows.
  Initialize();
}

void TGeneralBrushFrame::InitControls() {
  QStringList names;
  FBrushTypeHelper->UpdateNames(names);
  Refill(FTypeBox, names);
  FBrushMethodHelper->UpdateNames(names);
  Refill(FMethodBox, names);
}

void TGeneralBrushFrame::UpdateOtherControls(const TPaintCoreBrushSettings& settings) { UpdateCategories(settings); }

void TGeneralBrushFrame::UpdateCategories(const TPaintCoreBrushSettings& settings) {
  // Clearing, filling and selecting change the box's index; the raised count marks those changes
  // as not made by the user.
  TUpdateGuard guard(FUpdateCount);
  // FActiveMethod holds the method the list was last filled for and starts at -1. The first other
  // method fills the list; settings that carry -1 from the start leave it empty.
  if (settings.General_BrushMethod != FActiveMethod) {
    FActiveMethod = settings.General_BrushMethod;
    QStringList names;
    FBrushCategoryHelper->UpdateNames(FActiveMethod, names);
    Refill(FCategoryBox, names);
  }
  FCategoryBox->setCurrentIndex(TBrushCategoryHelper::IDToIndex(settings.General_BrushCategory));
  // RefreshCategories gets here without a full UpdateControls, so the rows are enabled here for
  // the new method's features.
  UpdateEnabledControls(settings);
}

void TGeneralBrushFrame::RefreshCategories() {
  TPaintCoreBrushSettings settings;
  // If no settings can be had, the boxes stay as they are rather than showing the defaults of the
  // local record.
  if (FBrushSettingsHelper->GetSettings(settings))
    UpdateCategories(settings);
}

void TGeneralBrushFrame::SettingsChanged() {
  if (FUpdateCount > 0)
    RefreshCategories();
  else
    UpdateControls();
}

// A map without the key still counts as success and leaves the history untouched; only a null map
// or an exception gives false.
bool TGeneralBrushFrame::LoadSession(const std::map<QString, QString>* values) {
  if (values == nullptr)
    return false;
  try {
    if (const auto found = values->find(CategoryHistoryKey); found != values->end())
      FBrushCategoryHistory->LoadFromString(found->second);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TGeneralBrushFrame::SaveSession(std::map<QString, QString>* values) {
  if (values == nullptr)
    return false;
  // The right side of the assignment is evaluated first, so a throwing SaveToString adds no empty
  // entry to the map.
  try {
    (*values)[CategoryHistoryKey] = FBrushCategoryHistory->SaveToString();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
