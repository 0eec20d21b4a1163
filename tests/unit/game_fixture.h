#pragma once
// The main window ready for a game, driven through its elements as a player's mouse drives it, with
// the dice scripted.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/unit/fixture.h"

namespace zok::testing {

class GameTest : public ProgramTest {
 protected:
  // Opens the main window for a game of n players named "Alice" and "Bruno".
  Feuille1& start(int players = 1) {
    Feuille1& f = main_window();
    if (!f.cas[0]) stand_in(f);
    f.nb_joueurs = players;
    f.noms = {"Alice", "Bruno"};
    f.msg->caption = "Alice : 1° coup";
    return f;
  }

  Feuille1& f() { return program().feuille1(); }

  // Clicks the roll button; the dice rolled show these faces, in order.
  void roll(std::initializer_list<int> faces) {
    platform.dice.insert(platform.dice.end(), faces);
    f().click(*f().lancer_bouton);
  }
  void click_cell(int i) { f().click(*f().cas[i]); }
  void click_die(int k) { f().click(*f().interrupteur[k]); }
  // A double-click delivers the click first, then the double-click.
  void dblclick_die(int k) {
    f().click(*f().interrupteur[k]);
    f().dblclick(*f().interrupteur[k]);
  }
  void hover(int i, int buttons = 0) {
    Element& e = *f().cas[i];
    f().app.dispatch([&e, buttons] { e.on_mouse_move(e.index, buttons); });
  }

  std::string cell(int i) { return f().cas[i]->caption; }
  Color back(int i) { return f().cas[i]->back; }
  static Color column_colour(int i) {
    constexpr Color colours[] = {rgb(255, 224, 192), rgb(255, 192, 192), rgb(192, 192, 255)};
    return colours[i / 13 % 3];
  }

 private:
  // The elements and menu items that the game's handlers use, with their design properties and
  // bindings, for as long as the window's own layout does not build them.
  void stand_in(Feuille1& w) {
    auto make = [&](Kind kind, const char* name, int index, int l, int t) {
      own_.push_back(std::make_unique<Element>(w, kind, name, index));
      Element& e = *own_.back();
      e.left = l, e.top = t, e.width = 495, e.height = 375;
      return &e;
    };
    for (int i = 0; i < 78; ++i) {
      const int p = i / 39, c = i % 39 / 13, l = i % 13;
      Element* e = w.cas[i] = make(Kind::Label, "cas", i, 1080 + 480 * c + 7200 * p, 480 + 360 * (l <= 5 ? l : l + 1));
      e->back = column_colour(i);
      e->caption = (c == 0 && l == 0) || (c == 1 && l == 12) || c == 2 ? " " : "";
      e->on_click = [&w](int k) { w.cas_click(k); };
      e->on_mouse_move = [&w](int k, int b) { w.cas_mouse_move(k, b); };
    }
    for (int i = 0; i < 6; ++i) w.couleur_col[i] = make(Kind::Label, "couleur_col", i, 330 * i, 7065);
    for (int i = 0; i < 6; ++i) w.couleur_col[i]->back = column_colour(13 * i);
    for (int i = 0; i < 12; ++i) w.tot[i] = make(Kind::Label, "tot", i, 0, 0);
    for (int i = 0; i < 2; ++i) w.total[i] = make(Kind::Label, "total", i, 0, 0);
    for (int n = 0; n < 32; ++n) {
      w.etiquette1[n] = make(Kind::Label, "Etiquette1", n, 120 + 7200 * (n / 16), 480 + 360 * (n % 16));
      w.etiquette1[n]->on_click = [&w](int k) { w.etiquette1_click(k); };
    }
    for (int p = 0; p < 2; ++p) {
      w.jou_vali[p] = make(Kind::Label, "jou_vali", p, 0, 0);
      w.jou_vali[p]->back = palette(10 + 2 * p);
      w.aid[p] = make(Kind::Label, "aid", p, 0, 0);
      w.texte[p] = make(Kind::TextBox, "Texte", p, 4440, 7020 + 360 * p);
      w.inv_rv[p] = make(Kind::Label, "inv_rv", p, 0, 0);
      w.inv_rv[p]->back = p == 0 ? rgb(224, 224, 224) : rgb(128, 128, 128);
      w.inv_rv[p]->on_click = [&w](int) { w.inv_rv_click(); };
    }
    for (int k = 0; k < 5; ++k) {
      w.interrupteur[k] = make(Kind::Label, "interrupteur", k, 0, 0);
      w.interrupteur[k]->on_click = [&w](int d) { w.interrupteur_click(d); };
      w.interrupteur[k]->on_dblclick = [&w](int d) { w.interrupteur_dblclick(d); };
      w.indic[k] = make(Kind::Label, "indic", k, 0, 0);
      w.indic[k]->back = rgb(128, 128, 128);
    }
    for (int n = 0; n < 35; ++n) {
      w.forme3[n] = make(Kind::Shape, "Forme3", n, 0, 0);
      w.forme3[n]->visible = false;
    }
    w.msg = make(Kind::Label, "msg", -1, 0, 0);
    w.cassh = make(Kind::Label, "cassh", -1, 4905, 5280);
    w.lancer_bouton = make(Kind::Button, "Lancer", -1, 3960, 5160);
    w.lancer_bouton->on_click = [&w](int) { w.lancer(); };
    w.rouge = make(Kind::Label, "rouge", -1, 0, 0);
    w.rouge->on_click = [&w](int) { w.rouge_click(); };
    w.vert = make(Kind::Label, "vert", -1, 0, 0);
    w.vert->on_click = [&w](int) { w.vert_click(); };
    w.liste_parties = make(Kind::Label, "liste_parties", -1, 0, 0);
    w.liste_parties->visible = false;
    w.liste_parties->on_click = [&w](int) { w.liste_parties_click(); };
    w.cmd_liste_parties = make(Kind::Button, "cmd_liste_parties", -1, 0, 0);
    w.cmd_liste_parties->on_click = [&w](int) { w.cmd_liste_parties_click(); };
    w.dessin1 = make(Kind::Image, "Dessin1", -1, 0, 0);
    w.dessin1->on_click = [&w](int) { w.dessin1_click(); };
    w.mode = make(Kind::Label, "mode", -1, 0, 0);
    w.mode->caption = "2";
    MenuItem& partie = w.menu_bar().add("M_Partie", "&Partie");
    partie.add("M_Nbj", "Nombre de &joueur(s)");
    partie.add("M_nom", "N&om(s)..");
    partie.add("M_Ouvrir", "Ou&vrir...");
    MenuItem& options = w.menu_bar().add("M_Options", "&Options");
    options.add("M_Couleurs", "&Couleurs").checked = true;
    options.add("M_Résultats", "&Résultats éventuels");
    w.tables.construire();
  }

  std::vector<std::unique_ptr<Element>> own_;
};

}  // namespace zok::testing
