#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What a form's canvas tells assistive technology (a screen reader, a magnifier) through Qt's
// accessibility API. The canvas's accessible children are the form's drawn elements that have an
// accessible role, and one table per entry of the form's tables holding its cells and headers; the
// real widgets of buttons, text boxes and scroll bars follow as Qt's own. An element's action is
// its click, delivered as the mouse delivers it. After every change of the model the tree compares
// what each exposed element says with what it last announced and sends Qt's events for the
// differences.
//
// The form's news (what the last event did) shows as a notification of the canvas's own, in a
// status bar that is its last drawn child; a screen reader speaks a notification that shows
// wherever the focus is.

#include <QAccessible>
#include <array>
#include <string>
#include <vector>

#include "forms/model.h"

class QAccessibleInterface;

namespace zok::qt {

class Canvas;

// Installs, once, the factory that gives each canvas its accessible interface.
void install_accessibility();

class AccessibleTree {
 public:
  explicit AccessibleTree(Canvas& canvas);
  ~AccessibleTree();
  AccessibleTree(const AccessibleTree&) = delete;
  AccessibleTree& operator=(const AccessibleTree&) = delete;

  Canvas& canvas() const { return canvas_; }
  Form& form() const;
  // Grows by one each time the form's elements are replaced; interfaces and actions of an earlier
  // generation are void.
  unsigned generation() const { return generation_; }

  // The form's elements are going away: every interface made for them is deleted, and the next
  // announce() takes the new elements as they are, without events.
  void reset();
  // Sends the events for every change since the last call: names, descriptions, states, elements
  // appearing or going away, table headers, and the accessible focus.
  void announce();
  // The accessible focus again, as the window gained the keyboard or was shown.
  void announce_focus();

  // The news that notification k (0 or 1) shows; the interface of the news's status bar (k = -1)
  // or of a notification in it.
  const std::string& news(int k) const { return news_[static_cast<std::size_t>(k)]; }
  QAccessibleInterface* news_interface(int k);

  // The canvas's own children, drawn ones: an element or a table each.
  struct Node {
    Element* element;  // null for a table
    int table;
  };
  const std::vector<Node>& nodes();
  // The cells of table t in rows then columns, and the one at (row, column), or null.
  const std::vector<Element*>& cells(int t);
  Element* cell_at(int t, int row, int column);

  // The interfaces, made on first use and kept until reset.
  QAccessibleInterface* canvas_interface() const;
  QAccessibleInterface* element_interface(Element& e);
  QAccessibleInterface* table_interface(int t);
  QAccessibleInterface* header_interface(int t, Qt::Orientation orientation, int i);
  QAccessibleInterface* node_interface(const Node& node);

  // Whether the element still belongs to the form and is exposed as a drawn node or cell.
  bool exposes(const Element* e) const;
  // Whether it is a cell of one of the form's tables.
  bool in_table(const Element& e) const;
  // Its rectangle in pixels on the screen, and whether it lies wholly outside the client area.
  QRect screen_rect(const Element& e) const;
  bool outside(const Element& e) const;

 private:
  struct Announced {
    bool exposed = false;
    std::string name, description;
    unsigned states = 0;
  };
  struct TableIds {
    QAccessible::Id table = 0;
    std::vector<QAccessible::Id> rows, columns;
  };

  void refresh();
  int position(const Element* e) const;
  void deliver_news();  // the form's sentences not yet spoken

  Canvas& canvas_;
  unsigned generation_ = 0;
  bool fresh_ = true;                // nothing announced since the last reset
  std::vector<Node> nodes_;
  std::vector<std::vector<Element*>> cells_;  // per table
  std::vector<QAccessible::Id> element_ids_;  // per element position, 0 until made
  std::vector<TableIds> table_ids_;
  std::vector<Announced> announced_;          // per element position
  std::vector<AccessibleTable> tables_announced_;
  const Element* focus_announced_ = nullptr;
  std::array<QAccessible::Id, 3> news_ids_{};  // the status bar, then its notifications
  std::array<std::string, 2> news_;
  int last_notice_ = 1;     // the notification that showed the last news
  unsigned news_told_ = 0;  // the form's sentences taken so far
  std::string waiting_;     // the last news taken, until its window is active
};

}  // namespace zok::qt
