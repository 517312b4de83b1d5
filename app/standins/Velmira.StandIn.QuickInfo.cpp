#include "app/standins/Velmira.StandIn.QuickInfo.h"

#include "core/Core.TypesRegistry.h"

#include <QCursor>
#include <QToolTip>

void TStandInQuickInfo::Show(TQuickInfoStyle, TQuickInfoContent content) {
  FContent = std::move(content);
  Update();
}

void TStandInQuickInfo::Update() {
  if (FContent)
    QToolTip::showText(QCursor::pos(), FContent());
}

void TStandInQuickInfo::Hide() {
  FContent = nullptr;
  QToolTip::hideText();
}

void RegisterStandInQuickInfoTypes() { TTypesRegistry::Add<IQuickInfo, TStandInQuickInfo>().AsSingleton(); }
