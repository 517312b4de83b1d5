#pragma once
// The shell over Qt's desktop services: addresses go to the desktop's handler for their scheme.

#include "core/contracts/Velmira.Interfaces.Shell.h"

class TShell : public IShell {
public:
  bool OpenUrl(const QUrl& url) override;
};

void RegisterShellTypes();
