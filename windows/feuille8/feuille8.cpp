// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille8/feuille8.h"

#include <algorithm>
#include <cmath>

#include "rules/display.h"
#include "rules/platform.h"
#include "rules/position.h"
#include "windows/bouton_ok.h"
#include "windows/conseil.h"

namespace zok {

namespace {

// Shows, for one or two players, what their choices cost, and corrects the figures while the
// window is open. `analyser` stores the analyses, `montrer` rewrites the whole text from
// `joueurs_`, and `affiner` starts the games that refine the estimated costs. Each refined cost
// comes back through an app event to `affine`, which puts it in the analysis and calls `montrer`
// again. `numero_` ties a cost to the run that asked for it, so one from an earlier run is
// dropped. `design` must have made the labels before `montrer` writes to them.
constexpr int largeur_bloc = 6840, haut_ligne = 240, haut_liste = 1680;
constexpr const char* noms_colonnes[3] = {"descendante", "montante", "libre"};

// Rounds to a tenth before writing: 5.26 becomes 52.6, rounds to 53 and gives 5.3.
std::string points(double x, char separateur) { return affichage(std::round(x * 10) / 10, separateur); }

std::string nom_case(int cellule) {
  return std::string(noms_lignes[static_cast<std::size_t>(cellule % 13)]) + " " + noms_colonnes[cellule / 13];
}

std::string texte_des(const Des& des) {
  std::string t;
  for (int d : des) t += (t.empty() ? "" : " ") + std::to_string(d);
  return t;
}

std::string texte_decision(const Des& des, const strategie::Decision& d) {
  return d.est_case() ? nom_case(d.cellule) : texte_garde(des, d.garde);
}

// "Tour 26 : 1er lancer 2 3 1 6 4, garder 2 3 plutôt que garder 6 6 6 (5,3)".
std::string texte_choix(int tour, const strategie::ChoixJoue& c, char separateur) {
  const strategie::Position& p = c.choix.position;
  return "Tour " + std::to_string(tour) + " : " + std::to_string(p.lancers) + (p.lancers == 1 ? "er" : "e") +
         " lancer " + texte_des(p.des) + ", " + texte_decision(p.des, c.choix.jouee) + " plutôt que " +
         texte_decision(p.des, c.choix.meilleure) + " (" + points(c.cout(), separateur) + ")";
}

// What a screen reader says of a text is the text shown.
void dire(Element& e, std::string texte) {
  e.caption = std::move(texte);
  e.accessible.role = Role::StaticText;
  e.accessible.name = e.caption;
  e.visible = true;
}

}  // namespace

Feuille8::Feuille8(App& a, PositionJeu position) : Form(a, "Feuille8"), position_(position) {}

void Feuille8::analyser(std::vector<Joueur> joueurs, std::optional<strategie::Evaluateur> expert,
                        const strategie::ReglageCout& affinage) {
  joueurs_ = std::move(joueurs);
  expert_ = std::move(expert);
  reglage_ = affinage;
  if (!loaded()) return;
  montrer();
  tell(lecture(*this));  // read again, filled
  affiner();
}

void Feuille8::design() {
  caption = "Zok (Analyse)";
  left = 1200, top = 1200, width = largeur_bloc + 240, height = haut_liste + 1200;
  back = rgb(192, 192, 192);
  font = {"Arial", 8.25, true};

  for (int p = 0; p < 2; ++p) {
    Bloc& b = blocs_[static_cast<std::size_t>(p)];
    const int x = 240 + largeur_bloc * p;
    auto ligne = [&](const char* nom, int index, int y) -> Element& {
      // Both blocks use the same control names, so the second block's indexes start at 20: its
      // `coup` labels run from 20 to 39, the first block's from 0 to 19.
      Element& e = label(nom, static_cast<int>(nb_lignes) * p + index, x, y, largeur_bloc - 240, haut_ligne);
      e.transparent = true;
      return e;
    };
    b.nom = &ligne("nom", 0, 240);
    b.nom->font = {"Arial", 12, true};
    b.perdu = &ligne("perdu", 0, 600);
    b.precision = &ligne("precision", 0, 840);
    b.definition = &ligne("definition", 0, 1080);
    b.definition->font = {"Arial", 8.25, false};
    b.entete = &ligne("entete", 0, 1440);
    for (std::size_t t = 0; t < nb_lignes; ++t) {
      b.coups[t] = &ligne("coup", static_cast<int>(t), haut_liste + haut_ligne * static_cast<int>(t));
      b.coups[t]->font = {"Arial", 8.25, false};
    }
    b.autres = &ligne("autres", 0, haut_liste);
  }
  ok_ = &bouton_ok(label("ok8", 240, 0, 660, 375), "&OK", rgb(192, 192, 192), rgb(0, 0, 0));
  ok_->access_letter = true;
  ok_->accessible.role = Role::Button;
  ok_->accessible.name = "OK";
  ok_->on_click = [this](int) { app.unload(*this); };
}

// Beside the main window, on the right, else on the left, else where the screen has room.
void Feuille8::on_load() {
  width = largeur_bloc * static_cast<int>(std::max<std::size_t>(1, joueurs_.size())) + 240;
  // Before the placing, because it sets `height`, which `position_visible` needs.
  montrer();
  const Platform::Area ecran = app.platform.screen_area();
  long long x = position_.gauche + largeur_jeu;
  if (x + width > ecran.left + ecran.width) x = position_.gauche - width;
  const Position place = position_visible(std::max<long long>(x, ecran.left), position_.haut, width, height, ecran);
  left = place.left;
  top = place.top;
  tell(lecture(*this));  // read whole as it opens
  affiner();
}

void Feuille8::on_unload() {
  // A cost already posted can still arrive after the close; the new number makes `affine` refuse
  // it.
  ++numero_;
  affinage_.reset();
}

void Feuille8::affiner() {
  ++numero_;
  affinage_.reset();
  estimes_.clear();
  std::vector<strategie::Choix> choix;
  for (std::size_t p = 0; p < joueurs_.size(); ++p)
    for (std::size_t k = 0; k < joueurs_[p].analyse.estimes.size(); ++k) {
      // Filled in step with `choix`, so the index `i` of a result finds its player and estimate:
      // with two estimates for player 0 and one for player 1, `i` = 2 gives (1, 0).
      estimes_.emplace_back(p, k);
      choix.push_back(joueurs_[p].analyse.estime(k).choix);
    }
  if (!expert_ || choix.empty()) return;
  const int numero = numero_;
  // The coach's seed: a decision is given the figure the coach gave it.
  affinage_ = std::make_unique<strategie::Affinage>(
      std::move(choix), *expert_, 1,
      [this, numero](std::size_t i, const strategie::CoutJoue& r) {
        // Only posts: `joueurs_` and the labels are touched by `affine`, inside an app event. The
        // cost is copied because `r` is a reference that may not last until then.
        app.post([this, numero, i, cout = r.cout] { affine(numero, i, cout); });
      },
      reglage_);
}

void Feuille8::affine(int numero, std::size_t i, double cout) {
  // Tested before `estimes_[i]` is read, as a later run may have emptied or refilled that list.
  if (numero != numero_ || !loaded()) return;
  const auto [p, k] = estimes_[i];
  joueurs_[p].analyse.affiner(k, cout);
  montrer();
}

void Feuille8::montrer() {
  const char separateur = app.platform.decimal_separator();
  std::size_t lignes = 0;  // the longest list
  for (std::size_t p = 0; p < 2; ++p) {
    Bloc& b = blocs_[p];
    // Hidden first: `dire` shows again only what gets a text, so nothing remains from an earlier,
    // longer list.
    for (Element* e : {b.nom, b.perdu, b.precision, b.definition, b.entete, b.autres}) e->visible = false;
    for (Element* e : b.coups) e->visible = false;
    if (p >= joueurs_.size()) continue;
    dire(*b.nom, joueurs_[p].nom);
    if (!expert_) {
      dire(*b.perdu, texte_preparation);
      continue;
    }
    const strategie::AnalysePartie& a = joueurs_[p].analyse;
    dire(*b.perdu, "Points perdus : " + points(a.perdu(), separateur));
    dire(*b.precision, "Précision : " + std::to_string(std::lround(a.precision())) + " % des choix");
    dire(*b.definition, "(la part des dés gardés et des cases jouées qui étaient le meilleur choix)");
    // Every decision that cost something, the costliest first; the rest in one sum.
    std::vector<std::pair<int, const strategie::ChoixJoue*>> couteux;
    // Sums every cost, then loses each one listed by name, which leaves the cost of the unlisted
    // choices.
    double reste = 0;
    for (const strategie::CoutCoup& c : a.coups)
      for (const strategie::ChoixJoue& x : c.choix) {
        if (!x.meilleur()) couteux.emplace_back(c.tour, &x);
        reste += x.cout();
      }
    // Stable, so choices of equal cost stay in the order of the moves.
    std::stable_sort(couteux.begin(), couteux.end(),
                     [](const auto& x, const auto& y) { return x.second->cout() > y.second->cout(); });
    if (couteux.size() > nb_lignes) couteux.resize(nb_lignes);
    dire(*b.entete, couteux.empty() ? "Tous les choix étaient les meilleurs." : "Les choix qui ont coûté des points :");
    for (std::size_t k = 0; k < couteux.size(); ++k) {
      dire(*b.coups[k], texte_choix(couteux[k].first, *couteux[k].second, separateur));
      reste -= couteux[k].second->cout();
    }
    if (!couteux.empty()) {
      b.autres->top = haut_liste + haut_ligne * static_cast<int>(couteux.size());
      // Tested as it would be displayed: a remainder of 0.04, or the tiny error left by the
      // subtractions, rounds to 0 tenths and counts as nothing lost.
      dire(*b.autres, std::round(reste * 10) <= 0 ? "Les autres choix étaient les meilleurs."
                                                  : "Les autres choix : " + texte_points(reste, separateur));
    }
    // One line more than the listed choices, for `autres`: 3 choices make 4 lines, which puts the
    // button at 1680 + 960 + 120 = 2760.
    lignes = std::max(lignes, couteux.empty() ? 0 : couteux.size() + 1);
  }
  // No band left empty under the last line.
  ok_->top = haut_liste + haut_ligne * static_cast<int>(lignes) + 120;
  height = ok_->top + 495;
}

}  // namespace zok
