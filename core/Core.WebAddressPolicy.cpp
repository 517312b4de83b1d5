/*
 * Judges an address by its scheme and host: IsAllowedWebAddress asks IsAllowedWebScheme first,
 * then applies the environment's limit, read anew whenever it is needed, while the http switch is
 * a process-wide atomic that starts off.
 */
#include "core/Core.WebAddressPolicy.h"

#include <QRegularExpression>

#include <atomic>

namespace {

std::atomic<bool> LoopbackHttp{false};

bool LoopbackOnly() { return qgetenv("VELMIRA_NET_LOOPBACK_ONLY") == "1"; }

} // namespace

bool IsLoopbackHost(const QString& host) {
  static const QRegularExpression ipv4(
      QStringLiteral("^127\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?"
                     "[0-9])\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$"));
  QString h = host;
  // An IPv6 host may come in brackets: "[::1]" is compared as "::1".
  if (h.startsWith(u'[') && h.endsWith(u']'))
    h = h.mid(1, h.size() - 2);
  return ipv4.match(h).hasMatch() || h == QLatin1String("::1") || h == QLatin1String("0:0:0:0:0:0:0:1");
}

void SetLoopbackHttpAllowed(bool allowed) { LoopbackHttp = allowed; }
bool IsLoopbackHttpAllowed() { return LoopbackHttp; }

bool IsAllowedWebScheme(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty())
    return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https"))
    return true;
  return scheme == QLatin1String("http") && LoopbackHttp && IsLoopbackHost(url.host());
}

bool IsAllowedWebAddress(const QUrl& url) {
  return IsAllowedWebScheme(url) && (!LoopbackOnly() || IsLoopbackHost(url.host()));
}
