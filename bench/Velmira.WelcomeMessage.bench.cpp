// Reading a 1 MiB message file (decipher, parse into the model) beside Qt's JSON parser alone
// over the same plain text: the goal is within 1.5 times the parser.

#include "app/welcome/Velmira.WelcomeMessage.Collection.h"
#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"
#include "app/welcome/Velmira.WelcomeMessagesKey.h"

#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

// About 1 MiB of UTF-16: messages with texts, cards and buttons.
QString WelcomeBenchJson() {
  QStringList items;
  qsizetype size = 0;
  // Size counts UTF-16 units, so 512 * 1024 of them make 1 MiB. The check comes before each item,
  // so the text overshoots by less than one message.
  for (int i = 0; size < 512 * 1024; ++i) {
    // One arg call fills every %1 with the same number, padded to eight digits: i = 7 gives
    // 00000007 in the identifier, version and texts.
    const QString item =
        QStringLiteral(R"({"identifier":"{%1-4B5A-6978-8796-A5B4C3D2E1F0}","showOptions":{"showMode":"Show3TimesOnly",)"
                       R"("inverval":"Daily"},"filters":[{"kind":"Origin","value":"Startup"},{"kind":"MinVersion","value":"%1"}],)"
                       R"("caption":{"english":"Welcome %1","german":"Willkommen %1"},"text":{"english":"Paint with )"
                       R"(<a>natural media</a> and more, message %1.","german":"Malen mit Naturmedien, Nachricht %1.","size":11},)"
                       R"("cards":[{"caption":{"english":"Help"},"url":{"english":"https://example.org/help"},"glyphIndex":6,)"
                       R"("top":200,"left":20}],"buttons":[{"caption":{"english":"Preferences"},)"
                       R"("url":{"english":"MenuCommand:TPreferencesCommand"},"top":300,"left":400}]})")
            .arg(i, 8, 10, QLatin1Char('0'));
    // The extra one is the comma that join puts between items.
    size += item.size() + 1;
    items.append(item);
  }
  return QStringLiteral(R"({"items":[%1]})").arg(items.join(u','));
}

void BM_ReadMessagesFile(benchmark::State& state) {
  // Enciphered once before the loop, so only deciphering and parsing are timed. Both calls must
  // use the same key.
  const QByteArray file = EncipherWelcomeMessages(WelcomeBenchJson(), QStringLiteral(VELMIRA_WELCOME_MESSAGES_KEY));
  for (auto _ : state) {
    const auto collection =
        TVMWelcomeMessageCollection::FromString(DecipherWelcomeMessages(file, QStringLiteral(VELMIRA_WELCOME_MESSAGES_KEY)));
    benchmark::DoNotOptimize(collection->Items().size());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
}
BENCHMARK(BM_ReadMessagesFile)->Unit(benchmark::kMillisecond);

void BM_QJsonDocumentOfPlainText(benchmark::State& state) {
  const QByteArray plain = WelcomeBenchJson().toUtf8();
  // The rate is based on two bytes per UTF-16 unit, not on plain.size(). The text is ASCII, so the
  // UTF-8 the parser reads is half as long; counting it instead would halve the reported rate.
  const qsizetype fileSize = WelcomeBenchJson().size() * 2;
  for (auto _ : state) {
    const QJsonDocument document = QJsonDocument::fromJson(plain);
    benchmark::DoNotOptimize(document.isObject());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * fileSize);
}
BENCHMARK(BM_QJsonDocumentOfPlainText)->Unit(benchmark::kMillisecond);

}  // namespace
