/*
 * Keeps one committed tree and lets a build object assemble a second one beside it, which replaces
 * the first only at Commit. Capture reads the committed tree out as palette dock values. A build
 * starts with nothing: panels must be taken and layouts added before parents, owners or windows
 * can name them, and a root must be set before Commit. A refused call returns early after leaving
 * its text in Violations, and the build goes on with the next call.
 */
#pragma once
// A dock area for tests of the palette layout: its tree as plain records, built and pictured
// as the real area does, without widgets. Calls a real area would refuse (a panel taken twice,
// an ID never added) are recorded in Violations instead of done.

#include "ui/docking/Velmira.Palettes.DockSite.h"

#include <QHash>

#include <algorithm>
#include <map>

class TStandInPaletteDockSite : public IPaletteDockSite {
public:
  // One record serves panels and layouts, told apart by Layout. Links are IDs, and both directions
  // must agree: a node's Parent names the layout whose Children lists it.
  struct TNode {
    bool Layout = false;
    TPaletteLayoutKind Kind = TPaletteLayoutKind::Split;
    float Width = 0;
    float Height = 0;
    QString Parent;
    QStringList Children;
    bool Horizontal = false;
    QString Owner, Floating, Last;
    bool Active = false;
  };
  // Holds no pointers, so assigning a tree copies it whole. The two order lists exist because
  // QHash iterates in no defined order.
  struct TTree {
    QStringList PanelOrder;
    QStringList LayoutOrder;
    QHash<QString, TNode> Nodes;
    QString Root;
    bool HasCentral = false;
    std::vector<TPaletteLayoutWindow> Windows;
    std::map<int32_t, QString> AutoHide;
  };

  static QString Central() { return QString::fromUtf16(PaletteLayoutValues::CentralPanelID); }

  // A fresh area: a horizontal root split holding the central panel, every palette closed.
  explicit TStandInPaletteDockSite(const QStringList& palettes) {
    FTree.Root = QStringLiteral("Root");
    FTree.LayoutOrder.append(FTree.Root);
    TNode root;
    root.Layout = true;
    root.Horizontal = true;
    root.Children.append(Central());
    FTree.Nodes.insert(FTree.Root, root);
    TNode central;
    // The parent link is written on both ends by hand here, as SetParent exists only on a build.
    // The central panel stays out of PanelOrder, so ControlPanelIDs never lists it.
    central.Parent = FTree.Root;
    FTree.Nodes.insert(Central(), central);
    FTree.HasCentral = true;
    TNode palette;
    palette.Width = palette.Height = 150;
    for (const QString& id : palettes) {
      FTree.PanelOrder.append(id);
      FTree.Nodes.insert(id, palette);
    }
  }

  QStringList ControlPanelIDs() override { return FTree.PanelOrder; }
  bool HasCentralPanel() override { return FTree.HasCentral; }

  TPaletteDockValues Capture() override {
    // Prunes the committed tree in place, so empty layouts put in through Tree() are gone from the
    // site after a capture, not just from the result.
    DropEmpty(FTree);
    TPaletteDockValues dock;
    dock.RootPanel = FTree.Root;
    // value() yields a default node for an unknown ID, so a tree without the central panel gives
    // an empty parent.
    dock.CentralParent = FTree.Nodes.value(Central()).Parent;
    for (const QString& id : FTree.PanelOrder) {
      const TNode& node = FTree.Nodes[id];
      dock.Panels.push_back({id, node.Width, node.Height, node.Parent, node.Owner, node.Floating, node.Last, node.Active});
    }
    for (const QString& id : FTree.LayoutOrder) {
      const TNode& node = FTree.Nodes[id];
      TPaletteLayoutLayout layout{id, node.Kind, node.Width, node.Height, node.Parent, node.Horizontal, -1, node.Children};
      // A layout registered in AutoHide under side 2 is captured with DockArea 2; the side is
      // stored only in that map, not in the node.
      for (const auto& [side, root] : FTree.AutoHide) {
        if (root == id)
          layout.DockArea = side;
      }
      dock.Layouts.push_back(layout);
    }
    dock.Windows = FTree.Windows;
    // Works on the captured values alone, so the committed tree keeps the IDs it was built with.
    PaletteLayoutValues::RenumberLayouts(dock);
    return dock;
  }

  // The build holds a reference to this site and must not outlive it.
  std::unique_ptr<IPaletteDockBuild> BeginBuild() override { return std::make_unique<TBuild>(*this); }

  const TTree& Tree() const { return FTree; }
  TTree& Tree() { return FTree; }
  QStringList Violations;
  int Commits = 0;
  // Shown floating windows, by root layout, as the last commit showed them.
  QStringList ShownWindows;

private:
  TTree FTree;

  // Empty layouts leave their parents (repeatedly, so that emptied parents go too); windows
  // whose root went go with it, and owner records forget it. The main root stays.
  static void DropEmpty(TTree& tree) {
    // One pass can miss a parent: if split S precedes its only child T, an empty layout, the first
    // pass sees S occupied and drops T, and the second drops S.
    for (bool dropped = true; dropped;) {
      dropped = false;
      // Iterates over a copy of the list, since the body removes entries from LayoutOrder.
      for (const QString& id : QStringList(tree.LayoutOrder)) {
        TNode& node = tree.Nodes[id];
        if (id == tree.Root || !node.Children.isEmpty())
          continue;
        if (!node.Parent.isEmpty())
          tree.Nodes[node.Parent].Children.removeAll(id);
        // The reference node is dead after this, so its Parent has to be used before.
        tree.Nodes.remove(id);
        tree.LayoutOrder.removeAll(id);
        std::erase_if(tree.Windows, [&](const TPaletteLayoutWindow& w) { return w.RootPanel == id; });
        std::erase_if(tree.AutoHide, [&](const auto& side) { return side.second == id; });
        for (TNode& other : tree.Nodes) {
          for (QString* owner : {&other.Owner, &other.Floating, &other.Last}) {
            if (*owner == id)
              owner->clear();
          }
        }
        dropped = true;
      }
    }
  }

  class TBuild : public IPaletteDockBuild {
  public:
    explicit TBuild(TStandInPaletteDockSite& site) : FSite(site) {}

    void TakePanel(const QString& id) override {
      if (!FSite.FTree.PanelOrder.contains(id) || FNew.PanelOrder.contains(id))
        return Violation(QStringLiteral("TakePanel ") + id);
      // Only the size survives from the committed tree: a docked 150 x 150 palette enters the
      // build at 150 x 150 with no parent or owners, and inactive. A panel that is never taken is
      // missing after Commit.
      TNode node = FSite.FTree.Nodes.value(id);
      node.Parent.clear();
      node.Owner.clear();
      node.Floating.clear();
      node.Last.clear();
      node.Active = false;
      FNew.PanelOrder.append(id);
      FNew.Nodes.insert(id, node);
    }
    void TakeCentralPanel() override {
      FNew.HasCentral = true;
      FNew.Nodes.insert(Central(), TNode{});
    }
    void AddLayout(const QString& id, TPaletteLayoutKind kind) override {
      // Panels and layouts share one ID space, so a layout cannot reuse the ID of a taken panel
      // either.
      if (FNew.Nodes.contains(id))
        return Violation(QStringLiteral("AddLayout ") + id);
      FNew.LayoutOrder.append(id);
      TNode layout;
      layout.Layout = true;
      layout.Kind = kind;
      FNew.Nodes.insert(id, layout);
    }
    void AddFloatingWindow(const TPaletteLayoutWindow& window) override {
      if (!IsLayout(window.RootPanel))
        return Violation(QStringLiteral("AddFloatingWindow ") + window.RootPanel);
      FNew.Windows.push_back(window);
    }
    void AddAutoHideWindow(int32_t side, const QString& layoutId) override {
      // Sides run from 0 to 3 and hold one layout each; a second layout for side 1 is refused and
      // the first stays.
      if (!IsLayout(layoutId) || side < 0 || side > 3 || FNew.AutoHide.count(side))
        return Violation(QStringLiteral("AddAutoHideWindow ") + layoutId);
      FNew.AutoHide[side] = layoutId;
    }
    void SetDockSize(const QString& id, std::optional<float> width, std::optional<float> height) override {
      if (!FNew.Nodes.contains(id))
        return Violation(QStringLiteral("SetDockSize ") + id);
      TNode& node = FNew.Nodes[id];
      // An absent value keeps the current one: width 200 without a height turns 150 x 150 into 200
      // x 150.
      node.Width = width.value_or(node.Width);
      node.Height = height.value_or(node.Height);
    }
    void SetParent(const QString& id, const QString& parentId) override {
      if (!FNew.Nodes.contains(id) || (!parentId.isEmpty() && !IsLayout(parentId)) || id == parentId)
        return Violation(QStringLiteral("SetParent %1 %2").arg(id, parentId));
      TNode& node = FNew.Nodes[id];
      // Leaving the old parent first keeps a node in one Children list only. Setting the same
      // parent again moves the node to the end: A, B, C becomes B, C, A for A.
      if (!node.Parent.isEmpty())
        FNew.Nodes[node.Parent].Children.removeAll(id);
      node.Parent = parentId;
      if (!parentId.isEmpty())
        FNew.Nodes[parentId].Children.append(id);
    }
    void SetHorizontal(const QString& layoutId, bool horizontal) override {
      if (!IsLayout(layoutId))
        return Violation(QStringLiteral("SetHorizontal ") + layoutId);
      FNew.Nodes[layoutId].Horizontal = horizontal;
    }
    void SetOwners(const QString& id, const QString& owner, const QString& floating, const QString& last) override {
      // All three owners are checked before any is written, so a refusal changes none. An empty
      // owner is accepted and clears the field.
      for (const QString& o : {owner, floating, last}) {
        if (!o.isEmpty() && !FNew.Nodes.contains(o))
          return Violation(QStringLiteral("SetOwners ") + id);
      }
      TNode& node = FNew.Nodes[id];
      node.Owner = owner;
      node.Floating = floating;
      node.Last = last;
    }
    void SetRootPanel(const QString& layoutId) override {
      if (!IsLayout(layoutId) || FNew.Nodes[layoutId].Kind != TPaletteLayoutKind::Split)
        return Violation(QStringLiteral("SetRootPanel ") + layoutId);
      FNew.Root = layoutId;
    }
    void Activate(const QString& id) override {
      if (!FNew.PanelOrder.contains(id))
        return Violation(QStringLiteral("Activate ") + id);
      const QString parent = FNew.Nodes[id].Parent;
      // Only tabbed siblings exclude each other; panels under a split can be active together. The
      // parent is read at this moment, so a panel activated before SetParent leaves its later
      // siblings active.
      if (!parent.isEmpty() && FNew.Nodes[parent].Kind == TPaletteLayoutKind::Tabbed) {
        for (const QString& sibling : FNew.Nodes[parent].Children)
          FNew.Nodes[sibling].Active = false;
      }
      FNew.Nodes[id].Active = true;
    }
    void Commit() override {
      if (FNew.Root.isEmpty())
        return Violation(QStringLiteral("Commit without root"));
      // Has to run before the windows are listed: a visible window whose root layout is empty is
      // dropped here and never reaches ShownWindows.
      DropEmpty(FNew);
      FSite.ShownWindows.clear();
      for (const TPaletteLayoutWindow& window : FNew.Windows) {
        if (window.Visible)
          FSite.ShownWindows.append(window.RootPanel);
      }
      FSite.FTree = FNew;
      ++FSite.Commits;
    }

  private:
    TStandInPaletteDockSite& FSite;
    TTree FNew;

    bool IsLayout(const QString& id) const { return FNew.Nodes.contains(id) && FNew.Nodes[id].Layout; }
    void Violation(const QString& what) { FSite.Violations.append(what); }
  };
};
