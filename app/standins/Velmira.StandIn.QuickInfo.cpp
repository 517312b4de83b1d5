/*
 * Keeps the content function from Show until Hide and calls it again at each Update, so text and
 * position are current; without content, Update does nothing.
 */
#include "app/standins/Velmira.StandIn.QuickInfo.h"

#include "core/Core.TypesRegistry.h"

#include <QCursor>
#include <QToolTip>

void StandIn::TStandInQuickInfo::Show(TQuickInfoStyle, TQuickInfoContent content) {
  FContent = std::move(content);
  Update();
}

void StandIn::TStandInQuickInfo::Update() {
  if (FContent)
    QToolTip::showText(QCursor::pos(), FContent());
}

void StandIn::TStandInQuickInfo::Hide() {
  FContent = nullptr;
  QToolTip::hideText();
}

void RegisterStandInQuickInfoTypes() { TTypesRegistry::Add<IQuickInfo, StandIn::TStandInQuickInfo>().AsSingleton(); }
