// SPDX-License-Identifier: GPL-3.0-or-later
// What the backend tells assistive technology about a small game form of its own: the accessible
// tree of its canvas (drawn elements, a table of cells with headers, real widgets), the actions
// that stand for clicks, and the events that follow each change of the model; then the main
// window read through the same tree.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "qt/backend.h"
#include "qt/qt_platform.h"
#include "tests/unit/fixture.h"

using namespace Qt::Literals::StringLiterals;

namespace zok::testing {
namespace {

// Two dice, a roll button, a status line, a two-by-two sheet whose cells fill (first column) or
// strike (second column), take back the last move when clicked again, and a frame moved by keys;
// a timer plays a move for the computer. Its view code sets captions and meanings in one place.
class Partie : public Form {
 public:
  explicit Partie(App& application) : Form(application, "Partie") {}
  Element* lancer = nullptr;
  Element* msg = nullptr;
  Element* ordinateur = nullptr;
  Element* de[2] = {};
  Element* cas[4] = {};
  int faces[2] = {0, 0};
  bool garde[2] = {false, false};
  std::string score[4];
  int dernier = -1, cadre = -1, lancers = 0;

 protected:
  void design() override {
    width = 6000;
    height = 4500;
    tables = {{"Feuille", {"1", "Full"}, {"colonne descendante", "colonne libre"}}};
    lancer = &label("Lancer", 300, 300, 1500, 450);
    lancer->on_click = [this](int) { lance(); };
    msg = &label("msg", 300, 900, 3000, 300);
    for (int i = 0; i < 2; ++i) {
      de[i] = &label("de", i, 300 + 900 * i, 1500, 855, 855);
      de[i]->on_click = [this](int k) {
        if (lancers > 0) garde[k] = !garde[k];
      };
    }
    for (int c = 0; c < 4; ++c) {
      cas[c] = &label("cas", c, 3300 + 495 * (c % 2), 1500 + 375 * (c / 2), 495, 375);
      cas[c]->on_click = [this](int k) { joue(k); };
    }
    Element& nom = add(Kind::TextBox, "nom");
    nom.left = 300;
    nom.top = 4800;  // below the client area until a name is asked
    nom.width = 1800;
    nom.height = 315;
    nom.accessible = {Role::EditableText, "Nom du joueur 1", ""};
    Element& vitesse = add(Kind::ScrollBar, "vitesse");
    vitesse.left = 300;
    vitesse.top = 3000;
    vitesse.width = 1500;
    vitesse.height = 255;
    vitesse.maximum = 10;
    ordinateur = &add(Kind::Timer, "ordinateur");
    ordinateur->interval = 0;  // it plays when the test says so
    ordinateur->on_tick = [this](int) {
      for (int c = 0; c < 4; ++c)
        if (score[c].empty()) {
          joue(c);
          msg->caption = "L'ordinateur joue " + tables[0].rows[c / 2];
          return;
        }
    };
    vue();
  }
  void after_event() override { vue(); }
  bool on_key(std::string_view key) override {
    if (key == "Down" || key == "Right") cadre = (cadre + (key == "Down" ? 2 : 1)) % 4;
    if (key == "Enter" && cadre >= 0) click(*cas[cadre]);
    return true;
  }

 private:
  void lance() {
    ++lancers;
    for (int i = 0; i < 2; ++i)
      if (!garde[i]) faces[i] = faces[i] % 6 + 1;
    msg->caption = "Lancer " + std::to_string(lancers);
  }
  void joue(int c) {
    if (c == dernier) {
      score[c].clear();
      dernier = -1;
    } else if (score[c].empty() && lancers > 0) {
      score[c] = c % 2 == 0 ? std::to_string(faces[0] + faces[1]) : "barrée";
      dernier = c;
    }
  }
  void vue() {
    lancer->accessible = {Role::Button, "Lancer les dés, lancer " + std::to_string(lancers + 1) + " sur 3", ""};
    msg->accessible = {Role::StatusBar, msg->caption, ""};
    for (int i = 0; i < 2; ++i) {
      std::string nom = "Dé " + std::to_string(i + 1);
      if (faces[i]) nom += " : " + std::to_string(faces[i]);
      de[i]->accessible = {Role::CheckBox, nom, "", garde[i], true};
    }
    for (int c = 0; c < 4; ++c) {
      Accessible& a = cas[c]->accessible;
      // A free cell tells the score the dice would give it, as "Résultats éventuels" does.
      const bool possible = score[c].empty() && lancers > 0;
      a = {Role::Cell, tables[0].rows[c / 2] + ", " + tables[0].columns[c % 2] + " : " +
                           (score[c].empty() ? "libre" : score[c]),
           possible ? std::to_string(faces[0] + faces[1]) : "", false, true, 0, c / 2, c % 2};
    }
    set_accessible_focus(cadre >= 0 ? cas[cadre] : nullptr);
  }
};

struct Heard {
  QAccessible::Event type;
  QString name;
  bool operator==(const Heard&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Heard& h) {
  return os << "{" << h.type << ", " << h.name.toStdString() << "}";
}
std::vector<Heard> heard;

// Every event of the drawn elements, with the name its element has when it is sent; state changes
// of the focus come with the focus event they go with, so they are left out.
void hear(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!iface || iface->object()) return;
  if (event->type() == QAccessible::StateChanged) {
    auto changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    if (changed.focused) return;
  }
  heard.push_back({event->type(), iface->text(QAccessible::Name)});
}

// Events reach the update handler only while the platform's accessibility is on, as it is when a
// client listens; the handler hears them for the lifetime of this object.
class Listening {
 public:
  Listening() {
    QAccessible::installUpdateHandler(hear);
    accessibility()->setActive(true);
    heard.clear();
  }
  ~Listening() {
    accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
  }

 private:
  static QPlatformAccessibility* accessibility() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
};

// The first node under `in` whose name starts with `name`, depth first.
QAccessibleInterface* find_in(QAccessibleInterface* in, const QString& name) {
  for (int i = 0; i < in->childCount(); ++i) {
    QAccessibleInterface* child = in->child(i);
    if (child->text(QAccessible::Name).startsWith(name)) return child;
    if (QAccessibleInterface* deeper = find_in(child, name)) return deeper;
  }
  return nullptr;
}

class AccessibleTest : public ::testing::Test {
 protected:
  AccessibleTest() {
    app.focus(form);
    heard.clear();
  }

  QWidget* canvas() { return backend.client_area(form); }
  QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(canvas()); }
  QAccessibleInterface* find(const QString& name) { return find_in(root(), name); }
  // The element's action, as a client asks for it, and the event loop that delivers it.
  void act(const QString& name) {
    QAccessibleInterface* iface = find(name);
    ASSERT_TRUE(iface) << name.toStdString();
    QAccessibleActionInterface* action = iface->actionInterface();
    ASSERT_TRUE(action && !action->actionNames().isEmpty()) << name.toStdString();
    action->doAction(action->actionNames().first());
    QCoreApplication::processEvents();
  }

  Listening listening;
  qt::QtPlatform platform;
  App app{platform};
  Partie form{app};
  qt::Backend backend{app, &platform};
};

TEST_F(AccessibleTest, CanvasExposesTheDrawnElementsTheTableAndTheWidgets) {
  QAccessibleInterface* r = root();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->childCount(), 8);
  QStringList names;
  for (int i = 0; i < r->childCount(); ++i) {
    EXPECT_EQ(r->indexOfChild(r->child(i)), i);
    EXPECT_EQ(r->child(i)->parent(), r);
    if (i < 5) names << r->child(i)->text(QAccessible::Name);
  }
  // The drawn nodes in stacking order, the news, then the real widgets.
  EXPECT_EQ(names.join(u'|').toStdString(), u"Lancer les dés, lancer 1 sur 3||Dé 1|Dé 2|Feuille"_s.toStdString());
  EXPECT_EQ(r->child(5)->role(), QAccessible::StatusBar);
  EXPECT_EQ(r->child(0)->role(), QAccessible::Button);
  EXPECT_EQ(r->child(1)->role(), QAccessible::StatusBar);
  EXPECT_EQ(r->child(2)->role(), QAccessible::CheckBox);
  EXPECT_TRUE(r->child(2)->state().checkable);
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(canvas()->findChild<QLineEdit*>());
  EXPECT_EQ(box->parent(), r);
  EXPECT_EQ(box->text(QAccessible::Name), u"Nom du joueur 1"_s);

  // The die's rectangle is its twips rectangle in pixels, on the screen.
  QRect die = r->child(3)->rect();
  EXPECT_EQ(die, QRect(canvas()->mapToGlobal(QPoint(1200 / 15, 1500 / 15)), QSize(57, 57)));
  EXPECT_EQ(r->childAt(die.center().x(), die.center().y()), r->child(3));

  // The text box below the client area is not shown, to the eye nor to assistive technology.
  EXPECT_TRUE(box->state().invisible);
  app.dispatch([&] { form.at("nom").top = 3300; });
  EXPECT_FALSE(box->state().invisible);
  app.dispatch([&] { form.at("nom").visible = false; });
  EXPECT_TRUE(box->state().invisible);
}

TEST_F(AccessibleTest, SheetIsATableWithHeadersAndPlacedCells) {
  QAccessibleInterface* table = find(u"Feuille"_s);
  ASSERT_TRUE(table && table->tableInterface());
  QAccessibleTableInterface* t = table->tableInterface();
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(t->rowCount(), 2);
  EXPECT_EQ(t->columnCount(), 2);
  EXPECT_EQ(t->rowDescription(1), u"Full"_s);
  EXPECT_EQ(t->columnDescription(1), u"colonne libre"_s);
  // Its children: the column headers, the row headers, then the cells row by row.
  ASSERT_EQ(table->childCount(), 8);
  EXPECT_EQ(table->child(0)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(table->child(2)->role(), QAccessible::RowHeader);
  EXPECT_EQ(table->child(3)->text(QAccessible::Name), u"Full"_s);
  QAccessibleInterface* cell = t->cellAt(1, 0);
  ASSERT_TRUE(cell && cell->tableCellInterface());
  EXPECT_EQ(cell->text(QAccessible::Name), u"Full, colonne descendante : libre"_s);
  EXPECT_EQ(table->indexOfChild(cell), 6);
  EXPECT_EQ(cell->parent(), table);
  QAccessibleTableCellInterface* c = cell->tableCellInterface();
  EXPECT_EQ(c->rowIndex(), 1);
  EXPECT_EQ(c->columnIndex(), 0);
  EXPECT_EQ(c->table(), table);
  ASSERT_EQ(c->rowHeaderCells().size(), 1);
  EXPECT_EQ(c->rowHeaderCells()[0]->text(QAccessible::Name), u"Full"_s);
  EXPECT_EQ(c->columnHeaderCells()[0]->text(QAccessible::Name), u"colonne descendante"_s);
  EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
}

TEST_F(AccessibleTest, ActionsAreTheClicksAndEachChangeIsAnnounced) {
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<Heard> expected;
  };
  const Case cases[] = {
      {"roll",
       [this] { act(u"Lancer"_s); },
       {{QAccessible::NameChanged, u"Lancer les dés, lancer 2 sur 3"_s},
        {QAccessible::NameChanged, u"Lancer 1"_s},
        {QAccessible::NameChanged, u"Dé 1 : 1"_s},
        {QAccessible::NameChanged, u"Dé 2 : 1"_s}}},
      {"keep",
       [this] { act(u"Dé 2"_s); },
       {{QAccessible::StateChanged, u"Dé 2 : 1"_s}}},
      {"roll again, the kept die stays",
       [this] { act(u"Lancer"_s); },
       {{QAccessible::NameChanged, u"Lancer les dés, lancer 3 sur 3"_s},
        {QAccessible::NameChanged, u"Lancer 2"_s},
        {QAccessible::NameChanged, u"Dé 1 : 2"_s}}},
      // The possible scores that the rolls changed are told of the cell that takes the focus, as
      // it takes it, and of the focused cell only: a roll does not flood the reader.
      {"frame move",
       [this] { QTest::keyClick(backend.window(form), Qt::Key_Right); },
       {{QAccessible::DescriptionChanged, u"1, colonne descendante : libre"_s},
        {QAccessible::Focus, u"1, colonne descendante : libre"_s}}},
      {"fill through the framed cell",
       [this] { QTest::keyClick(backend.window(form), Qt::Key_Return); },
       {{QAccessible::NameChanged, u"1, colonne descendante : 3"_s},
        {QAccessible::DescriptionChanged, u"1, colonne descendante : 3"_s}}},
      {"take back",
       [this] { act(u"1, colonne descendante"_s); },
       {{QAccessible::NameChanged, u"1, colonne descendante : libre"_s},
        {QAccessible::DescriptionChanged, u"1, colonne descendante : libre"_s}}},
      {"strike",
       [this] { act(u"1, colonne libre"_s); },
       {{QAccessible::NameChanged, u"1, colonne libre : barrée"_s}}},
      {"computer move",
       [this] { form.tick(*form.ordinateur); },
       {{QAccessible::NameChanged, u"L'ordinateur joue 1"_s},
        {QAccessible::NameChanged, u"1, colonne descendante : 3"_s},
        {QAccessible::DescriptionChanged, u"1, colonne descendante : 3"_s}}},
  };
  for (const Case& c : cases) {
    heard.clear();
    c.act();
    EXPECT_EQ(heard, c.expected) << c.what;
  }
  QAccessibleInterface* kept = find(u"Dé 2"_s);
  EXPECT_TRUE(kept->state().checked);
  EXPECT_FALSE(find(u"Dé 1"_s)->state().checked);
  QAccessibleInterface* framed = root()->focusChild();
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->text(QAccessible::Name), u"1, colonne descendante : 3"_s);
  EXPECT_TRUE(framed->state().focused);
}

// The news of an event shows as a notification in a status bar, which a screen reader speaks
// wherever the focus is: once per event however often the screen syncs, again when repeated.
TEST_F(AccessibleTest, NewsShowsOnceAsANotificationInAStatusBar) {
  QWidget* window = backend.window(form);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QAccessibleInterface* bar = root()->child(5);
  ASSERT_TRUE(bar && bar->childCount() == 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(bar->child(k)->role(), QAccessible::Notification);
    EXPECT_EQ(bar->child(k)->parent(), bar);
    EXPECT_EQ(bar->indexOfChild(bar->child(k)), k);
  }
  // Each news in the other notification than the last one, so that one is never dropped for the next.
  QAccessibleInterface* shown[2] = {};
  for (int again = 0; again < 3; ++again) {
    heard.clear();
    app.dispatch([&] { form.tell("Dé 1 : 6 gardé."); });
    backend.sync();
    EXPECT_EQ(heard, (std::vector<Heard>{{QAccessible::ObjectShow, u"Dé 1 : 6 gardé."_s}}));
    shown[again % 2] = bar->child(again % 2);
  }
  EXPECT_NE(shown[0], shown[1]);
  heard.clear();
  app.dispatch([] {});
  EXPECT_EQ(heard, std::vector<Heard>{});
}

TEST_F(AccessibleTest, ActionOfADisabledOrHiddenElementDoesNothing) {
  app.dispatch([&] { form.lancer->enabled = false; });
  heard.clear();
  QAccessibleInterface* roll = find(u"Lancer"_s);
  EXPECT_TRUE(roll->state().disabled);
  act(u"Lancer"_s);
  EXPECT_EQ(form.lancers, 0);
  EXPECT_TRUE(heard.empty());
  app.dispatch([&] { form.de[0]->visible = false; });
  EXPECT_TRUE(find(u"Dé 1"_s)->state().invisible);
  EXPECT_EQ(heard, std::vector<Heard>({{QAccessible::StateChanged, u"Dé 1"_s}}));
}

TEST_F(AccessibleTest, ReloadedFormGetsNewInterfacesAndTheOldOnesAreVoid) {
  QAccessibleInterface* die = find(u"Dé 1"_s);
  QAccessible::Id old = QAccessible::uniqueId(die);
  app.dispatch([&] {
    app.unload(form);
    app.show(form);
  });
  QAccessibleInterface* again = find(u"Dé 1"_s);
  ASSERT_TRUE(again);
  EXPECT_NE(QAccessible::uniqueId(again), old);
  EXPECT_EQ(QAccessible::accessibleInterface(old), nullptr);
  act(u"Lancer"_s);
  EXPECT_EQ(form.lancers, 1);
}

TEST_F(AccessibleTest, WidgetsCarryTheirElementsMeaningAndTheScrollBarItsValue) {
  app.dispatch([&] { form.at("vitesse").accessible = {Role::ProgressBar, "Rapidité", "3 sur 10"}; });
  QScrollBar* bar = canvas()->findChild<QScrollBar*>();
  EXPECT_EQ(bar->accessibleName(), u"Rapidité"_s);
  EXPECT_EQ(bar->accessibleDescription(), u"3 sur 10"_s);
  int values = 0;
  static int* counter = nullptr;
  counter = &values;
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged) ++*counter;
  });
  app.dispatch([&] { form.at("vitesse").value = 7; });
  EXPECT_EQ(values, 1);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(bar)->valueInterface()->currentValue().toInt(), 7);
}

class MainWindowAccessibleTest : public ProgramTest {};

// The main window's sheet, dice and keyboard frame as a client reads them.
TEST_F(MainWindowAccessibleTest, SheetDiceAndFrameReadAsTheGame) {
  Listening listening;
  Program& p = program();
  qt::Backend backend(p.app);
  Feuille1& f = main_window();
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(backend.client_area(f));
  // Each column of the sheet is a table of its own, its cells one under the other.
  const QString colonnes[] = {u"colonne descendante"_s, u"colonne montante"_s, u"colonne libre"_s};
  for (const QString& colonne : colonnes) {
    QAccessibleInterface* table = find_in(root, colonne);
    ASSERT_TRUE(table && table->tableInterface()) << "the main window exposes no table for " << colonne.toStdString();
    QAccessibleTableInterface* sheet = table->tableInterface();
    ASSERT_GE(sheet->rowCount(), 15);
    ASSERT_EQ(sheet->columnCount(), 1);
    EXPECT_EQ(sheet->rowDescription(12), u"Zok"_s);
    EXPECT_EQ(sheet->columnDescription(0), colonne);
    for (int r = 0; r < 13; ++r) {
      QAccessibleInterface* cell = sheet->cellAt(r, 0);
      ASSERT_TRUE(cell) << r << ", " << colonne.toStdString();
      EXPECT_TRUE(cell->text(QAccessible::Name).startsWith(sheet->rowDescription(r) + u", "_s + colonne))
          << cell->text(QAccessible::Name).toStdString();
    }
  }
  std::vector<QAccessibleInterface*> dice;
  for (int i = 1; i <= 5; ++i) {
    dice.push_back(find_in(root, u"Dé "_s + QString::number(i)));
    ASSERT_TRUE(dice.back()) << i;
    EXPECT_EQ(dice.back()->role(), QAccessible::CheckBox);
  }

  // A roll by key renames every die with its face; an arrow shows the frame, a focused cell.
  heard.clear();
  QTest::keyClick(backend.window(f), Qt::Key_Space);
  int renamed = 0;
  for (const Heard& h : heard) renamed += h.type == QAccessible::NameChanged && h.name.startsWith(u"Dé "_s);
  EXPECT_EQ(renamed, 5);
  static const QRegularExpression shown(u"^Dé [1-5] : [1-6]$"_s);
  for (QAccessibleInterface* die : dice)
    EXPECT_TRUE(shown.match(die->text(QAccessible::Name)).hasMatch()) << die->text(QAccessible::Name).toStdString();
  heard.clear();
  QTest::keyClick(backend.window(f), Qt::Key_Down);
  QAccessibleInterface* framed = root->focusChild();
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->role(), QAccessible::Cell);
  EXPECT_TRUE(framed->state().focused);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), (Heard{QAccessible::Focus, framed->text(QAccessible::Name)}));
}

}  // namespace
}  // namespace zok::testing
