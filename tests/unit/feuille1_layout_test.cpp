// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as it is built, before its start-up runs: element states, stacking and menus.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/fixture.h"

namespace zok {
namespace {

// The main window's design alone, without the start-up that its load runs.
class DesignedFeuille1 : public Feuille1 {
 public:
  using Feuille1::design;
  using Feuille1::Feuille1;
};

// Tests run on f(), a window of their own that SetUp builds and designs, and not on the one
// main_window() returns. Being a member of the derived fixture, window_ is destroyed before the
// members of ProgramTest.
class Feuille1LayoutTest : public testing::ProgramTest {
 protected:
  // The base set-up comes first because the lines after it already use program(). The new window
  // is handed the program's own ini, session and secondary forms, so it shares them with the
  // program instead of having its own.
  void SetUp() override {
    ProgramTest::SetUp();
    Program& p = program();
    window_ = std::make_unique<DesignedFeuille1>(
        p.app, Feuille1::Liens{p.ini, p.session, p.pas_ordinateur,
                               {p.feuille2(), p.feuille3(), p.feuille4(), p.feuille5(), p.feuille6(), p.feuille7(), p.feuille8(),
                                p.feuille9()}});
    // The element references that the tests dereference, such as vue_feuille.cas and
    // vue_des.forme4, are looked at after this call. Anything the window gets from its load
    // instead is absent here, and a test that needs it has to use main_window().
    window_->design();
  }
  DesignedFeuille1& f() { return *window_; }

  // Turns a hit into the text the click table uses. A negative index marks an element that belongs
  // to no array, so it gives its bare name, as in "rouge", while index 0 of an array gives
  // "cas(0)". A null result, where no element takes the click, becomes "nothing".
  std::string hit_name(int x, int y) {
    Element* e = f().hit(x, y);
    if (!e) return "nothing";
    return e->index < 0 ? e->name : e->name + "(" + std::to_string(e->index) + ")";
  }

 private:
  std::unique_ptr<DesignedFeuille1> window_;
};

// Every property of every element in stacking order, the window's own, its cell tables and its menu
// tree, one line each: what the window draws and what a screen reader is told of it.
std::string dump(const Form& form) {
  std::ostringstream out;
  // The channels go through std::to_string, so they come out as decimal numbers even if their type
  // is as small as a character: rgb(255, 224, 192) reads "#255,224,192".
  auto colour = [](Color c) { return "#" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); };
  // Style letters are added when the flag is set and left out otherwise, so the window's own font
  // reads "Arial 12 b".
  auto font = [](const Font& f) {
    std::ostringstream o;
    o << f.name << " " << f.size << (f.bold ? " b" : "") << (f.italic ? " i" : "") << (f.underline ? " u" : "");
    return o.str();
  };
  out << "form \"" << form.caption << "\" " << form.left << " " << form.top << " " << form.width << " "
      << form.height << " back " << colour(form.back) << " fore " << colour(form.fore) << " font "
      << font(form.font) << (form.maximized ? " maximized" : "") << "\n";
  for (const AccessibleTable& t : form.tables) {
    out << "table \"" << t.name << "\" rows";
    for (const std::string& r : t.rows) out << " \"" << r << "\"";
    out << " columns";
    for (const std::string& c : t.columns) out << " \"" << c << "\"";
    out << "\n";
  }
  // The position of a line is itself part of what is compared: raising an element above another
  // moves its line even when no property changes, and inserting one shifts the lines after it.
  for (const auto& p : form.elements()) {
    const Element& e = *p;
    // Enumerations are written as their numbers, so reordering an enum changes the dump with no
    // change on screen. Handlers appear as one letter when bound, which tells that a handler
    // exists but not what it does, and a drawing is reduced to its number of entries.
    out << e.name << "(" << e.index << ") kind " << static_cast<int>(e.kind) << " box " << e.left << " " << e.top
        << " " << e.width << " " << e.height << " \"" << e.caption << "\" back " << colour(e.back) << " fore "
        << colour(e.fore) << " border " << colour(e.border_color) << " " << e.border_width << " font "
        << font(e.font) << " align " << static_cast<int>(e.align) << (e.enabled ? "" : " disabled")
        << (e.visible ? "" : " hidden") << (e.transparent ? " transparent" : "") << (e.bordered ? " bordered" : "")
        << (e.access_letter ? " access_letter" : "") << (e.mouse_through ? " mouse_through" : "")
        << (e.shrink_to_fit ? " shrink_to_fit" : "") << " shape "
        << static_cast<int>(e.shape) << (e.filled ? " filled" : "") << " line " << e.x1 << " " << e.y1 << " "
        << e.x2 << " " << e.y2 << " timer " << e.interval << " scroll " << e.value << " " << e.minimum << " "
        << e.maximum << " picture \"" << e.picture << "\" pen " << colour(e.pen) << " drawing "
        << e.drawing.size() << " events " << (e.on_click ? "c" : "") << (e.on_dblclick ? "d" : "")
        << (e.on_change ? "t" : "") << (e.on_tick ? "k" : "") << (e.on_mouse_move ? "m" : "") << " role "
        << static_cast<int>(e.accessible.role) << " \"" << e.accessible.name << "\" \"" << e.accessible.description
        << "\"" << (e.accessible.checked ? " checked" : "") << (e.accessible.focusable ? " focusable" : "")
        << " cell " << e.accessible.table << " " << e.accessible.row << " " << e.accessible.column << "\n";
  }
  // The lambda calls itself, which needs a named std::function captured by reference; an auto
  // variable could not be used inside its own initialiser. The root passed in is not printed, its
  // items are.
  std::function<void(const MenuItem&, int)> walk = [&](const MenuItem& menu, int level) {
    for (const auto& m : menu.items) {
      out << std::string(2 * level, ' ') << "menu " << m->name << " \"" << m->caption << "\" \"" << m->shortcut
          << "\"" << (m->checked ? " checked" : "") << (m->enabled ? "" : " disabled")
          << (m->on_click ? "" : " inert") << "\n";
      // Children are written straight after their parent and two spaces further in, so the
      // indentation alone shows the tree: an item at level 2 starts after four spaces.
      walk(*m, level + 1);
    }
  };
  // The cast is there to call menu_bar() on a const form. walk takes the result as const again and
  // only reads it.
  walk(const_cast<Form&>(form).menu_bar(), 0);
  return out.str();
}

// Compares a window's dump with the one kept in the test data; ZOK_WRITE_DUMPS=1 writes it there
// instead, when the window is meant to change.
void expect_dump(const Form& form, const std::string& file) {
  const std::string path = std::string(ZOK_TEST_DATA) + "/" + file;
  // The dump is taken once, so the text written to the file and the text compared below are the
  // same.
  const std::string actual = dump(form);
  // What counts is that the variable is set, whatever its value. The temporary stream is closed at
  // the end of this statement, so the read that follows sees the complete new file and the
  // comparison then passes. Binary mode keeps line ends as they are.
  if (std::getenv("ZOK_WRITE_DUMPS")) std::ofstream(path, std::ios::binary) << actual;
  std::ifstream in(path, std::ios::binary);
  // A fatal failure returns from this function alone, not from the calling test. Its callers here
  // have nothing left to run after it.
  ASSERT_TRUE(in) << path;
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  std::istringstream expected_lines(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  std::istringstream actual_lines(actual);
  for (int n = 1;; ++n) {
    std::string expected_line, actual_line;
    // Both sides are read before either result is tested. Putting the two reads in one
    // short-circuited condition would let one stream fall a line behind the other.
    const bool more_expected = static_cast<bool>(std::getline(expected_lines, expected_line));
    const bool more_actual = static_cast<bool>(std::getline(actual_lines, actual_line));
    if (!more_expected && !more_actual) break;
    EXPECT_EQ(expected_line, actual_line) << path << ":" << n;
  }
}

// Backgrounds of the three columns of a sheet, from left to right. The second sheet repeats them
// in the same order.
constexpr Color descendante = rgb(255, 224, 192), montante = rgb(255, 192, 192), libre = rgb(192, 192, 255);

TEST_F(Feuille1LayoutTest, WindowHasItsDesignProperties) {
  EXPECT_EQ("Zok (Jeu)", f().caption);
  // The four numbers are compared as one vector, so a failure shows the whole box at once. The
  // parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<int>{1005, 2235, 9990, 6840}), (std::vector<int>{f().left, f().top, f().width, f().height}));
  EXPECT_EQ(rgb(192, 192, 192), f().back);
  EXPECT_EQ((Font{.name = "Arial", .size = 12, .bold = true}), f().font);
}

// Cell i lies in column i / 13 and row i % 13, with three columns to a sheet. Columns are 480
// apart, and rows 360 apart except for a wider gap between rows 5 and 6. Cell 63 is column 4, row
// 11: left 8280 + 480 = 8760, top 3000 + 5 * 360 = 4800.
TEST_F(Feuille1LayoutTest, CellsStartInTheirColumnOrderStateAndColour) {
  struct Case {
    int i;
    const char* caption;
    int left, top;
    Color back;
  };
  // A caption of one space marks a cell that is open at the start, an empty one a cell that is not
  // yet. The first column of a sheet opens at its top cell (0, 39), the second at its bottom cell
  // (25, 64), and the third over its whole height.
  const Case cases[] = {
      {0, " ", 1080, 480, descendante}, {1, "", 1080, 840, descendante},   {5, "", 1080, 2280, descendante},
      {6, "", 1080, 3000, descendante}, {12, "", 1080, 5160, descendante}, {13, "", 1560, 480, montante},
      {24, "", 1560, 4800, montante},   {25, " ", 1560, 5160, montante},   {26, " ", 2040, 480, libre},
      {38, " ", 2040, 5160, libre},     {39, " ", 8280, 480, descendante}, {40, "", 8280, 840, descendante},
      {63, "", 8760, 4800, montante},   {64, " ", 8760, 5160, montante},   {65, " ", 9240, 480, libre},
      {77, " ", 9240, 5160, libre},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cas(" + std::to_string(c.i) + ")");
    const Element& e = *f().vue_feuille.cas[c.i];
    EXPECT_EQ(c.caption, e.caption);
    EXPECT_EQ(c.left, e.left);
    EXPECT_EQ(c.top, e.top);
    EXPECT_EQ(c.back, e.back);
    // The swatch is found by the cell's column, 63 / 13 = 4 for cell 63, so a cell and its swatch
    // have to change colour together.
    EXPECT_EQ(f().vue_feuille.couleur_col[c.i / 13]->back, e.back);
  }
  int usable = 0;
  // The comparison adds 1 or 0. A sheet gives 1 + 1 + 13 = 15 open cells, and the two sheets 30,
  // which also covers the cells that the table above does not sample.
  for (const Element* e : f().vue_feuille.cas) usable += e->caption == " ";
  EXPECT_EQ(30, usable);  // per sheet: one per ordered column and the whole free column
}

TEST_F(Feuille1LayoutTest, TypedReferencesNameTheirElements) {
  // Addresses are compared, not contents, so two swapped references fail even when their elements
  // look alike. The parameter is generic because the arrays differ in length, and the length of
  // each array sets how many indices are looked up.
  auto check = [this](const char* name, auto& refs) {
    for (int i = 0; i < static_cast<int>(refs.size()); ++i) {
      SCOPED_TRACE(std::string(name) + "(" + std::to_string(i) + ")");
      // The failure leaves the lambda only, so the arrays checked after this one are still
      // examined.
      ASSERT_NE(nullptr, refs[i]);
      EXPECT_EQ(&f().at(name, i), refs[i]);
    }
  };
  check("cas", f().vue_feuille.cas);
  check("tot", f().vue_feuille.tot);
  check("total", f().vue_feuille.total);
  check("Etiquette1", f().vue_feuille.etiquette1);
  check("couleur_col", f().vue_feuille.couleur_col);
  check("jou", f().vue_feuille.jou);
  check("jou_vali", f().vue_feuille.jou_vali);
  check("verdict", f().verdict);
  check("aid", f().vue_aides.aid);
  check("interrupteur", f().vue_des.interrupteur);
  check("Forme1", f().vue_des.forme1);
  check("Forme4", f().vue_des.forme4);
  check("Forme3", f().vue_des.forme3);
  check("indic", f().vue_des.indic);
  check("inv_rv", f().vue_des.inv_rv);
  check("Texte", f().texte);
  // These elements stand alone, so they are looked up by name without an index.
  const std::pair<const char*, Element*> singles[] = {
      {"msg", f().msg},
      {"cassh", f().vue_aides.cassh},
      {"Lancer", f().lancer_bouton},
      {"rouge", f().vue_des.rouge},
      {"vert", f().vue_des.vert},
      {"liste_parties", f().vue_aides.liste_parties},
      {"Dessin1", f().dessin1},
      {"Benregistrer", f().vue_sauvegardes.benregistrer},
      {"ok", f().vue_sauvegardes.ok},
      {"Boutd", f().vue_sauvegardes.boutd},
      {"Boutg", f().vue_sauvegardes.boutg},
      {"Continuer", f().vue_sauvegardes.continuer},
      {"Retour", f().vue_sauvegardes.retour},
      {"mode", f().vue_sauvegardes.mode},
      {"cmd_liste_parties", f().cmd_liste_parties},
  };
  for (auto [name, e] : singles) EXPECT_EQ(&f().at(name), e) << name;
}

TEST_F(Feuille1LayoutTest, StartsWithHiddenPipsAndSavedGameControlsOutOfReach) {
  for (const Element* pip : f().vue_des.forme3) EXPECT_FALSE(pip->visible);
  EXPECT_EQ("&Dés", f().lancer_bouton->caption);
  EXPECT_TRUE(f().lancer_bouton->enabled);
  EXPECT_EQ("2", f().vue_sauvegardes.mode->caption);
  // Being disabled is what lets clicks through to the roll button drawn over the same place: the
  // click test expects "Lancer" at points lying on Retour, ok, Boutd and Benregistrer.
  for (const Element* e : {f().vue_sauvegardes.benregistrer, f().vue_sauvegardes.ok, f().vue_sauvegardes.boutd, f().vue_sauvegardes.boutg, f().vue_sauvegardes.continuer, f().vue_sauvegardes.retour, f().vue_sauvegardes.mode})
    EXPECT_FALSE(e->enabled) << e->name;
  // The click test relies on this too: with the list hidden, the point 4740, 300 reaches jou(0).
  EXPECT_FALSE(f().vue_aides.liste_parties->visible);
  EXPECT_EQ("", f().vue_aides.cassh->caption);
  // The name boxes and the colour swatches lie below the window's client area.
  for (const Element* e : f().texte) EXPECT_GE(e->top, f().height);
  // The swatches are out of sight by position, yet still in use: the cell test reads the column
  // colours from them.
  for (const Element* e : f().vue_feuille.couleur_col) EXPECT_GE(e->top, f().height);
  // The die bars start in the to-roll colour of the invert control's second half.
  for (const Element* e : f().vue_des.indic) EXPECT_EQ(f().vue_des.inv_rv[1]->back, e->back);
}

TEST_F(Feuille1LayoutTest, PipsFormTwoRowsOfThreeAndACentreOnEachDie) {
  // Direction of each pip from the die's centre: -1, 0 or 1 across and down.
  const int across[7] = {-1, 0, 1, -1, 0, 1, 0}, down[7] = {-1, -1, -1, 1, 1, 1, 0};
  // Gives 1, 0 or -1 for a positive, zero or negative distance. Only an exact match gives 0, so a
  // pip on a centre line has to share the die's centre to the unit, after the integer halving.
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (int k = 0; k < 5; ++k) {
    const Element& die = *f().vue_des.forme4[k];
    const int cx = die.left + die.width / 2, cy = die.top + die.height / 2;
    for (int n = 0; n < 7; ++n) {
      SCOPED_TRACE("die " + std::to_string(k) + " pip " + std::to_string(n));
      // The pips of the five dice sit in one array, seven to a die: pip 6 of die 2, its centre, is
      // forme3[20].
      const Element& pip = *f().vue_des.forme3[7 * k + n];
      EXPECT_EQ(across[n], sign(pip.left + pip.width / 2 - cx));
      EXPECT_EQ(down[n], sign(pip.top + pip.height / 2 - cy));
      // The far corner is taken one unit in, since left + width is already the first unit past the
      // pip: a pip at 100 with width 80 ends at 179.
      EXPECT_TRUE(die.contains(pip.left, pip.top) && die.contains(pip.left + pip.width - 1, pip.top + pip.height - 1));
    }
  }
}

TEST_F(Feuille1LayoutTest, ClicksReachTheTopmostElementThatTakesThem) {
  struct Case {
    int x, y;
    const char* target;
  };
  // Points are in the window's own units, and several are chosen where elements overlap, so the
  // table pins the stacking order. At 1570, 600 the point is already past the left edge of cell
  // 13, at 1560, and cell 0 still takes it.
  const Case cases[] = {
      {3262, 3907, "interrupteur(0)"},  // over the centre pip and the body of die 0
      {4555, 4465, "interrupteur(1)"},  // bottom corner of the lower die 1
      {3100, 4300, "interrupteur(0)"},  // the die covers the top of its bar
      {3100, 4400, "indic(0)"},
      {3800, 3550, "Dessin1"},  // above die 1, inside the tray outline
      {3000, 2000, "Dessin1"},
      {60, 100, "nothing"},     // sheet background: a shape
      {1100, 500, "cas(0)"},    // over the sheet frame and background
      {1050, 500, "cache(0)"},  // the frame's margin
      {1570, 600, "cas(0)"},    // where cells 0 and 13 overlap
      {2100, 5200, "cas(38)"},
      {8300, 500, "cas(39)"},
      {1100, 2700, "tot(0)"},
      {200, 500, "Etiquette1(0)"},
      {200, 5950, "Etiquette1(15)"},
      {200, 6200, "Etiquette5(0)"},  // "TOTAL" over the total box
      {1200, 6000, "total(0)"},
      {1200, 100, "Etiquette2(0)"},
      {4300, 4800, "rouge"},
      {4900, 4800, "inv_rv(0)"},
      {5100, 4800, "inv_rv(1)"},
      {5500, 4800, "vert"},
      {4100, 5600, "Lancer"},            // Retour, under the roll button
      {5300, 5600, "Lancer"},            // ok and Boutd
      {5300, 5300, "Lancer"},            // Benregistrer
      {5220, 5400, "Lancer"},            // the hint's resting place
      {4740, 100, "cmd_liste_parties"},  // above the name plate
      {4740, 300, "jou(0)"},             // the last-games list is hidden
  };
  for (const Case& c : cases) EXPECT_EQ(c.target, hit_name(c.x, c.y)) << "at " << c.x << ", " << c.y;
}

TEST_F(Feuille1LayoutTest, OnlyTheMouseTargetsHaveHandlers) {
  // Events bound: c click, d double-click, t text change, m pointer move.
  const std::map<std::string, std::string> targets = {
      {"Lancer", "c"},
      {"interrupteur", "cd"},
      {"rouge", "c"},
      {"vert", "c"},
      {"inv_rv", "c"},
      {"cas", "cm"},
      {"Etiquette1", "c"},
      {"cmd_liste_parties", "c"},
      {"liste_parties", "c"},
      {"Dessin1", "c"},
      {"Texte", "dt"},
      {"Benregistrer", "t"},
      {"ok", "c"},
      {"Retour", "c"},
      {"mode", "c"},
      {"Continuer", "c"},
      {"Boutd", "c"},
      {"Boutg", "c"},
      {"conseil", "c"},
  };
  for (const auto& e : f().elements()) {
    std::string bound;
    if (e->on_click) bound += 'c';
    if (e->on_dblclick) bound += 'd';
    if (e->on_change) bound += 't';
    if (e->on_mouse_move) bound += 'm';
    // A name missing from the map is expected to have none of these events, so binding a handler
    // to a new element means adding it here. Timers are not looked at, as on_tick is left out of
    // the string.
    const auto target = targets.find(e->name);
    EXPECT_EQ(target == targets.end() ? "" : target->second, bound) << e->name << "(" << e->index << ")";
  }
}

TEST_F(Feuille1LayoutTest, MenuTreeHasItsItemsInOrderWithTheirInitialStates) {
  // State: check mark, disabled, and "inert" for the items that run no command.
  struct Row {
    int level;
    std::string name, caption, shortcut, state;
  };
  // Level 1 is an entry of the menu bar and deeper levels follow their parent, so the flat list
  // fixes the nesting as well as the order. Separators are items with the caption "-" and no
  // handler.
  const std::vector<Row> expected = {
      {1, "M_Partie", "&Partie", "", "inert"},
      {2, "M_Nouvelle", "&Nouvelle", "F3", ""},
      {2, "M_Nbj", "Nombre de &joueur(s)", "", "inert"},
      {3, "M_Un", "&Un", "F1", "checked"},
      {3, "M_Deux", "&Deux", "F2", ""},
      {3, "M_Ordinateur", "Contre l'&ordinateur", "F8", ""},
      {3, "M_SepNiveau", "-", "", "inert"},
      {3, "M_Débutant", "Dé&butant", "", ""},
      {3, "M_Expert", "&Expert", "", "checked"},
      {3, "M_Maître", "&Maître", "", ""},
      {2, "M_nom", "N&om(s)..", "", ""},
      {2, "M_Sep2", "-", "", "inert"},
      {2, "M_Enregistrer", "&Enregistrer", "", "disabled"},
      {2, "M_Ouvrir", "Ou&vrir...", "", ""},
      {2, "M_Imprimer", "&Imprimer", "", "inert"},
      {3, "M_Ip1", "partie &1", "", ""},
      {3, "M_Ip2", "partie &2", "", ""},
      {2, "M_Sep1", "-", "", "inert"},
      {2, "M_Stat", "&Statistiques..", "F5", ""},
      {2, "M_Répartition", "&Répartition des scores...", "F6", ""},
      {2, "M_Score", "&Meilleurs scores..", "F7", ""},
      {2, "M_Analyse", "&Analyse de la partie...", "F11", ""},
      {2, "M_Sep", "-", "", "inert"},
      {2, "M_Quitter", "&Quitter", "F4", ""},
      {1, "M_Options", "&Options", "", "inert"},
      {2, "M_Comptes", "Assistance pour les com&ptes", "", "checked"},
      {2, "M_Combinaisons", "Assistance pour les co&mbinaisons", "", "checked"},
      {2, "M_Couleurs", "&Couleurs", "", "checked"},
      {2, "M_Résultats", "&Résultats éventuels", "", ""},
      {2, "M_Confirmer", "Con&firmer avant de", "", "inert"},
      {3, "M_Barrer", "&barrer", "", ""},
      {3, "M_Valider", "&valider avant 3 coups", "", ""},
      {2, "M_Conseils", "Co&nseils", "F9", ""},
      {1, "M_Effacer", "&Effacer", "", "inert"},
      {2, "M_EScor", "les &meilleur(e)s", "", "inert"},
      {3, "M_Eparties", "&parties", "", ""},
      {3, "M_E3pc", "&3 petites colonnes", "", ""},
      {3, "M_E1pc", "&petites colonnes", "", ""},
      {3, "M_E1gc", "&grandes colonnes", "", ""},
      {3, "M_Emaxmin", "&maxis + minis", "", ""},
      {3, "M_Enbzc", "&nbres de zoks et carrés", "", ""},
      {3, "M_CinqDix", "&5 et 10 parties", "", ""},
      {3, "M_EToutes", "&Tous", "", ""},
      {2, "M_EStat", "les statisti&ques", "", "inert"},
      {3, "M_EStatp", "des &parties", "", ""},
      {3, "M_EStatd", "des &dés", "", ""},
      {2, "M_ERépartition", "la &répartition des scores", "", ""},
      {2, "M_ETout", "&Tout", "Alt+Backspace", ""},
      {1, "M_Aide", "&Aide", "", "inert"},
      {2, "M_But", "&Le but du jeu", "", "inert"},
      {3, "M_Plusdepoints", "est de marquer le plus de points", "", "inert"},
      {2, "M_Règle", "&Règle du jeu...", "", ""},
      {2, "M_Clavier", "&Clavier...", "", ""},  // the keys of the keyboard play
      {2, "M_PremiersPas", "&Premiers pas...", "", ""},  // a newcomer's page
  };
  std::vector<Row> actual;
  std::function<void(const MenuItem&, int)> walk = [&](const MenuItem& menu, int level) {
    for (const auto& m : menu.items) {
      // The words are joined without a space, so an item both checked and disabled would read
      // "checkeddisabled". The rows above have at most one word each.
      std::string state = m->checked ? "checked" : "";
      if (!m->enabled) state += "disabled";
      if (!m->on_click) state += "inert";
      // The item is stored before its children are visited, which yields the parent-first order of
      // the expected list.
      actual.push_back({level, m->name, m->caption, m->shortcut, state});
      walk(*m, level + 1);
    }
  };
  walk(f().menu_bar(), 1);
  // A row is compared as one line of text, so a failure shows the item with its level, name and
  // caption, whichever field differs.
  auto text = [](const Row& r) {
    return std::to_string(r.level) + " " + r.name + " \"" + r.caption + "\" " + r.shortcut + " " + r.state;
  };
  // This check has to be fatal: the loop below indexes both lists by the expected size and would
  // read past the end of a shorter actual one.
  ASSERT_EQ(expected.size(), actual.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(text(expected[i]), text(actual[i]));
}

// The window as it is built, and once its start-up has run on a new data file: every element with
// all its properties, in stacking order, and the menus, as they were kept in the test data.
TEST_F(Feuille1LayoutTest, BuildsEveryElementAndMenuAsKept) { expect_dump(f(), "feuille1_design.txt"); }

// This dump is of the program's own main window, not the one SetUp designed, and has its own kept
// file. A change to the design alone can therefore call for both files to be written again.
TEST_F(Feuille1LayoutTest, StartsUpWithEveryElementAndMenuAsKept) {
  expect_dump(main_window(), "feuille1_startup.txt");
}

}  // namespace
}  // namespace zok
