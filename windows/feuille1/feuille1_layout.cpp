// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's elements and menus: where each one stands, its look, and what its events call.

#include "windows/feuille1/couleurs_des.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

Feuille1::Feuille1(App& a, Liens liens)
    : Form(a, "Feuille1"),
      ini(liens.ini),
      session(liens.session),
      pas_ordinateur_(liens.pas_ordinateur),
      fenetres_(liens.fenetres),
      menu_effacer(liens.ini, a.platform) {}

namespace {

// The right-hand sheet is the left one shifted by this much.
constexpr int decalage_feuille = 7200;

// Default background of each column of a sheet.
constexpr Color couleurs_colonnes[3] = {rgb(255, 224, 192), rgb(255, 192, 192), rgb(192, 192, 255)};
// Row labels of the sheet lines, in turn; the "T" rows are grey.
constexpr Color couleurs_lignes[3] = {rgb(255, 192, 128), rgb(255, 128, 128), rgb(128, 128, 255)};
constexpr Color gris_fonce = rgb(64, 64, 64);
constexpr Color gris = rgb(128, 128, 128);
constexpr Color blanc = rgb(255, 255, 255);
constexpr Color noir = rgb(0, 0, 0);

int colonne_left(int p, int c) { return 1080 + 480 * c + decalage_feuille * p; }

int ligne_top(int l) { return 480 + 360 * rangee_de_ligne(l); }

constexpr int taille_de = 855;
int de_left(int k) { return 2835 + 870 * k; }
int de_top(int k) { return k % 2 == 0 ? 3480 : 3615; }

// Pip n of a die, as offsets from its top left: two rows of three (n = 0..2 at the top, 3..5 at the
// bottom, left to right) and the centre (n = 6).
constexpr int taille_point = 135;
constexpr int pas_point[3] = {150, 360, 570};
int point_dx(int n) { return n == 6 ? pas_point[1] : pas_point[n % 3]; }
int point_dy(int n) { return n == 6 ? pas_point[1] : n < 3 ? pas_point[0] : pas_point[2]; }

constexpr int indic_left[5] = {3000, 3885, 4755, 5625, 6495};

Font police(const char* name, double size, bool bold, bool italic = false) {
  return Font{.name = name, .size = size, .bold = bold, .italic = italic};
}

}  // namespace

void Feuille1::design() {
  analyse_attendue = false;
  caption = "Zok (Jeu)";
  left = 1005;
  top = 2235;
  width = 9990;
  height = 6840;
  back = rgb(192, 192, 192);
  fore = noir;
  font = police("Arial", 12, true);

  auto box = [](Element& e, int l, int t, int w, int h) -> Element& {
    e.left = l, e.top = t, e.width = w, e.height = h;
    return e;
  };
  auto on_click = [this](Element& e, void (Feuille1::*operation)()) {
    e.on_click = [this, operation](int) { (this->*operation)(); };
  };
  auto on_click_i = [this](Element& e, void (Feuille1::*operation)(int)) {
    e.on_click = [this, operation](int i) { (this->*operation)(i); };
  };
  auto shape = [&](std::string nom, int index, ShapeForm form, int l, int t, int w, int h) -> Element& {
    Element& e = box(add(Kind::Shape, std::move(nom), index), l, t, w, h);
    e.shape = form;
    return e;
  };
  int lignes = 0;
  auto line = [&](int ax, int ay, int bx, int by, Color color) {
    Element& e = add(Kind::Line, "Ligne", lignes++);
    e.x1 = ax, e.y1 = ay, e.x2 = bx, e.y2 = by;
    e.border_color = color;
    e.border_width = 2;
  };
  // A label of the save and replay controls: hidden under the roll button until it is moved out.
  auto commande_partie = [&](std::string nom, const char* text, int l, int w, void (Feuille1::*operation)()) {
    Element& e = label(std::move(nom), l, 5580, w, 255);
    e.caption = text;
    e.back = blanc;
    e.bordered = true;
    e.align = Align::Center;
    e.font = police("MS Sans Serif", 8.25, true);
    e.enabled = false;
    on_click(e, operation);
    return &e;
  };

  // ---- windows: above every other element ----
  cmd_liste_parties = &box(add(Kind::Button, "cmd_liste_parties"), 4725, 0, 150, 195);
  on_click(*cmd_liste_parties, &Feuille1::cmd_liste_parties_click);

  lancer_bouton = &box(add(Kind::Button, "Lancer"), 3960, 5160, 2190, 765);
  lancer_bouton->caption = "&Dés";
  lancer_bouton->font = police("MS Sans Serif", 13.5, true, true);
  on_click(*lancer_bouton, &Feuille1::lancer);

  vue_sauvegardes.benregistrer = &box(add(Kind::TextBox, "Benregistrer"), 5205, 5280, 915, 315);
  vue_sauvegardes.benregistrer->font = police("MS Sans Serif", 8.25, true);
  vue_sauvegardes.benregistrer->bordered = true;
  vue_sauvegardes.benregistrer->enabled = false;
  vue_sauvegardes.benregistrer->on_change = [this](int) { benregistrer_change(); };

  for (int i = 0; i < 2; ++i) {
    texte[i] = &box(add(Kind::TextBox, "Texte", i), 4440, 7020 + 360 * i, 1755, i == 0 ? 315 : 285);
    texte[i]->font = font;
    texte[i]->bordered = true;
    texte[i]->on_change = [this](int k) { texte_change(k); };
    texte[i]->on_dblclick = [this](int k) { texte_dblclick(k); };
  }

  // ---- labels, shapes, lines and the picture, topmost first ----
  for (int j = 0; j < 6; ++j) {
    vue_feuille.couleur_col[j] = &label("couleur_col", j, colonne_left(j / 3, j % 3), 7065, 330, 285);
    vue_feuille.couleur_col[j]->back = couleurs_colonnes[j % 3];
  }

  for (int p = 0; p < 2; ++p) {
    vue_feuille.jou_vali[p] = &label("jou_vali", p, p == 0 ? 2625 : 7125, -45, 180, 180);
    vue_feuille.jou_vali[p]->back = p == 0 ? rgb(0, 255, 0) : rgb(255, 0, 0);
  }

  for (int k = 0; k < 5; ++k) {
    vue_des.interrupteur[k] = &label("interrupteur", k, de_left(k), de_top(k), taille_de, taille_de);
    vue_des.interrupteur[k]->transparent = true;
    on_click_i(*vue_des.interrupteur[k], &Feuille1::interrupteur_click);
    vue_des.interrupteur[k]->on_dblclick = [this](int i) { interrupteur_dblclick(i); };
  }

  msg = &label("msg", 2925, 2940, 4155, 555);
  msg->transparent = true;
  msg->align = Align::Center;
  msg->font = police("Arial", 18, true);

  vue_aides.liste_parties = &label("liste_parties", 4725, 180, 330, 2400);
  vue_aides.liste_parties->visible = false;
  vue_aides.liste_parties->back = gris_fonce;
  vue_aides.liste_parties->fore = blanc;
  vue_aides.liste_parties->font = police("Arial", 9.75, false, true);
  on_click(*vue_aides.liste_parties, &Feuille1::liste_parties_click);

  concevoir_strategie();

  for (int p = 0; p < 2; ++p) {
    Element& e = label("Etiquette5", p, 120 + decalage_feuille * p, 6120, 900, 255);
    e.caption = "TOTAL";
    e.transparent = true;
    e.fore = blanc;
    e.align = Align::Center;
    e.font = police("Arial", 13.5, true, true);
  }

  vue_aides.aid[0] = &label("aid", 0, 3120, 4680, 975, 1455);
  vue_aides.aid[0]->font = police("MS Sans Serif", 12, true);
  vue_aides.aid[1] = &label("aid", 1, 6120, 4680, 735, 555);
  vue_aides.aid[1]->font = police("MS Sans Serif", 18, true);
  for (Element* e : vue_aides.aid) {
    e->transparent = true;
    e->align = Align::Center;
  }

  Element& fond_liste = shape("Forme2", -1, ShapeForm::Rectangle, 4755, 0, 375, 495);
  fond_liste.filled = true;
  fond_liste.back = fond_liste.border_color = gris_fonce;

  vue_feuille.jou[0] = &label("jou", 0, 2700, 0, 2070, 495);
  vue_feuille.jou[1] = &label("jou", 1, 5115, 0, 2115, 495);
  for (Element* e : vue_feuille.jou) {
    e->back = gris_fonce;
    e->fore = blanc;
    e->bordered = true;
    e->align = Align::Center;
    e->font = police("Times New Roman", 19.5, true);
  }

  vue_sauvegardes.mode = commande_partie("mode", "2", 4800, 255, &Feuille1::mode_click);
  session.relecture.par_lancer = false;
  vue_sauvegardes.retour = commande_partie("Retour", "Retour", 4080, 675, &Feuille1::retour_click);
  vue_sauvegardes.continuer = commande_partie("Continuer", "Continuer", 5160, 915, &Feuille1::continuer_click);
  vue_sauvegardes.ok = commande_partie("ok", "OK", 5280, 780, &Feuille1::ok_click);
  vue_sauvegardes.boutd = commande_partie("Boutd", "<<", 5205, 450, &Feuille1::boutd_click);
  vue_sauvegardes.boutg = commande_partie("Boutg", ">>", 5640, 480, &Feuille1::boutg_click);

  vue_aides.cassh = &label("cassh", 4905, 5280, 300, 270);
  vue_aides.cassh->back = blanc;
  vue_aides.cassh->fore = rgb(255, 0, 0);
  vue_aides.cassh->bordered = true;
  vue_aides.cassh->font = police("Times New Roman", 8.25, false);
  vue_aides.cassh->mouse_through = true;  // a click on the hint is one on the cell or row label beneath
  construire_cadre();

  for (int i = 0; i < 35; ++i) {
    const int k = i / 7, n = i % 7;
    vue_des.forme3[i] = &shape("Forme3", i, ShapeForm::Circle, de_left(k) + point_dx(n), de_top(k) + point_dy(n),
                               taille_point, taille_point);
    vue_des.forme3[i]->filled = true;
    vue_des.forme3[i]->back = noir;
    vue_des.forme3[i]->visible = false;
  }
  for (int k = 0; k < 5; ++k) {
    vue_des.forme4[k] = &shape("Forme4", k, ShapeForm::RoundedRectangle, de_left(k), de_top(k), taille_de, taille_de);
    vue_des.forme4[k]->filled = true;
    vue_des.forme4[k]->back = couleur_face;
  }

  // The sheet lines and the white arrows of the column headers: above the cells, under the hint.
  for (int p = 0; p < 2; ++p) {
    const int x = decalage_feuille * p;
    for (int y : {480, 2640, 3000, 5520, 5880, 6720}) line(x + 120, y, x + 2520, y, noir);
    line(x + 120, 480, x + 120, 6720, noir);
    line(x + 1080, 60, x + 1080, 6720, noir);
    line(x + 2520, 60, x + 2520, 6720, noir);
    line(x + 1080, 60, x + 2520, 60, noir);
    for (int c = 0; c < 3; ++c) {
      const int mid = colonne_left(p, c) + 247, haut = 120, bas = 375, pointe = 90;
      line(mid, haut, mid, bas, blanc);
      if (c != 1) {  // pointing down
        line(mid, bas, mid - pointe, bas - pointe, blanc);
        line(mid, bas, mid + pointe, bas - pointe, blanc);
      }
      if (c != 0) {  // pointing up
        line(mid, haut, mid - pointe, haut + pointe, blanc);
        line(mid, haut, mid + pointe, haut + pointe, blanc);
      }
    }
  }

  for (int p = 0; p < 2; ++p)
    for (int row = 0; row < 16; ++row) {
      const int n = 16 * p + row;
      const bool grand_total = row == 15;
      Element& e = label("Etiquette1", n, 120 + decalage_feuille * p, 480 + 360 * row, 915, grand_total ? 855 : 375);
      e.caption = noms_rangees[row];
      e.fore = blanc;
      e.align = Align::Center;
      e.font = police("Arial", 15, true, true);
      const int ligne = row <= 5 ? row : row - 1;
      e.back = grand_total ? gris_fonce : row == 6 || row == 14 ? gris : couleurs_lignes[ligne % 3];
      on_click_i(e, &Feuille1::etiquette1_click);
      vue_feuille.etiquette1[n] = &e;
    }

  for (int p = 0; p < 2; ++p) {
    vue_feuille.total[p] = &label("total", p, colonne_left(p, 0), 5880, 1455, 855);
    vue_feuille.total[p]->back = gris_fonce;
    vue_feuille.total[p]->fore = blanc;
    vue_feuille.total[p]->align = Align::Center;
    vue_feuille.total[p]->font = police("Arial", 36, true, true);
  }

  const Font police_case = police("Arial", 13.5, true);
  const Partie depart = nouvelle_partie(2);
  for (int i = 0; i < 78; ++i) {
    const int p = i / 39, c = i % 39 / 13, l = i % 13;
    Element& e = label("cas", i, colonne_left(p, c), ligne_top(l), 495, 375);
    e.caption = depart.libre(i) ? " " : "";
    e.back = couleurs_colonnes[c];
    e.bordered = true;
    e.align = Align::Center;
    e.font = police_case;
    on_click_i(e, &Feuille1::cas_click);
    e.on_mouse_move = [this](int index, int buttons) { cas_mouse_move(index, buttons); };
    vue_feuille.cas[i] = &e;
  }

  for (int i = 0; i < 12; ++i) {
    const int p = i / 6, t = i % 6 / 3, c = i % 3;
    vue_feuille.tot[i] = &label("tot", i, colonne_left(p, c), t == 0 ? 2640 : 5520, 495, 375);
    vue_feuille.tot[i]->back = gris;
    vue_feuille.tot[i]->fore = couleurs_colonnes[c];
    vue_feuille.tot[i]->bordered = true;
    vue_feuille.tot[i]->align = Align::Center;
    vue_feuille.tot[i]->font = police_case;
  }

  vue_des.rouge = &label("rouge", 4200, 4680, 495, 435);
  vue_des.rouge->back = couleur_garde;
  vue_des.vert = &label("vert", 5400, 4680, 510, 435);
  vue_des.vert->back = couleur_relance;
  for (Element* e : {vue_des.rouge, vue_des.vert}) e->bordered = true;
  on_click(*vue_des.rouge, &Feuille1::rouge_click);
  on_click(*vue_des.vert, &Feuille1::vert_click);

  verdict[0] = &label("verdict", 0, 2880, 600, 2295, 375);
  verdict[1] = &label("verdict", 1, 4800, 600, 2295, 375);
  verdict[2] = &label("verdict", 2, 4380, 600, 1875, 375);
  for (Element* e : verdict) {
    e->transparent = true;
    e->fore = rgb(0, 0, 255);
    e->align = Align::Center;
    e->font = police("MS Sans Serif", 13.5, true);
  }

  for (int p = 0; p < 2; ++p) label("cache", p, 1020 + decalage_feuille * p, 420, 1575, 6315).bordered = true;

  // The double arrow of the invert control, over its two halves.
  {
    const int y = 4897, gauche = 4850, droite = 5245, pointe = 90;
    line(gauche, y, droite, y, noir);
    for (int s : {-1, 1}) {
      line(gauche, y, gauche + pointe, y + s * pointe, noir);
      line(droite, y, droite - pointe, y + s * pointe, noir);
    }
  }
  vue_des.inv_rv[0] = &label("inv_rv", 0, 4800, 4680, 240, 435);
  vue_des.inv_rv[0]->back = couleur_garde;
  vue_des.inv_rv[1] = &label("inv_rv", 1, 5025, 4680, 270, 435);
  vue_des.inv_rv[1]->back = couleur_relance;
  for (Element* e : vue_des.inv_rv) {
    e->bordered = true;
    on_click(*e, &Feuille1::inv_rv_click);
  }

  // Column headers, one name per column.
  const char* entetes[3] = {"Etiquette4", "Etiquette3", "Etiquette2"};
  for (int h = 0; h < 3; ++h) {
    const int c = 2 - h;
    for (int p = 0; p < 2; ++p) {
      Element& e = label(entetes[h], p, colonne_left(p, c), 60, 495, 375);
      e.back = couleurs_lignes[c];
      e.bordered = true;
    }
  }

  for (int k = 0; k < 5; ++k) {
    vue_des.forme1[k] = &shape("Forme1", k, ShapeForm::RoundedSquare, de_left(k), de_top(k), taille_de, taille_de);
    vue_des.forme1[k]->filled = true;
    vue_des.forme1[k]->back = couleur_face;
  }

  shape("fondgrille", 0, ShapeForm::Rectangle, 0, 0, 2730, 6855);
  shape("fondgrille", 1, ShapeForm::Rectangle, 7200, 0, 2775, 6855);
  for (int p = 0; p < 2; ++p) {
    Element& e = at("fondgrille", p);
    e.filled = true;
    e.back = e.border_color = blanc;
  }

  for (int k = 0; k < 5; ++k) {
    vue_des.indic[k] = &label("indic", k, indic_left[k], k % 2 == 0 ? 4290 : 4425, k == 0 ? 525 : 495, 135);
    vue_des.indic[k]->back = couleur_relance;
    vue_des.indic[k]->bordered = true;
  }

  shape("Forme5", -1, ShapeForm::RoundedRectangle, 3120, 2760, 3735, 3495);

  dessin1 = &box(add(Kind::Image, "Dessin1"), 2280, 450, 5400, 6450);
  dessin1->picture = ":/swirl.png";
  on_click(*dessin1, &Feuille1::dessin1_click);

  // ---- menus ----
  auto item = [this](MenuItem& parent, std::string nom, std::string text, void (Feuille1::*operation)() = nullptr,
                     std::string shortcut = {}) -> MenuItem& {
    MenuItem& m = parent.add(std::move(nom), std::move(text), std::move(shortcut));
    if (operation) m.on_click = [this, operation] { (this->*operation)(); };
    return m;
  };

  MenuItem& m_partie = item(menu_bar(), "M_Partie", "&Partie");
  item(m_partie, "M_Nouvelle", "&Nouvelle", &Feuille1::m_nouvelle, "F3");
  MenuItem& nbj = item(m_partie, "M_Nbj", "Nombre de &joueur(s)");
  item(nbj, "M_Un", "&Un", &Feuille1::m_un, "F1").checked = true;
  item(nbj, "M_Deux", "&Deux", &Feuille1::m_deux, "F2");
  item(m_partie, "M_nom", "N&om(s)..", &Feuille1::m_nom);
  item(m_partie, "M_Sep2", "-");
  item(m_partie, "M_Enregistrer", "&Enregistrer", &Feuille1::m_enregistrer).enabled = false;
  item(m_partie, "M_Ouvrir", "Ou&vrir...", &Feuille1::m_ouvrir);
  MenuItem& imprimer = item(m_partie, "M_Imprimer", "&Imprimer");
  item(imprimer, "M_Ip1", "partie &1", &Feuille1::m_ip1);
  item(imprimer, "M_Ip2", "partie &2", &Feuille1::m_ip2);
  item(m_partie, "M_Sep1", "-");
  item(m_partie, "M_Stat", "&Statistiques..", &Feuille1::m_stat, "F5");
  item(m_partie, "M_Répartition", "&Répartition des scores...", &Feuille1::m_repartition, "F6");
  item(m_partie, "M_Score", "&Meilleurs scores..", &Feuille1::m_score, "F7");
  item(m_partie, "M_Analyse", "&Analyse de la partie...", &Feuille1::m_analyse, "F11");
  item(m_partie, "M_Sep", "-");
  item(m_partie, "M_Quitter", "&Quitter", &Feuille1::m_quitter, "F4");

  MenuItem& options = item(menu_bar(), "M_Options", "&Options");
  item(options, "M_Comptes", "Assistance pour les com&ptes", &Feuille1::m_comptes).checked = true;
  item(options, "M_Combinaisons", "Assistance pour les co&mbinaisons", &Feuille1::m_combinaisons).checked = true;
  item(options, "M_Couleurs", "&Couleurs", &Feuille1::m_couleurs).checked = true;
  item(options, "M_Résultats", "&Résultats éventuels", &Feuille1::m_resultats);
  MenuItem& confirmer = item(options, "M_Confirmer", "Con&firmer avant de");
  item(confirmer, "M_Barrer", "&barrer", &Feuille1::m_barrer);
  item(confirmer, "M_Valider", "&valider avant 3 coups", &Feuille1::m_valider);

  menu_effacer.concevoir(menu_bar());

  MenuItem& aide = item(menu_bar(), "M_Aide", "&Aide");
  MenuItem& but = item(aide, "M_But", "&Le but du jeu");
  item(but, "M_Plusdepoints", "est de marquer le plus de points");
  item(aide, "M_Règle", "&Règle du jeu...", &Feuille1::m_regle);
  item(aide, "M_Clavier", "&Clavier...", &Feuille1::m_clavier);

  menus_strategie();
  concevoir_accessibilite();
}

}  // namespace zok
