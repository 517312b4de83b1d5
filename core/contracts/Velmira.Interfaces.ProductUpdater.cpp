#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"

#include <array>

namespace {
constexpr std::array<const char*, ProductUpdaterChannelCount> ChannelNames{"Release", "Prerelease", "Beta",
                                                                           "Nightly"};
} // namespace

QString ProductUpdaterChannelName(TProductUpdaterChannel channel) {
  return QString::fromLatin1(ChannelNames.at(static_cast<size_t>(channel)));
}

std::optional<TProductUpdaterChannel> ProductUpdaterChannelFromName(const QString& text) {
  for (size_t i = 0; i < ChannelNames.size(); ++i)
    if (text == QLatin1String(ChannelNames[i]))
      return static_cast<TProductUpdaterChannel>(i);
  return std::nullopt;
}

TProductUpdaterChannel ValueAsUpdaterChannelDef(const TVariantValue& value, TProductUpdaterChannel defaultChannel) {
  if (!value.IsText() || value.AsText().isEmpty())
    return defaultChannel;
  for (size_t i = 0; i < ChannelNames.size(); ++i)
    if (value.AsText().compare(QLatin1String(ChannelNames[i]), Qt::CaseInsensitive) == 0)
      return static_cast<TProductUpdaterChannel>(i);
  return defaultChannel;
}

QString ProductUpdaterInstallResultName(TProductUpdaterInstallResult result) {
  switch (result) {
  case TProductUpdaterInstallResult::NoUpdate: return QStringLiteral("NoUpdate");
  case TProductUpdaterInstallResult::Succesful: return QStringLiteral("Succesful");
  case TProductUpdaterInstallResult::Cancelled: return QStringLiteral("Cancelled");
  case TProductUpdaterInstallResult::Error: break;
  }
  return QStringLiteral("Error");
}

IUpdateAvailableForm::~IUpdateAvailableForm() = default;
IProductUpdater::~IProductUpdater() = default;
