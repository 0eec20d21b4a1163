// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/accessible.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "qt/canvas.h"
#include "qt/convert.h"

namespace zok::qt {
namespace {

// The accessible states, as bits.
constexpr unsigned checkable = 1u << 0, checked = 1u << 1, disabled = 1u << 2, focusable = 1u << 3,
                   focused = 1u << 4, invisible = 1u << 5, offscreen = 1u << 6;

// Role::None ends up as NoRole, but no such element gets an interface, since refresh and exposes
// both leave it out. The switch has no default, so a compiler that warns about unhandled
// enumerators points here when a role is added.
QAccessible::Role to_qt_role(Role role) {
  switch (role) {
    case Role::StaticText: return QAccessible::StaticText;
    case Role::StatusBar: return QAccessible::StatusBar;
    case Role::Button: return QAccessible::Button;
    case Role::CheckBox: return QAccessible::CheckBox;
    case Role::Cell: return QAccessible::Cell;
    case Role::EditableText: return QAccessible::EditableText;
    case Role::ProgressBar: return QAccessible::ProgressBar;
    case Role::Graphic: return QAccessible::Graphic;
    case Role::None: break;
  }
  return QAccessible::NoRole;
}

// The action that stands for an element's click: a check box toggles, a button or a cell is
// pressed. Other roles only show.
QString action_of(Role role) {
  // An empty text means that the role has no action; actionNames and doAction both count on that.
  switch (role) {
    case Role::CheckBox: return QAccessibleActionInterface::toggleAction();
    case Role::Button:
    case Role::Cell: return QAccessibleActionInterface::pressAction();
    default: return {};
  }
}

// The element's accessible states as bits, so that two of them compare and differ cheaply.
unsigned state_bits(const AccessibleTree& tree, const Element& e) {
  const Accessible& a = e.accessible;
  // An element wholly outside the canvas is reported as invisible and offscreen together, even
  // when its own visible flag is set.
  const bool away = tree.outside(e);
  auto bit = [](bool on, unsigned b) { return on ? b : 0u; };
  // An enabled, unchecked check box that can take the focus and shows on the canvas gives
  // checkable | focusable = 1 | 8 = 9, and 9 | 16 = 25 once it has the focus.
  return bit(a.role == Role::CheckBox, checkable) | bit(a.checked, checked) | bit(!e.enabled, disabled) |
         bit(a.focusable, focusable) | bit(tree.form().accessible_focus() == &e, focused) |
         bit(!e.visible || away, invisible) | bit(away, offscreen);
}

// Besides a plain set of states, announce passes the exclusive or of two sets here; a true flag
// then means that this state changed, not that it holds.
QAccessible::State to_state(unsigned bits) {
  QAccessible::State s;
  s.checkable = (bits & checkable) != 0;
  s.checked = (bits & checked) != 0;
  s.disabled = (bits & disabled) != 0;
  s.focusable = (bits & focusable) != 0;
  s.focused = (bits & focused) != 0;
  s.invisible = (bits & invisible) != 0;
  s.offscreen = (bits & offscreen) != 0;
  return s;
}

// One drawn element: its role, name, description, states and place, and its click as its action.
class ElementInterface : public QAccessibleInterface,
                         public QAccessibleActionInterface,
                         public QAccessibleTableCellInterface {
 public:
  // The interface keeps the generation it was made in. AccessibleTree::reset raises the tree's
  // number, which makes the interfaces made before it invalid at once, even for a client that
  // still holds one.
  ElementInterface(AccessibleTree& tree, Element& e) : tree_(tree), e_(e), generation_(tree.generation()) {}

  // The generation is compared first because exposes reads the element, which may no longer exist
  // after a reset.
  bool isValid() const override { return generation_ == tree_.generation() && tree_.exposes(&e_); }
  // A drawn element is no QObject, so Qt can't find its interface by object: it is registered
  // under an id, and events about it are built from the interface itself.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return tree_.canvas_interface()->window(); }
  // The parent must agree with the lists that refresh builds: a cell with a valid table number is
  // a child of its table, and a cell whose number is out of range is a direct child of the canvas.
  QAccessibleInterface* parent() const override {
    return tree_.in_table(e_) ? tree_.table_interface(e_.accessible.table) : tree_.canvas_interface();
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return to_display_text(e_.accessible.name);
      case QAccessible::Description: return to_display_text(e_.accessible.description);
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return tree_.screen_rect(e_); }
  QAccessible::Role role() const override { return to_qt_role(e_.accessible.role); }
  QAccessible::State state() const override { return to_state(state_bits(tree_, e_)); }
  // The result is a bare void*, so the cast to the exact base has to happen here: with several
  // bases, their parts lie at different addresses in the object. The table cell side is offered to
  // cells of a real table only.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TableCellInterface && tree_.in_table(e_))
      return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    QString action = action_of(e_.accessible.role);
    return action.isEmpty() ? QStringList() : QStringList{action};
  }
  // The click runs from the event loop, as a mouse click does, so that the client's call returns
  // before a question box the click may open. It is dropped when the canvas or the element went.
  void doAction(const QString& name) override {
    // The empty name needs its own test: for a role without action, action_of is empty too, and
    // the two would compare equal.
    if (name.isEmpty() || name != action_of(e_.accessible.role)) return;
    QMetaObject::invokeMethod(
        &tree_.canvas(), [&tree = tree_, &e = e_, generation = generation_] {
          // The generation is copied into the call and compared before the element is touched, as
          // a reset may have come between the request and its turn in the event loop.
          if (tree.generation() == generation) e.form.click(e);
        },
        Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return header(Qt::Horizontal, e_.accessible.column); }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return header(Qt::Vertical, e_.accessible.row); }
  int columnIndex() const override { return e_.accessible.column; }
  int rowIndex() const override { return e_.accessible.row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return tree_.table_interface(e_.accessible.table); }

 private:
  // A cell whose row or column has no header text gives an empty list, not a list holding a null
  // pointer.
  QList<QAccessibleInterface*> header(Qt::Orientation orientation, int i) const {
    QAccessibleInterface* h = tree_.header_interface(e_.accessible.table, orientation, i);
    return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>();
  }

  AccessibleTree& tree_;
  Element& e_;
  const unsigned generation_;
};

// The one place that ties an orientation to its texts: Horizontal means the column headers,
// Vertical the row headers. Bounds tests and reads both go through it, so an index is checked
// against the same list it is used on.
const std::vector<std::string>& headers(const AccessibleTable& table, Qt::Orientation orientation) {
  return orientation == Qt::Horizontal ? table.columns : table.rows;
}

// A row or column header of a table.
class HeaderInterface : public QAccessibleInterface {
 public:
  HeaderInterface(AccessibleTree& tree, int t, Qt::Orientation orientation, int i)
      : tree_(tree), t_(t), orientation_(orientation), i_(i), generation_(tree.generation()) {}

  // A header holds numbers, not pointers, and the form's tables can change without a reset, so
  // both numbers are checked against the current lists. The table number comes first, since
  // tables[t_] is read right after it.
  bool isValid() const override {
    const auto& tables = tree_.form().tables;
    return generation_ == tree_.generation() && t_ < static_cast<int>(tables.size()) &&
           i_ < static_cast<int>(headers(tables[t_], orientation_).size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return tree_.canvas_interface()->window(); }
  QAccessibleInterface* parent() const override { return tree_.table_interface(t_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    // isValid stands before the indexing below, which has no bounds test of its own.
    if (t != QAccessible::Name || !isValid()) return {};
    return to_display_text(headers(tree_.form().tables[t_], orientation_)[i_]);
  }
  void setText(QAccessible::Text, const QString&) override {}
  // The header has no place of its own on the screen: it spans its cells.
  QRect rect() const override {
    // Starts as a null rectangle, which adds nothing to a union; a header without cells therefore
    // returns a null rectangle.
    QRect r;
    for (Element* e : tree_.cells(t_))
      if ((orientation_ == Qt::Horizontal ? e->accessible.column : e->accessible.row) == i_) r |= tree_.screen_rect(*e);
    return r;
  }
  QAccessible::Role role() const override {
    return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
  }
  QAccessible::State state() const override { return {}; }

 private:
  AccessibleTree& tree_;
  const int t_;
  const Qt::Orientation orientation_;
  const int i_;
  const unsigned generation_;
};

// A table of the form: its children are its column headers, its row headers, then its cells in
// rows and columns.
class TableInterface : public QAccessibleInterface, public QAccessibleTableInterface {
 public:
  TableInterface(AccessibleTree& tree, int t) : tree_(tree), t_(t), generation_(tree.generation()) {}

  bool isValid() const override {
    return generation_ == tree_.generation() && t_ < static_cast<int>(tree_.form().tables.size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return tree_.canvas_interface()->window(); }
  QAccessibleInterface* parent() const override { return tree_.canvas_interface(); }
  // The index is reduced by the size of each group it passes. With 6 columns and 13 rows, index 20
  // becomes 14 after the columns and 1 after the rows, which is the second cell in row order.
  // childCount must add up the same three groups.
  QAccessibleInterface* child(int index) const override {
    if (!isValid() || index < 0) return nullptr;
    if (index < columnCount()) return tree_.header_interface(t_, Qt::Horizontal, index);
    index -= columnCount();
    if (index < rowCount()) return tree_.header_interface(t_, Qt::Vertical, index);
    index -= rowCount();
    const auto& cells = tree_.cells(t_);
    return index < static_cast<int>(cells.size()) ? tree_.element_interface(*cells[index]) : nullptr;
  }
  int childCount() const override {
    return isValid() ? columnCount() + rowCount() + static_cast<int>(tree_.cells(t_).size()) : 0;
  }
  // Comparing pointers works because the tree registers an interface once and returns that same
  // one until a reset. The search creates the interfaces it passes that did not exist yet.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0, n = childCount(); i < n; ++i)
      if (this->child(i) == child) return i;
    return -1;
  }
  // Headers are not looked up by point, since their rectangles cover the cells; a point on a cell
  // must give the cell.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (Element* e : tree_.cells(t_))
      if (tree_.screen_rect(*e).contains(x, y)) return tree_.element_interface(*e);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? to_display_text(table().name) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect r;
    for (Element* e : tree_.cells(t_)) r |= tree_.screen_rect(*e);
    return r;
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override { return {}; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // A place in the grid without an element gives null, as the cells come from the elements present
  // and not from the row and column counts.
  QAccessibleInterface* cellAt(int row, int column) const override {
    Element* e = tree_.cell_at(t_, row, column);
    return e ? tree_.element_interface(*e) : nullptr;
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return header(Qt::Horizontal, column); }
  QString rowDescription(int row) const override { return header(Qt::Vertical, row); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  // 0 when the table is gone: table() indexes the form's list without a test, so isValid has to be
  // asked first, here and in rowCount.
  int columnCount() const override { return isValid() ? static_cast<int>(table().columns.size()) : 0; }
  int rowCount() const override { return isValid() ? static_cast<int>(table().rows.size()) : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Nothing to update: the interface stores no count and no cell, and asks the tree anew on each
  // call.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const AccessibleTable& table() const { return tree_.form().tables[t_]; }
  // Accepts any number a client sends; one that is negative or past the last header gives an empty
  // text.
  QString header(Qt::Orientation orientation, int i) const {
    if (!isValid() || i < 0) return {};
    const auto& texts = headers(table(), orientation);
    return i < static_cast<int>(texts.size()) ? to_display_text(texts[i]) : QString();
  }

  AccessibleTree& tree_;
  const int t_;
  const unsigned generation_;
};

// The form's news: two notifications in a status bar of its own, which a screen reader speaks when
// they show, wherever the focus is, and without naming their role. Each news shows in the one that
// did not show the last, so that a screen reader that is behind does not drop a news for the next
// one of the same object.
class NewsInterface : public QAccessibleInterface {
 public:
  // The status bar (notice -1), or one of its notifications.
  NewsInterface(AccessibleTree& tree, int notice) : tree_(tree), notice_(notice) {}

  // The news objects depend on no element or table, so they carry no generation and stay
  // registered through a reset; the tree's destructor deletes them.
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return tree_.canvas_interface()->window(); }
  QAccessibleInterface* parent() const override {
    return notice_ >= 0 ? tree_.news_interface(-1) : tree_.canvas_interface();
  }
  QAccessibleInterface* child(int index) const override {
    return notice_ < 0 && (index == 0 || index == 1) ? tree_.news_interface(index) : nullptr;
  }
  int childCount() const override { return notice_ < 0 ? 2 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The null test keeps a null argument from matching; for a notification, childCount is 0 and
    // the loop does not run.
    for (int i = 0; i < childCount(); ++i)
      if (child && child == this->child(i)) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Read from the tree at the time of the call, so deliver_news must store the text before it
  // sends the event. The status bar itself has no name.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && notice_ >= 0 ? to_display_text(tree_.news(notice_)) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return notice_ >= 0 ? QAccessible::Notification : QAccessible::StatusBar; }
  QAccessible::State state() const override { return {}; }

 private:
  AccessibleTree& tree_;
  const int notice_;
};

// The canvas: the form's drawn nodes and its news, then the real widgets as Qt exposes them.
class CanvasInterface : public QAccessibleWidget {
 public:
  explicit CanvasInterface(Canvas* canvas) : QAccessibleWidget(canvas, QAccessible::Client) {}

  // Three groups follow one another: the drawn nodes, one place for the news bar, then the
  // widgets. With 5 nodes, index 5 is the news bar and index 6 is widget 6 - 5 - 1 = 0. childCount
  // and indexOfChild keep to the same order.
  QAccessibleInterface* child(int index) const override {
    const int drawn = static_cast<int>(tree().nodes().size());
    if (index < 0) return nullptr;
    if (index < drawn) return tree().node_interface(tree().nodes()[index]);
    if (index == drawn) return tree().news_interface(-1);
    return QAccessibleWidget::child(index - drawn - 1);
  }
  int childCount() const override { return static_cast<int>(tree().nodes().size()) + 1 + QAccessibleWidget::childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto& nodes = tree().nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i)
      if (tree().node_interface(nodes[i]) == child) return static_cast<int>(i);
    if (child == tree().news_interface(-1)) return static_cast<int>(nodes.size());
    // A child that Qt doesn't know either stays at -1; without this test, the shift would turn it
    // into the place of the news bar.
    int widget = QAccessibleWidget::indexOfChild(child);
    return widget < 0 ? -1 : widget + static_cast<int>(nodes.size()) + 1;
  }
  // Window elements lie above the drawn ones; among these the topmost shown one comes first.
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) return widget;
    for (const AccessibleTree::Node& node : tree().nodes()) {
      QAccessibleInterface* iface = tree().node_interface(node);
      // The state of a table is empty, so a table is never skipped as invisible here.
      if (iface->state().invisible || !iface->rect().contains(x, y)) continue;
      // Within a table the answer is the cell under the point; between the cells, where the joint
      // rectangle still contains the point, it is the table itself.
      QAccessibleInterface* cell = node.element ? nullptr : iface->childAt(x, y);
      return cell ? cell : iface;
    }
    return nullptr;
  }
  // The focus of a drawn element is kept by the form and unknown to Qt, so it is asked first; the
  // search among the widgets comes after.
  QAccessibleInterface* focusChild() const override {
    Element* focus = tree().form().accessible_focus();
    if (focus && tree().exposes(focus)) return tree().element_interface(*focus);
    return QAccessibleWidget::focusChild();
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return to_qstring(tree().form().caption);
    return QAccessibleWidget::text(t);
  }

 private:
  // The cast holds because the constructor accepts nothing but a Canvas.
  AccessibleTree& tree() const { return static_cast<Canvas*>(widget())->accessible_tree(); }
};

// Qt asks its factories about objects of all kinds; null means that this one does not handle the
// object, and Qt goes on to the others.
QAccessibleInterface* canvas_factory(const QString&, QObject* object) {
  auto* canvas = dynamic_cast<Canvas*>(object);
  return canvas ? new CanvasInterface(canvas) : nullptr;
}

// The interface must not be null, since the event's constructor reads it. The event can live on
// the stack because it is handled before updateAccessibility returns.
void send(QAccessibleInterface* iface, QAccessible::Event type) {
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void install_accessibility() {
  // The static makes the installation happen once, however often the function is called. The comma
  // expression supplies the value, as installFactory returns nothing.
  static const bool installed = (QAccessible::installFactory(canvas_factory), true);
  (void)installed;
}

AccessibleTree::AccessibleTree(Canvas& canvas) : canvas_(canvas) {}

AccessibleTree::~AccessibleTree() {
  // reset deletes the interfaces of elements and tables but leaves the news ones, which are
  // deleted next. All of them hold a reference to this tree and must not outlive it.
  reset();
  for (QAccessible::Id id : news_ids_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

Form& AccessibleTree::form() const { return canvas_.form(); }

void AccessibleTree::reset() {
  // Raised before anything is deleted, so that old interfaces and clicks still waiting in the
  // event loop are already out of date while the rest is taken down.
  ++generation_;
  auto drop = [](QAccessible::Id& id) {
    // The id is set to 0 before the deletion runs, so the tree no longer holds the id of an object
    // being deleted; 0 stands for an interface not made yet.
    if (id) QAccessible::deleteAccessibleInterface(std::exchange(id, 0));
  };
  for (QAccessible::Id& id : element_ids_) drop(id);
  for (TableIds& ids : table_ids_) {
    drop(ids.table);
    for (QAccessible::Id& id : ids.rows) drop(id);
    for (QAccessible::Id& id : ids.columns) drop(id);
  }
  element_ids_.clear();
  table_ids_.clear();
  nodes_.clear();
  cells_.clear();
  announced_.clear();
  tables_announced_.clear();
  focus_announced_ = nullptr;
  // Makes the next announce silent: it records the new state without telling it as a series of
  // changes. Until then nodes and cells build their lists anew when they are read.
  fresh_ = true;
}

bool AccessibleTree::in_table(const Element& e) const {
  return e.accessible.role == Role::Cell && e.accessible.table >= 0 &&
         e.accessible.table < static_cast<int>(form().tables.size());
}

// Reads the role before it looks the element up, so the pointer must be null or point to a living
// element.
bool AccessibleTree::exposes(const Element* e) const {
  return e && e->accessible.role != Role::None && !e->is_window() && position(e) >= 0;
}

// Compares addresses without reading the element. The result is also the element's index in
// element_ids_ and announced_.
int AccessibleTree::position(const Element* e) const {
  const auto& elements = form().elements();
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (elements[i].get() == e) return static_cast<int>(i);
  return -1;
}

QRect AccessibleTree::screen_rect(const Element& e) const {
  QRect r = pixel_rect(e);
  return QRect(canvas_.mapToGlobal(r.topLeft()), r.size());
}

// An element that shows in part counts as inside.
bool AccessibleTree::outside(const Element& e) const { return !canvas_.rect().intersects(pixel_rect(e)); }

// The drawn nodes in the form's stacking order; a table stands where its first cell does.
void AccessibleTree::refresh() {
  const auto& elements = form().elements();
  const int tables = static_cast<int>(form().tables.size());
  nodes_.clear();
  cells_.resize(tables);
  // The inner lists are emptied rather than replaced, so they keep their memory from one announce
  // to the next.
  for (auto& cells : cells_) cells.clear();
  for (const auto& owned : elements) {
    Element& e = *owned;
    if (e.accessible.role == Role::None || e.is_window()) continue;
    if (!in_table(e)) {
      nodes_.push_back({&e, -1});
      continue;
    }
    int t = e.accessible.table;
    // The first cell met puts its table among the nodes. A label, a cell of table 0, a button and
    // another cell of table 0 give three nodes: label, table 0, button.
    if (cells_[t].empty()) nodes_.push_back({nullptr, t});
    cells_[t].push_back(&e);
  }
  // Cells come in stacking order; clients walk through them by row, then by column.
  for (auto& cells : cells_)
    std::sort(cells.begin(), cells.end(), [](const Element* a, const Element* b) {
      return std::pair(a->accessible.row, a->accessible.column) < std::pair(b->accessible.row, b->accessible.column);
    });
  element_ids_.resize(elements.size());
}

const std::vector<AccessibleTree::Node>& AccessibleTree::nodes() {
  if (fresh_) refresh();
  return nodes_;
}

const std::vector<Element*>& AccessibleTree::cells(int t) {
  // A static list, because the function returns a reference; callers can loop over an unknown
  // table without a test.
  static const std::vector<Element*> none;
  if (fresh_) refresh();
  return t >= 0 && t < static_cast<int>(cells_.size()) ? cells_[t] : none;
}

Element* AccessibleTree::cell_at(int t, int row, int column) {
  for (Element* e : cells(t))
    if (e->accessible.row == row && e->accessible.column == column) return e;
  return nullptr;
}

// Qt makes this interface through canvas_factory at the first query and keeps it, so the tree
// stores no id for it.
QAccessibleInterface* AccessibleTree::canvas_interface() const { return QAccessible::queryAccessibleInterface(&canvas_); }

QAccessibleInterface* AccessibleTree::element_interface(Element& e) {
  int i = position(&e);
  if (i < 0) return nullptr;
  // The slots may be missing when a client asks before the first refresh has sized the list.
  if (element_ids_.size() <= static_cast<std::size_t>(i)) element_ids_.resize(i + 1);
  // Ids are kept by position, so the form's elements must keep their order until the next reset;
  // otherwise an id would answer for another element.
  QAccessible::Id& id = element_ids_[i];
  // Made at the first request. Registering hands the object over to Qt, and the tree keeps only
  // the id, with which reset has it deleted.
  if (!id) id = QAccessible::registerAccessibleInterface(new ElementInterface(*this, e));
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessibleTree::table_interface(int t) {
  if (t < 0 || t >= static_cast<int>(form().tables.size())) return nullptr;
  if (table_ids_.size() <= static_cast<std::size_t>(t)) table_ids_.resize(t + 1);
  QAccessible::Id& id = table_ids_[t].table;
  if (!id) id = QAccessible::registerAccessibleInterface(new TableInterface(*this, t));
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* AccessibleTree::header_interface(int t, Qt::Orientation orientation, int i) {
  // The table number is tested first because headers() indexes the tables with it. After this test
  // both numbers are in range, and the lists below can grow to hold them.
  if (t < 0 || t >= static_cast<int>(form().tables.size()) || i < 0 ||
      i >= static_cast<int>(headers(form().tables[t], orientation).size()))
    return nullptr;
  if (table_ids_.size() <= static_cast<std::size_t>(t)) table_ids_.resize(t + 1);
  auto& ids = orientation == Qt::Horizontal ? table_ids_[t].columns : table_ids_[t].rows;
  if (ids.size() <= static_cast<std::size_t>(i)) ids.resize(i + 1);
  if (!ids[i]) ids[i] = QAccessible::registerAccessibleInterface(new HeaderInterface(*this, t, orientation, i));
  return QAccessible::accessibleInterface(ids[i]);
}

QAccessibleInterface* AccessibleTree::node_interface(const Node& node) {
  return node.element ? element_interface(*node.element) : table_interface(node.table);
}

// Only what differs from the last announce is copied, so that a click costs a few comparisons per
// exposed element and allocates only for the texts that changed.
void AccessibleTree::announce() {
  refresh();
  const auto& elements = form().elements();
  // After a reset, or when the number of elements changed, the old records can't be matched with
  // the elements; this pass then only takes note of the current state.
  const bool silent = fresh_ || announced_.size() != elements.size();
  fresh_ = false;
  announced_.resize(elements.size());
  const Element* focus = form().accessible_focus();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    Element& e = *elements[i];
    Announced& was = announced_[i];
    const bool exposed = e.accessible.role != Role::None && !e.is_window();
    // An element that has just stopped being exposed goes on, so that its disappearance is told
    // once.
    if (!exposed && !was.exposed) continue;
    const unsigned states = exposed ? state_bits(*this, e) : 0;
    const bool renamed = was.name != e.accessible.name;
    // A description is told changed when its element has the focus, at the latest as it takes it
    // (a client that read it before holds the old one until then): a move changes the possible
    // score of every free cell, and so many events at once make a screen reader drop the news that
    // comes after them as a flood.
    const bool redescribed = was.description != e.accessible.description && (silent || &e == focus);
    // An element that appears is announced by itself; for one that disappears the canvas reports a
    // new order of its children, as the element has no place among them any more.
    if (!silent && exposed != was.exposed) {
      send(exposed ? element_interface(e) : canvas_interface(), exposed ? QAccessible::ObjectCreated : QAccessible::ObjectReorder);
    } else if (!silent && exposed) {
      if (renamed) send(element_interface(e), QAccessible::NameChanged);
      if (redescribed) send(element_interface(e), QAccessible::DescriptionChanged);
      if (states != was.states) {
        // The exclusive or leaves the states that differ: from focusable (8) to focusable and
        // focused (24) gives 16, so the event names focused alone.
        QAccessibleStateChangeEvent event(element_interface(e), to_state(states ^ was.states));
        QAccessible::updateAccessibility(&event);
      }
    }
    was.exposed = exposed;
    if (renamed) was.name = e.accessible.name;
    // A description that was not told keeps its old record, so the difference is still found when
    // the element takes the focus.
    if (redescribed) was.description = e.accessible.description;
    was.states = states;
  }
  const auto& tables = form().tables;
  if (tables_announced_ != tables) {
    for (std::size_t t = 0; !silent && t < tables.size() && t < tables_announced_.size(); ++t) {
      // A table without an id was never asked for, so no client holds anything of it that could be
      // out of date.
      if (tables[t] == tables_announced_[t] || t >= table_ids_.size() || !table_ids_[t].table) continue;
      QAccessibleTableModelChangeEvent event(table_interface(static_cast<int>(t)), QAccessibleTableModelChangeEvent::ModelReset);
      QAccessible::updateAccessibility(&event);
    }
    tables_announced_ = tables;
  }
  // Not held back by silent: reset clears focus_announced_, so the focus is told again after it.
  // The news goes last, after the changes that came with it.
  if (form().accessible_focus() != focus_announced_) announce_focus();
  deliver_news();
}

void AccessibleTree::announce_focus() {
  Element* focus = form().accessible_focus();
  // Recorded even when no event is sent, for a hidden canvas or an element that is not exposed;
  // announce does not come back to it until the focus moves.
  focus_announced_ = focus;
  if (exposes(focus) && canvas_.isVisible()) send(element_interface(*focus), QAccessible::Focus);
}

QAccessibleInterface* AccessibleTree::news_interface(int notice) {
  // The status bar is notice -1 and takes slot 0; notices 0 and 1 take slots 1 and 2.
  QAccessible::Id& id = news_ids_[static_cast<std::size_t>(notice + 1)];
  if (!id) id = QAccessible::registerAccessibleInterface(new NewsInterface(*this, notice));
  return QAccessible::accessibleInterface(id);
}

// Shown for each news once its window is the active one: a news told while it is not waits for it,
// the last one only.
void AccessibleTree::deliver_news() {
  const unsigned count = form().news_count();
  if (count != news_told_) {
    std::string news = form().news(news_told_);
    // The count moves on even when the text is empty. A text that is not empty replaces one still
    // waiting.
    news_told_ = count;
    if (!news.empty()) waiting_ = std::move(news);
  }
  if (waiting_.empty() || !canvas_.isActiveWindow()) return;
  // Swaps 0 and 1, so last_notice_ must hold one of these two values.
  last_notice_ = 1 - last_notice_;
  // The text is in place before the event goes out, since a client may read the name in answer to
  // it. The exchange empties waiting_, so the next call doesn't show the same news again.
  news_[static_cast<std::size_t>(last_notice_)] = std::exchange(waiting_, {});
  send(news_interface(last_notice_), QAccessible::ObjectShow);
}

}  // namespace zok::qt
