/*
 * Fills two list views from the brush library and keeps FSelectedCategory and FSelectedVariant in
 * step with what they show. The views pull their data through the callbacks set in SetupEvents: a
 * count callback takes a snapshot of the library, and the create callback then reads ids from it
 * by index. User choices arrive through the OnChange handlers and library messages through posted
 * reactions; the stored ids are compared with the view's selection to tell a real change from an
 * echo. A category change refills the variant list before it is announced, so the message carries
 * a matching pair.
 */
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorReactions.h"

#include <QResizeEvent>

namespace {

// The lists' keys for merged rebuilds.
constexpr int CategoryList = 0;
constexpr int VariantList = 1;
constexpr int CategoryViewRightMargin = 4;
constexpr int VariantViewLeftMargin = 4;

// Compares addresses, not ids, so the answer holds only until the view's next rebuild. Gives -1
// when nothing is selected.
int SelectedIndex(const TOVTPresetView& view) {
  const TOVTPresetViewItem* selected = view.GetSelectedItem();
  for (int index = 0; selected != nullptr && index < view.Count(); ++index)
    if (view.Item(index) == selected)
      return index;
  return -1;
}

} // namespace

TBrushSelectorFrame::TBrushSelectorFrame(QWidget* parent, bool messaging, const TSelectorFrameServices& services)
    : QWidget(parent), FPreviewStrokeSettings(TPreviewSettings::Create(
                           QSize(100, 30), TPreviewFlags{TPreviewFlag::Stroke, TPreviewFlag::Defaults})),
      FCategoryView(new TOVTPresetView(this)), FVariantView(new TOVTPresetView(this)), FServices(services),
      FReactions(TSelectorReactions::Create()) {
  setObjectName(QStringLiteral("TBrushSelectorFrame"));
  FCategoryView->setObjectName(QStringLiteral("CategoryView"));
  FVariantView->setObjectName(QStringLiteral("VariantView"));
  resize(320, 240);
  // The callbacks must be in place before the first BuildItems, which gets its entries through
  // them. The stored ids are read from the library before that too, because the variant count
  // callback looks up FSelectedCategory.
  SetupEvents();
  if (IBrushLibrary* library = FServices.BrushLibrary.get()) {
    FSelectedCategory = library->GetActiveCategory();
    FSelectedVariant = library->GetActiveVariant();
  }
  for (TOVTPresetView* view : {FCategoryView, FVariantView})
    view->SetStyle(TOVTPresetViewStyle::List);
  FCategoryView->BuildItems();
  FCategoryView->SelectItem(FSelectedCategory);
  FCategoryView->ScrollToSelectedItem();
  FVariantView->BuildItems();
  FVariantView->SelectItem(FSelectedVariant);
  FVariantView->ScrollToSelectedItem();
  // What the views really hold selected replaces what the library called active, so an active id
  // missing from a list does not linger as the selection. Subscribing comes after this, when both
  // lists are filled.
  FSelectedCategory = FCategoryView->GetSelectedID();
  FSelectedVariant = FVariantView->GetSelectedID();
  if (messaging)
    Subscribe();
}

TBrushSelectorFrame::~TBrushSelectorFrame() {
  // Posted reactions use the frame's views and ids, so they are closed first. A message delivered
  // between the two steps still finds a live reactions object, because the listener holds its own
  // reference to it.
  FReactions->Close();
  if (FServices.Messenger)
    UnsubscribeMessages(FMessageSubscriptions, *FServices.Messenger);
}

// Looks the category up again on each call instead of keeping a pointer, so callers test for null,
// which is also the answer without a library.
std::shared_ptr<IBrushCategory> TBrushSelectorFrame::SelectedCategory() const {
  return FServices.BrushLibrary ? FServices.BrushLibrary->GetCategory(FSelectedCategory) : nullptr;
}

// Tries the index of the last variant build first and asks the category only for an id that is not
// in it. The bounds test covers an index that no longer fits FVariants.
std::shared_ptr<IBrushVariant> TBrushSelectorFrame::ListedVariant(const QUuid& id) const {
  const auto found = FVariantIndex.constFind(id);
  if (found != FVariantIndex.constEnd() && size_t(*found) < FVariants.size())
    return FVariants[size_t(*found)];
  const auto category = SelectedCategory();
  return category ? category->GetVariant(id) : nullptr;
}

void TBrushSelectorFrame::SetupEvents() {
  const auto translated = [this](const QString& name) {
    return FServices.Localization ? FServices.Localization->TranslatePreset(name) : name;
  };

  // Takes the snapshot that OnCreateItem indexes, so a count must come before the creation of
  // items.
  FCategoryView->OnGetItemsCount = [this] {
    FCategories = FServices.BrushLibrary ? FServices.BrushLibrary->Categories()
                                         : std::vector<std::shared_ptr<IBrushCategory>>();
    return int(FCategories.size());
  };
  FCategoryView->OnCreateItem = [this](int index, TGUID& id) {
    if (index >= 0 && size_t(index) < FCategories.size() && FCategories[size_t(index)]) {
      id = FCategories[size_t(index)]->Id();
      return;
    }
    TLog<TBrushSelectorFrame>::Error("Invalid create category index %d", index);
    id = QUuid();
  };
  // Reads the library by id rather than the snapshot, so an update of a single item after a Name
  // message needs no rebuild to show the new name.
  FCategoryView->OnUpdateItem = [this, translated](TOVTPresetViewItem& item) {
    const auto category = FServices.BrushLibrary ? FServices.BrushLibrary->GetCategory(item.ID()) : nullptr;
    if (!category) {
      TLog<TBrushSelectorFrame>::Error("Invalid update category %s", PresetIDToString(item.ID()));
      return;
    }
    item.Text = translated(category->GetName());
  };
  FCategoryView->OnGetItemPreview = [this](TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source,
                                           QSize& size) {
    if (source != TOVTPresetViewItemPreviewSource::SmallPreview) {
      TLog<TBrushSelectorFrame>::Error("Unsupported category preview source");
      return QImage();
    }
    if (!FServices.PresetPreview)
      return QImage();
    size = FPreviewSettings.Size;
    return SelectorPreviewImage(FServices.PresetPreview->GetBrushCategoryPreview(item.ID(), FPreviewSettings));
  };
  FCategoryView->OnChange = [this](void*) { CategoryViewChange(); };

  FVariantView->OnGetItemsCount = [this] {
    // Cleared before the category is looked up, so that a failed lookup leaves no variants of the
    // former category behind.
    FVariants.clear();
    FVariantIndex.clear();
    const auto category = SelectedCategory();
    if (!category) {
      TLog<TBrushSelectorFrame>::Error("Invalid category to get variant count");
      return 0;
    }
    FVariants = category->Variants();
    FVariantIndex.reserve(qsizetype(FVariants.size()));
    // Null entries are counted but not indexed: with a null in the middle of three variants the
    // count is 3, the index holds 0 and 2, and OnCreateItem logs position 1 and gives it the null
    // id. If an id occurs twice, the later position wins.
    for (size_t index = 0; index < FVariants.size(); ++index)
      if (FVariants[index])
        FVariantIndex.insert(FVariants[index]->GetID(), int(index));
    return int(FVariants.size());
  };
  FVariantView->OnCreateItem = [this](int index, TGUID& id) {
    if (index >= 0 && size_t(index) < FVariants.size() && FVariants[size_t(index)]) {
      id = FVariants[size_t(index)]->GetID();
      return;
    }
    TLog<TBrushSelectorFrame>::Error("Invalid create variant index %d", index);
    id = QUuid();
  };
  FVariantView->OnUpdateItem = [this, translated](TOVTPresetViewItem& item) {
    if (!SelectedCategory()) {
      TLog<TBrushSelectorFrame>::Error("Invalid update variant");
      return;
    }
    const auto variant = ListedVariant(item.ID());
    if (!variant) {
      TLog<TBrushSelectorFrame>::Error("Invalid update variant %s", PresetIDToString(item.ID()));
      return;
    }
    item.Text = translated(variant->GetName());
  };
  FVariantView->OnGetItemPreview = [this](TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource source,
                                          QSize& size) {
    if (!FServices.PresetPreview)
      return QImage();
    // A big preview is drawn as a stroke of 100 by 30, any other source with the default settings;
    // size must report whichever was used.
    const TPreviewSettings& settings =
        source == TOVTPresetViewItemPreviewSource::BigPreview ? FPreviewStrokeSettings : FPreviewSettings;
    size = settings.Size;
    return SelectorPreviewImage(FServices.PresetPreview->GetBrushVariantPreview(item.ID(), settings));
  };
  FVariantView->OnChange = [this](void*) { VariantViewChange(); };
}

void TBrushSelectorFrame::Subscribe() {
  if (!FServices.Messenger)
    return;
  // The listener holds the reactions only, never the frame: a worker may still deliver while
  // the frame goes.
  const TMessageListener listener = [this, reactions = FReactions](const void*, const TMessageBase& message) {
    using TOrder = TSelectorReactions::TOrder;
    // The message is only borrowed for the call, so each reaction captures copies of the ids. The
    // active category is compared when the reaction runs, since the selection may have changed
    // after the post. For another category the variant is not taken from the message: ShowVariants
    // picks that category's own active one.
    if (const auto* active = dynamic_cast<const TBrushLibraryActiveChangedMessage*>(&message)) {
      reactions->Post([this, category = active->ValueA(), variant = active->ValueB()] {
        if (SamePresetID(category, FSelectedCategory))
          FVariantView->SelectItem(variant);
        else
          FCategoryView->SelectItem(category);
      });
    } else if (const auto* changed = dynamic_cast<const TBrushCategoryChangedMessage*>(&message)) {
      const QUuid id = changed->ValueA();
      switch (TBrushCategoryChangedContent(changed->ValueB())) {
      case TBrushCategoryChangedContent::Name:
        reactions->Post([this, id] {
          FCategoryView->UpdateItem(id, TOVTPresetViewUpdateOptions{TOVTPresetViewUpdateOption::Properties});
        });
        break;
      case TBrushCategoryChangedContent::Delete:
        // Not merged like the rebuilds below: RebuildAfterRemoval reads the position of the former
        // selection from the old list, so it has to run while that list still stands.
        reactions->Post([this] { RebuildAfterRemoval(*FCategoryView); }, TOrder::Barrier);
        break;
      case TBrushCategoryChangedContent::New:
      case TBrushCategoryChangedContent::Arrange:
        reactions->PostRebuild(CategoryList, [this] {
          FCategoryView->RebuildItems();
          FollowSelection();
        });
        break;
      case TBrushCategoryChangedContent::Add:
        reactions->PostRebuild(
            VariantList,
            [this, id] {
              // The id is that of the category that gained a variant. If it is not the one on
              // show, the variant list is unaffected.
              if (!SamePresetID(id, FSelectedCategory))
                return;
              FVariantView->RebuildItems();
              FollowSelection();
            },
            id);
        break;
      // Nothing to do here; the variant's own Delete and Move messages rebuild the variant list.
      case TBrushCategoryChangedContent::Remove:
        break;
      }
    } else if (const auto* variant = dynamic_cast<const TBrushVariantChangedMessage*>(&message)) {
      switch (TBrushVariantChangedContent(variant->ValueB())) {
      case TBrushVariantChangedContent::Name:
        reactions->Post([this, id = variant->ValueA()] {
          FVariantView->UpdateItem(id, TOVTPresetViewUpdateOptions{TOVTPresetViewUpdateOption::Properties});
        });
        break;
      case TBrushVariantChangedContent::Delete:
      case TBrushVariantChangedContent::Move:
        reactions->Post([this] { RebuildAfterRemoval(*FVariantView); }, TOrder::Barrier);
        break;
      case TBrushVariantChangedContent::Arrange:
        reactions->PostRebuild(VariantList, [this] {
          FVariantView->RebuildItems();
          FollowSelection();
        });
        break;
      default:
        break;
      }
    }
  };
  SubscribeMessages(FMessageSubscriptions, *FServices.Messenger, listener,
                    {MessageClassOf<TBrushLibraryActiveChangedMessage>(), MessageClassOf<TBrushCategoryChangedMessage>(),
                     MessageClassOf<TBrushVariantChangedMessage>()});
}

void TBrushSelectorFrame::RebuildAfterRemoval(TOVTPresetView& view) {
  // Must be read before RebuildItems, which replaces the items that SelectedIndex compares.
  const int former = SelectedIndex(view);
  view.RebuildItems();
  const int index = SelectorIndexAfterRemoval(former, view.Count());
  // A negative index, as when there is nothing to select, leaves the selection as the rebuild left
  // it.
  if (index >= 0)
    view.SelectItem(view.Item(index));
  FollowSelection();
  view.ScrollToSelectedItem();
}

// The category goes first, and the variant is checked only if the category is unchanged, because
// CategoryViewChange already picks a variant and announces both. One call thus leads to one
// message at most.
void TBrushSelectorFrame::FollowSelection() {
  if (!SamePresetID(FCategoryView->GetSelectedID(), FSelectedCategory))
    CategoryViewChange();
  else if (!SamePresetID(FVariantView->GetSelectedID(), FSelectedVariant))
    VariantViewChange();
}

void TBrushSelectorFrame::CategoryViewChange() {
  const QUuid id = FCategoryView->GetSelectedID();
  // Ends the echo when the frame itself selects the id it has already stored.
  if (SamePresetID(id, FSelectedCategory))
    return;
  FSelectedCategory = id;
  ShowVariants();
  SendSelection();
}

void TBrushSelectorFrame::ShowVariants() {
  const auto category = SelectedCategory();
  // Stored before the view selects it, so that a change event for this id finds no difference in
  // VariantViewChange and sends nothing. CategoryViewChange then announces the pair once.
  FSelectedVariant = category ? category->GetActiveVariant() : QUuid();
  FVariantView->BuildItems();
  FVariantView->SelectItem(FSelectedVariant);
  FVariantView->ScrollToSelectedItem();
  // An active variant the list does not hold is no selection.
  FSelectedVariant = FVariantView->GetSelectedID();
}

void TBrushSelectorFrame::VariantViewChange() {
  const QUuid id = FVariantView->GetSelectedID();
  if (SamePresetID(id, FSelectedVariant))
    return;
  FSelectedVariant = id;
  SendSelection();
}

void TBrushSelectorFrame::SendSelection() {
  if (FServices.Messenger)
    FServices.Messenger->SendMessage(
        this, std::make_unique<TBrushesSelectorChangedMessage>(FSelectedCategory, FSelectedVariant));
}

TOVTPresetViewStyle TBrushSelectorFrame::GetCategoryViewStyle() const { return FCategoryView->Style(); }

void TBrushSelectorFrame::SetCategoryViewStyle(TOVTPresetViewStyle value) {
  // Detailed is ignored and the present style stays; the category preview callback serves small
  // previews only.
  if (value == TOVTPresetViewStyle::Detailed)
    return;
  FCategoryView->SetStyle(value);
  FCategoryView->ScrollToSelectedItem();
}

TOVTPresetViewStyle TBrushSelectorFrame::GetVariantViewStyle() const { return FVariantView->Style(); }

void TBrushSelectorFrame::SetVariantViewStyle(TOVTPresetViewStyle value) {
  FVariantView->SetStyle(value);
  FVariantView->ScrollToSelectedItem();
}

void TBrushSelectorFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Worked through for a width of 320: the categories get 160 - 4 = 156, the variants start at 156
  // + 4 + 4 = 164 and get 320 - 164 = 156. At a width of 6 both differences turn negative, and the
  // clamps make the two lists 0 wide.
  const int categoryWidth = std::max(width() / 2 - CategoryViewRightMargin, 0);
  FCategoryView->setGeometry(0, 0, categoryWidth, height());
  const int left = categoryWidth + CategoryViewRightMargin + VariantViewLeftMargin;
  FVariantView->setGeometry(left, 0, std::max(width() - left, 0), height());
}
