// A message file: the first byte chooses whether the rest is enciphered (as files are) or
// plain JSON text, so that the fuzzer also reaches deep into the model's reader; every
// collection read is written back and read once more.

#include "app/welcome/Velmira.WelcomeMessage.Collection.h"
#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"
#include "app/welcome/Velmira.WelcomeMessagesKey.h"
#include "app/welcome/Velmira.WelcomeMessage.Helper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const QString text = data[0] & 1 ? DecipherWelcomeMessages(bytes, QStringLiteral(VELMIRA_WELCOME_MESSAGES_KEY))
                                   : QString::fromUtf8(bytes);
  try {
    const auto collection = TVMWelcomeMessageCollection::FromString(text);
    if (collection) {
      const QString written = collection->ToString();
      const auto again = TVMWelcomeMessageCollection::FromString(written);
      if (!again || again->ToString() != written)
        __builtin_trap();
      for (const TVMWelcomeMessage& msg : collection->Items())
        (void)SessionKey(msg, "Shown");
    }
  } catch (const EWelcomeMessageConvertError&) {
  }
  return 0;
}
