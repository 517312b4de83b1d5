#pragma once
// What the running program hears from later starts.

#include "core/contracts/Velmira.Interfaces.Messenger.h"

#include <QString>

// One argument handed over by a later start: an absolute file path.
class TSingleInstanceCmdLineArgMessage : public TNotifyMessageOf<QString> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
