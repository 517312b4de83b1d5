#pragma once
// The desktop shell: hands an address to the user's default handler (the browser for web pages).

#include <QUrl>

class IShell {
public:
  virtual ~IShell() = default;
  // Opens the address with the desktop's handler for its scheme; false when none took it.
  virtual bool OpenUrl(const QUrl& url) = 0;
};
