// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille4/feuille4.h"

#include <utility>

#include "game/sheet.h"

#include "game/texte.h"
#include "rules/cles.h"
#include "rules/display.h"
#include "rules/platform.h"
#include "rules/tables.h"
#include "windows/accessible.h"
#include "windows/bouton_ok.h"

namespace zok {

namespace {

// What the count of grid line l = 1..13 tells, and the legend entry that explains it.
enum class Sens { ParCase, ParPartie, ScoreParCase };

constexpr Sens sens(int l) {
  if (l <= 6) return Sens::ParCase;
  if (l == 10 || l == 11) return Sens::ScoreParCase;
  return Sens::ParPartie;
}

// The count of line l is its points per game divided by this: the dice of the face per cell for the
// faces, the times it was made per game for the fixed-score lines, the points per cell for Maxi and
// Mini.
constexpr double diviseur_compte(int l) {
  switch (sens(l)) {
    case Sens::ParCase: return 3.0 * l;
    case Sens::ScoreParCase: return 3.0;
    case Sens::ParPartie: return l <= 9 ? (l - 6) * 10.0 : (l - 8) * 10.0;
  }
  return 1;
}

// The two looks. Each figure has the colour of the legend entry that says what it counts. The
// second look sets every text in a black strip, the rows of a block running as continuous bands.
struct Style {
  Color texte;                // row labels, the average score and its game count
  Color fond_texte;
  bool textes_opaques;
  Color fond_compte;          // behind the counts and their legends
  Color contribution, fond_contribution;
  Color par_case, par_partie, score_par_case;
  Color pourcent;
  Color trait;
  int largeur_compte, largeur_contribution, hauteur_rangee;
};

constexpr Style standard{rgb(0, 0, 0),       rgb(255, 255, 255), false,           rgb(255, 255, 255),
                         rgb(255, 255, 255), rgb(0, 128, 128),   rgb(0, 0, 128),  rgb(128, 0, 0),
                         rgb(224, 112, 0),   rgb(0, 0, 0),       rgb(96, 96, 96), 690, 690, 285};
constexpr Style contraste{rgb(255, 255, 255), rgb(0, 0, 0),      true,              rgb(0, 0, 0),
                          rgb(255, 255, 0),   rgb(0, 0, 0),      rgb(0, 255, 255),  rgb(255, 110, 110),
                          rgb(255, 170, 0),   rgb(0, 255, 0),    rgb(255, 255, 0),  750, 700, 300};

Color couleur(const Style& s, Sens n) {
  switch (n) {
    case Sens::ParCase: return s.par_case;
    case Sens::ParPartie: return s.par_partie;
    case Sens::ScoreParCase: return s.score_par_case;
  }
  return s.texte;
}

// Rows of the two blocks: lines "1" to "6" then the bonus row on the left, "-11" to "Zok" on the right.
constexpr int haut_rangee(int l) { return 120 + 480 * (l <= 6 ? l - 1 : l - 7); }
constexpr int rangee_bonus = 3000;
constexpr int x_eti(int l) { return l <= 6 ? 120 : 2100; }
constexpr int x_compte(int l) { return l <= 6 ? 525 : 2895; }
constexpr int x_contribution(int l) { return l <= 6 ? 1275 : 3645; }

}  // namespace

Feuille4::Feuille4(App& a, Liens liens) : Form(a, "Feuille4"), liens_(std::move(liens)) {}

void Feuille4::design() {
  const bool second = liens_.look == Look::Contraste;
  const Style& s = second ? contraste : standard;
  caption = "Zok (Statistiques)";
  // The window is a little taller than its design height so that the whole of "OK" shows.
  left = 3420, top = 2910, width = 4410, height = 5430;
  back = rgb(192, 192, 192);
  fore = s.texte;
  font = {"Arial", 8.25, true};

  auto texte = [&](std::string nom, int index, int x, int y, int w, int h) -> Element& {
    Element& e = label(std::move(nom), index, x, y, w, h);
    e.back = s.fond_texte;
    e.transparent = !s.textes_opaques;
    return e;
  };
  auto compte = [&](std::string nom, int index, int x, int y, int w, int h, Sens sens) -> Element& {
    Element& e = label(std::move(nom), index, x, y, w, h);
    e.fore = couleur(s, sens);
    e.back = s.fond_compte;
    return e;
  };
  auto contribution = [&](std::string nom, int index, int x, int y, int w, int h) -> Element& {
    Element& e = label(std::move(nom), index, x, y, w, h);
    e.fore = s.contribution;
    e.back = s.fond_contribution;
    return e;
  };

  // OK stands in the bottom right corner, whole inside the window and right of the legend.
  Element& ok4 = bouton_ok(label("ok4", 3900, 5040, 480, 375), "OK", rgb(192, 192, 192), rgb(0, 0, 0));
  ok4.on_click = [this](int) {
    liens_.jeu();
    app.unload(*this);
  };

  const int h = s.hauteur_rangee;
  for (int l = 1; l <= 13; ++l) {
    etim_[l - 1] = &compte("etim", l - 1, x_compte(l), haut_rangee(l), s.largeur_compte, h, sens(l));
    etis_[l - 1] = &contribution("etis", l - 1, x_contribution(l), haut_rangee(l), s.largeur_contribution, h);
  }
  colm_ = &compte("colm", -1, x_compte(1), rangee_bonus, s.largeur_compte, h, Sens::ParPartie);
  cols_ = &contribution("cols", -1, x_contribution(1), rangee_bonus, s.largeur_contribution, h);
  cols_->caption = "12,35";
  for (Element* e : etim_) e->align = Align::Right;
  for (Element* e : etis_) e->align = Align::Right;
  colm_->align = cols_->align = Align::Right;

  const Font police_ligne{"Arial", 9.75, true};
  Element& col = texte("col", -1, x_eti(1), rangee_bonus, x_compte(1) - x_eti(1), h);
  col.caption = "+30";
  col.font = police_ligne;
  for (int l = 1; l <= 13; ++l) {
    Element& eti = texte("eti", l - 1, x_eti(l), haut_rangee(l), x_compte(l) - x_eti(l), h);
    eti.caption = noms_lignes[l - 1];
    eti.font = police_ligne;
  }

  // The average score: in the second look it reads "Moyenne 640 sur 12 parties" along one strip, the
  // smaller words standing on the same base line as the figure.
  if (second) {
    Element& moyenne = texte("moyenne", -1, 120, 3585, 1050, 375);
    moyenne.caption = "Moyenne ";
    moyenne.font = {"Arial", 12, true};
    moyenne.align = Align::Right;
    etitm_ = &texte("etitm", -1, 1170, 3480, 1260, 480);
    etitm_->fore = s.contribution;
    etitm_->align = Align::Center;
    nbpartie_ = &texte("nbpartie", -1, 2430, 3585, 1920, 375);
    nbpartie_->caption = "sur";
    nbpartie_->font = {"Arial", 12, true};
  } else {
    etitm_ = &texte("etitm", -1, 360, 3480, 1935, 480);
    nbpartie_ = &texte("nbpartie", -1, 600, 3960, 1900, 225);
    nbpartie_->caption = "Moyenne sur";
    nbpartie_->font.bold = false;
  }
  etitm_->font = {"Arial", 18, true};

  const int x_pourcent = second ? 120 : 360, y_pourcent = second ? 4110 : 4185;
  for (int f = 0; f < 6; ++f) {
    pourcent_[f] = &texte("pourcent", f, x_pourcent, y_pourcent + 180 * f, 1920, 180);
    pourcent_[f]->fore = s.pourcent;
    pourcent_[f]->font = {"Arial", 6.75, second};
  }

  // The second look's legend reaches down beside OK: it ends before OK begins.
  const int x_legende = second ? 2100 : 2520, y_legende = second ? 4110 : 3510;
  const int largeur_legende = second ? 1740 : 1860;
  contribution("contrib", 0, x_legende, y_legende, largeur_legende, 255).caption = "contribution au score";
  constexpr const char* explications[3] = {"nombre par case", "nombre par partie", "score par case"};
  constexpr Sens sens_explic[3] = {Sens::ParCase, Sens::ParPartie, Sens::ScoreParCase};
  for (int i = 0; i < 3; ++i)
    compte("explic", i, x_legende, y_legende + 300 * (i + 1), largeur_legende, 255, sens_explic[i]).caption =
        explications[i];
  // The figures are read as a table: a row per line and the bonus, the count (told with what its
  // colour says it counts) and the contribution to the score.
  AccessibleTable figures;
  figures.name = "Statistiques";
  figures.rows.assign(noms_lignes.begin(), noms_lignes.end());
  figures.rows.emplace_back("+30");
  figures.columns = {"nombre", "contribution au score"};
  tables = {std::move(figures)};

  // A rule under every row, and one under the average score.
  auto souligner = [&](int index, int x1, int x2, int y) {
    Element& trait = add(Kind::Line, "sousligne", index);
    trait.x1 = x1, trait.x2 = x2, trait.y1 = trait.y2 = y;
    trait.border_color = s.trait;
  };
  const int dessous = h + (second ? 0 : 15);
  for (int l = 1; l <= 13; ++l)
    souligner(l - 1, x_eti(l), x_contribution(l) + s.largeur_contribution, haut_rangee(l) + dessous);
  souligner(13, x_eti(1), x_contribution(1) + s.largeur_contribution, rangee_bonus + dessous);
  souligner(14, second ? 120 : 360, second ? 4350 : 2295, 3960 - (second ? 0 : 15));

  Element& dessin2 = add(Kind::Image, "Dessin2");
  dessin2.left = -480, dessin2.top = -1080, dessin2.width = 5400, dessin2.height = 6450;
  dessin2.picture = ":/swirl.png";
}

void Feuille4::on_load() {
  top = liens_.position.haut + 2240;
  left = liens_.position.gauche + 2780;
  DataFile& ini = liens_.ini;
  ini.lire_ini_si_besoin();
  const char sep = app.platform.decimal_separator();

  std::array<long long, 7> faces{};
  long long des = 0;
  for (int f = 1; f <= 6; ++f) des += faces[f] = compte_lu(ini.lire_nombre(cle_face(f)));
  if (des == 0) des = 1;
  for (int f = 1; f <= 6; ++f)
    pourcent_[f - 1]->caption = avec_signe(f) + " : " + affichage(100.0 * static_cast<double>(faces[f]) / static_cast<double>(des), sep) + " %";

  long long parties = compte_lu(ini.lire_nombre(cle_nb_parties));
  nbpartie_->caption += avec_signe(parties) + " parties";
  if (parties == 0) parties = 1;
  const double n = static_cast<double>(parties);

  const long long score_total = ini.lire_nombre(cle_score_total);
  long long bonus = score_total;
  for (int l = 1; l <= 13; ++l) {
    const long long points = ini.lire_nombre(cle_ligne(l));
    bonus -= points;
    etis_[l - 1]->caption = affichage(static_cast<double>(points) / n, sep);
    etim_[l - 1]->caption = affichage(static_cast<double>(points) / n / diviseur_compte(l), sep);
  }
  etitm_->caption = affichage(static_cast<double>(score_total) / n, sep);
  cols_->caption = affichage(static_cast<double>(bonus) / n, sep);
  colm_->caption = affichage(static_cast<double>(bonus) / n / 30, sep);
  decrire();
  tell(lecture(*this));  // read whole as it opens
}

void Feuille4::decrire() {
  constexpr const char* explications[3] = {"nombre par case", "nombre par partie", "score par case"};
  auto cellule = [&](Element& e, int rangee, int colonne, std::string_view quoi) {
    e.accessible.role = Role::Cell;
    e.accessible.name = tables[0].rows[static_cast<std::size_t>(rangee)] + ", " + std::string(quoi) + " : " + e.caption;
    e.accessible.table = 0, e.accessible.row = rangee, e.accessible.column = colonne;
  };
  for (int l = 1; l <= 13; ++l) {
    cellule(*etim_[l - 1], l - 1, 0, explications[static_cast<int>(sens(l))]);
    cellule(*etis_[l - 1], l - 1, 1, "contribution au score");
  }
  cellule(*colm_, 13, 0, explications[static_cast<int>(Sens::ParPartie)]);
  cellule(*cols_, 13, 1, "contribution au score");
  etitm_->accessible.role = Role::StaticText;
  etitm_->accessible.name = "Moyenne : " + etitm_->caption;
  for (Element* e : pourcent_) speak_caption(*e);
  speak_caption(*nbpartie_);
}

}  // namespace zok
