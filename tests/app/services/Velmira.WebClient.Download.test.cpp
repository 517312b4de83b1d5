/*
 * Checks that TWebClient::Download passes a body on to a writer callback piece by piece, under a
 * byte cap chosen by the caller. The fixture's loopback server supplies the answers, and a test
 * compares what the writer received with what was served. Passing the cap, a silent server or a
 * failing writer raises EVelmiraError, while an http error status is returned to the caller.
 */
#include "app/services/Velmira.WebClient.h"

#include "core/base/Core.Exception.h"
#include "tests/app/TestApplication.h"
#include "tests/support/Velmira.LoopbackHttpServer.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace WebClientDownloadTests {

using LoopbackHttp::TRoute;

class WebClientDownload : public testing::Test {
protected:
  void SetUp() override {
    TestApplication();
    TWebClient::SetLoopbackHttpAllowed(true);
  }
  void TearDown() override { TWebClient::SetLoopbackHttpAllowed(false); }
  LoopbackHttp::TServer FServer;
};

TEST_F(WebClientDownload, HandsOnEveryByteOfALongBinaryBodyUpToTheCap) {
  QByteArray body(3 * 1024 * 1024, '\0');
  // The i / 251 term breaks the repeat that i * 7 alone would have every 256 bytes: byte 0 is 0,
  // but byte 256 is 1792 + 1, which is 1 as a char. Pieces handed on in the wrong order therefore
  // show up in the comparison.
  for (qsizetype i = 0; i < body.size(); ++i)
    body[i] = char(i * 7 + i / 251);
  FServer.Route("/p.zip", TRoute::Status("200 OK", body));
  TWebClient client(QStringLiteral("1.0"));
  QByteArray received;
  const TWebResponse response =
      client.Download(QUrl(FServer.Base(QStringLiteral("/p.zip"))), body.size(), [&](const QByteArray& piece) { received += piece; });
  EXPECT_EQ(response.StatusCode, 200);
  EXPECT_EQ(received, body);
  // The cap is inclusive: a cap equal to the body's size passed above, and one byte less raises.
  EXPECT_THROW(client.Download(QUrl(FServer.Base(QStringLiteral("/p.zip"))), body.size() - 1, [](const QByteArray&) {}),
               EVelmiraError);
}

TEST_F(WebClientDownload, StopsWhenTheServiceFallsSilentOrTheWriterFails) {
  TWebClient client(QStringLiteral("1.0"), 400);
  FServer.Route("/silent", TRoute::Stall());
  QElapsedTimer clock;
  clock.start();
  EXPECT_THROW(client.Download(QUrl(FServer.Base(QStringLiteral("/silent"))), 1000, [](const QByteArray&) {}),
               EVelmiraError);
  // Only the 400 ms transfer timeout was given, so the bound shows that it ended the download,
  // long before the default total timeout.
  EXPECT_LT(clock.elapsed(), 3000);
  FServer.Route("/p.zip", TRoute::Status("200 OK", QByteArray(100000, 'x')));
  int calls = 0;
  EXPECT_THROW(client.Download(QUrl(FServer.Base(QStringLiteral("/p.zip"))), 100000,
                               [&](const QByteArray&) {
                                 ++calls;
                                 throw EVelmiraError("The disk is full");
                               }),
               EVelmiraError);
  // The writer's failure ends the download: no further piece is offered to it after it has thrown.
  EXPECT_EQ(calls, 1);
}

// A 404 does not raise. The caller learns of it from StatusCode, and the writer gets nothing, so
// an error page cannot end up in the file being written.
TEST_F(WebClientDownload, DropsTheBodyOfAnErrorAnswer) {
  FServer.Route("/missing", TRoute::Status("404 Not Found", "no such package"));
  TWebClient client(QStringLiteral("1.0"));
  QByteArray received;
  EXPECT_EQ(client.Download(QUrl(FServer.Base(QStringLiteral("/missing"))), 1000,
                            [&](const QByteArray& piece) { received += piece; })
                .StatusCode,
            404);
  EXPECT_TRUE(received.isEmpty());
}

} // namespace WebClientDownloadTests
