#pragma once
// The items of the main window's nine menus, each named after its component so that the menu
// helper binds it to its menu command; separators are named too, since plug-in entries and
// run-time lists are placed after them. A submenu's item is named after it with "Item".

#include <QMenu>

#include <array>

// The top menus in menu-bar order: File, Edit, Document, Layer, Select, Filter, View, Window,
// Help.
void CreateMenuTree(const std::array<QMenu*, 9>& menus);
