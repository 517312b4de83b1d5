#include "ui/mainwindow/AboutFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "ui/mainwindow/Velmira.Interfaces.SharedImages.h"

void RegisterAboutFormTypes(std::function<uint16_t()> buildYear) {
  TTypesRegistry::Add(typeid(IAboutForm), typeid(TAboutFormAccess), {}, [buildYear](TContainer& container) {
    auto make = [&container, buildYear] {
      QImage picture;
      try {
        container.Resolve<ISharedImages>()->LoadAboutImage(picture);
      } catch (const std::exception& e) {
        TLog<TAboutForm>::Error(e, "Failed to load the About picture");
      }
      std::shared_ptr<ILocalization> localization =
          container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
      return std::make_unique<TAboutForm>(picture, container.Resolve<IProductInfo>()->Version(),
                                          buildYear ? buildYear() : 0, std::move(localization));
    };
    std::shared_ptr<void> access = std::shared_ptr<IAboutForm>(std::make_shared<TAboutFormAccess>(make));
    return access;
  });
}
