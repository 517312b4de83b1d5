#pragma once
// Which web addresses the program may send to. The user's text, system information and
// screenshots leave only over https; plain http reaches the loopback address alone, and only
// once a test asked for it. With VELMIRA_NET_LOOPBACK_ONLY=1 in the environment (the test runs
// set it) nothing but the loopback address is reached at all.

#include <QUrl>

// Whether the host is written as a loopback address: 127.0.0.0/8 or ::1. Names are not looked
// up: "localhost" is not one.
bool IsLoopbackHost(const QString& host);
// The tests' switch that lets http requests reach a server on the loopback address.
void SetLoopbackHttpAllowed(bool allowed);
bool IsLoopbackHttpAllowed();
// An https address with a host, or, while the tests' switch is on, an http address on the
// loopback address. The address a user configures is checked with this.
bool IsAllowedWebScheme(const QUrl& url);
// IsAllowedWebScheme, and under VELMIRA_NET_LOOPBACK_ONLY=1 a loopback host. Every request
// and every redirect is checked with this.
bool IsAllowedWebAddress(const QUrl& url);
