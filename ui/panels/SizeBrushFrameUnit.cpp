#include "ui/panels/SizeBrushFrameUnit.h"

#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"

TSizeBrushFrame::TSizeBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TSizeBrushFrame"), container, parent) {
  FBrushProfileHelper = container.Resolve<TBrushProfileHelper>();
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;

  FProfileBox = new TOVTExpressionComboBox;
  AddControlRow(
      QStringLiteral("Profile:"), QStringLiteral("BrushProfile"), FProfileBox,
      {QStringLiteral("BrushProfileBox"), TBrushFieldWidth::List, 0, 0, 0, QStringLiteral("BrushProfile"), F::Profile,
       [](const S& settings) { return TBrushProfileHelper::ProfileToIndex(settings.General_Profile); },
       [](S& settings, int index) { settings.General_Profile = TBrushProfileHelper::IndexToProfile(index); }});
  AddSeparator(QStringLiteral("Separator1"));
  AddEditRow(
      QStringLiteral("Size:"), QStringLiteral("BrushSize"), QString(),
      BrushU16Row(QStringLiteral("BrushSizeEdit"), &S::Size_Size, 1, 999, 100, QStringLiteral("BrushSize"), F::Size));
  AddEditRow(QStringLiteral("Min Size:"), QStringLiteral("BrushMinSize"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushMinSizeEdit"), &S::Size_MinSize, 0, 100, 100,
                        QStringLiteral("BrushMinSize"), F::MinSize));
  AddExpressionRows(QStringLiteral("BrushExpressionSize"), &S::Size_Controller, &S::Size_ControllerInvert,
                    F::SizeExpression);
  AddSeparator(QStringLiteral("Separator2"));
  AddEditRow(QStringLiteral("Feature:"), QStringLiteral("BrushFeature"), QString(),
             BrushU8Row(QStringLiteral("BrushFeatureEdit"), &S::General_Feature, 0, 20, 0,
                        QStringLiteral("BrushFeature"), F::Feature));
  AddExpressionRows(QStringLiteral("BrushExpressionFeature"), &S::General_FeatureController,
                    &S::General_FeatureControllerInvert, F::FeatureExpression);
  Initialize();
}

void TSizeBrushFrame::InitControls() { FBrushProfileHelper->InitControl(FProfileBox); }
