// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille7/feuille7.h"

#include <algorithm>
#include <cmath>

#include "game/texte.h"
#include "rules/display.h"
#include "rules/tables.h"
#include "windows/accessible.h"
#include "windows/bouton_ok.h"

namespace zok {

namespace {

constexpr const char* tranches[10] = {"<= 449",  "450 499", "500 549", "550 599", "600 649",
                                      "650 699", "700 749", "750 799", "800 849", " => 850"};

// A bar grows down from its top by 135 twips per percent of the counted grids, from 420 at none.
constexpr int haut_barre = 1080, hauteur_barre = 420, hauteur_totale = 13500;
// The scale: a line every 2 percent from 1755, a thick labelled one every 10 percent.
constexpr int haut_echelle = 1755, pas_echelle = 270, nb_traits = 18;
// The chart ends at the scale's last line (about 36 percent): a larger share's bar stops there, the
// count on it telling how many, instead of running out of the chart and under "OK".
constexpr int bas_graphique = haut_echelle + pas_echelle * (nb_traits - 1);
constexpr int x_echelle = 300, x_fin_echelle = 4800;

// The colours that differ between the two looks.
struct Style {
  Color barre, texte_barre, trait, trait_epais;
};
constexpr Style standard{rgb(204, 0, 0), rgb(255, 255, 255), rgb(80, 80, 80), rgb(200, 200, 200)};
constexpr Style contraste{rgb(0, 70, 210), rgb(255, 255, 255), rgb(0, 110, 110), rgb(0, 255, 255)};

}  // namespace

Feuille7::Feuille7(App& a, Liens liens) : Form(a, "Feuille7"), liens_(liens) {}

void Feuille7::design() {
  const Style& s = liens_.look == Look::Contraste ? contraste : standard;
  caption = "Zok (Répartition)";
  // The window is a little taller than its design height so that the whole of "OK" shows.
  left = 3735, top = 1620, width = 5145, height = 6420;
  back = rgb(192, 192, 192);
  font = {"Arial", 8.25, true};

  Element& ok7 = bouton_ok(label("ok7", 4500, 6030, 660, 375), "&OK", rgb(192, 192, 192), rgb(0, 0, 0));
  ok7.access_letter = true;
  ok7.on_click = [this](int) { app.unload(*this); };

  for (int b = 0; b < 10; ++b) {
    Element& n = label("nombre", b, 315 + 450 * b, 1485, 420, 195);
    n.transparent = true;
    n.fore = rgb(255, 255, 0);
    n.font = {"Arial", 6.75, true};
    n.align = Align::Center;
    nombre_[b] = &n;
  }
  for (int b = 0; b < 10; ++b) {
    Element& t = label("tranche", b, 360 + 450 * b, haut_barre, 375, hauteur_barre);
    t.caption = tranches[b];
    t.back = s.barre;
    t.fore = s.texte_barre;
    t.font = {"Arial", 6.75, true};
    t.align = Align::Center;
    tranche_[b] = &t;
  }

  Element& titre = label("Etiquette1", 0, 240, 240, 3000, 375);
  titre.caption = "Répartition des scores";
  speak_caption(titre);
  parties_ = &label("Etiquette1", 1, 3240, 240, 1665, 375);
  parties_->align = Align::Right;
  for (Element* e : {&titre, parties_}) {
    e->transparent = true;
    e->fore = rgb(255, 255, 0);
    e->font = {"Arial", 12, true};
  }

  for (int i = 0; i < 3; ++i) {
    Element& g = label("graduation", i, x_fin_echelle + 15, haut_echelle + pas_echelle * (4 + 5 * i) - 90, 330, 180);
    g.caption = std::to_string(10 * (i + 1)) + "%";
    g.transparent = true;
    g.fore = s.trait_epais;
    g.font = {"Arial", 6.75, true};
  }

  auto trait = [&](std::string nom, int index, int x1, int y1, int x2, int y2, bool epais) {
    Element& l = add(Kind::Line, std::move(nom), index);
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    l.border_color = epais ? s.trait_epais : s.trait;
    l.border_width = epais ? 2 : 1;
  };
  for (int k = 0; k < nb_traits; ++k) {
    const int y = haut_echelle + pas_echelle * k;
    trait("Ligne1", k, x_echelle, y, x_fin_echelle, y, k % 5 == 4);
  }
  // The axes above and on both sides of the bars.
  trait("Ligne2", -1, x_echelle, haut_barre - 15, x_fin_echelle, haut_barre - 15, true);
  trait("Ligne3", -1, x_echelle, haut_barre, x_echelle, 6420, false);
  trait("Ligne4", -1, x_fin_echelle, haut_barre, x_fin_echelle, 6420, false);

  // A frame around the title.
  Element& cadre = add(Kind::Shape, "Forme1", 0);
  cadre.left = 120, cadre.top = 120, cadre.width = 4905, cadre.height = 615;
  cadre.border_color = s.trait;

  Element& fond = label("Etiquette2", 0, 0, 5145, 6420);
  fond.back = rgb(0, 0, 0);
}

void Feuille7::on_load() {
  top = liens_.position.haut + 1190;
  left = liens_.position.gauche + 2775;
  DataFile& ini = liens_.ini;
  ini.lire_ini_si_besoin();
  std::array<long long, 10> compte{};
  long long grilles = 0;
  for (int b = 0; b < 10; ++b) {
    compte[b] = compte_lu(ini.lire_nombre(cle_tranche(b)));
    nombre_[b]->caption = std::to_string(compte[b]);
    grilles += compte[b];
  }
  parties_->caption = avec_signe(grilles) + " parties";
  speak_caption(*parties_);
  // Each bar is read with its range, its count and, as its length shows it, its share of the games.
  for (int b = 0; b < 10; ++b) {
    Element& barre = *tranche_[b];
    barre.accessible.role = Role::StaticText;
    barre.accessible.name = std::string(tranches[b]) + " : " + nombre_[b]->caption;
    const long pour_cent =
        grilles == 0 ? 0 : std::lround(100.0 * static_cast<double>(compte[b]) / static_cast<double>(grilles));
    barre.accessible.description = std::to_string(pour_cent) + " %";
  }
  if (grilles == 0) return;
  for (int b = 0; b < 10; ++b) {
    const double part = static_cast<double>(compte[b]) / static_cast<double>(grilles);
    tranche_[b]->height =
        std::min(hauteur_barre + static_cast<int>(std::lround(hauteur_totale * part)), bas_graphique - haut_barre);
  }
}

}  // namespace zok
