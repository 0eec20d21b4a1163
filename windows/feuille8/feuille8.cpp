// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille8/feuille8.h"

#include <algorithm>
#include <cmath>

#include "rules/display.h"
#include "rules/platform.h"
#include "windows/bouton_ok.h"

namespace zok {

namespace {

constexpr int largeur_bloc = 6840, haut_ligne = 240, hauteur = 6600;
constexpr const char* noms_colonnes[3] = {"descendante", "montante", "libre"};

std::string points(double x, char separateur) { return affichage(std::round(x * 10) / 10, separateur); }

std::string nom_case(int cellule) {
  return std::string(noms_lignes[static_cast<std::size_t>(cellule % 13)]) + " " + noms_colonnes[cellule / 13];
}

std::string texte_des(const Des& des) {
  std::string t;
  for (int d : des) t += (t.empty() ? "" : " ") + std::to_string(d);
  return t;
}

// What a screen reader says of a text is the text shown.
void dire(Element& e, std::string texte) {
  e.caption = std::move(texte);
  e.accessible.role = Role::StaticText;
  e.accessible.name = e.caption;
}

}  // namespace

Feuille8::Feuille8(App& a, PositionJeu position) : Form(a, "Feuille8"), position_(position) {}

void Feuille8::design() {
  caption = "Zok (Analyse)";
  left = 1200, top = 1200, width = largeur_bloc + 240, height = hauteur;
  back = rgb(192, 192, 192);
  font = {"Arial", 8.25, true};

  for (int p = 0; p < 2; ++p) {
    Bloc& b = blocs_[static_cast<std::size_t>(p)];
    const int x = 240 + largeur_bloc * p;
    auto ligne = [&](const char* nom, int index, int y, int w) -> Element& {
      Element& e = label(nom, 10 * p + index, x, y, w, haut_ligne);
      e.transparent = true;
      return e;
    };
    b.nom = &ligne("nom", 0, 240, largeur_bloc - 240);
    b.nom->font = {"Arial", 12, true};
    b.perdu = &ligne("perdu", 0, 720, largeur_bloc - 240);
    b.precision = &ligne("precision", 0, 960, largeur_bloc - 240);
    b.entetes[0] = &ligne("entete", 0, 1320, largeur_bloc - 240);
    for (int k = 0; k < 3; ++k)
      b.pires[static_cast<std::size_t>(k)] = &ligne("pire", k, 1560 + haut_ligne * k, largeur_bloc - 240);
    b.entetes[1] = &ligne("entete", 1, 2400, largeur_bloc - 240);
    for (int t = 0; t < 39; ++t) {
      Element& e = label("coup", 39 * p + t, x + 2200 * (t / 13), 2640 + haut_ligne * (t % 13), 2100, haut_ligne);
      e.transparent = true;
      b.coups[static_cast<std::size_t>(t)] = &e;
    }
  }
  ok_ = &bouton_ok(label("ok8", 240, hauteur - 495, 660, 375), "&OK", rgb(192, 192, 192), rgb(0, 0, 0));
  ok_->access_letter = true;
  ok_->accessible.role = Role::Button;
  ok_->accessible.name = "OK";
  ok_->on_click = [this](int) { app.unload(*this); };
}

void Feuille8::on_load() {
  top = position_.haut + 600;
  left = position_.gauche + 600;
  width = largeur_bloc * static_cast<int>(std::max<std::size_t>(1, joueurs.size())) + 240;
  montrer();
  tell(lecture(*this));  // read whole as it opens
  estimes_.clear();
  std::vector<strategie::Choix> choix;
  for (std::size_t p = 0; p < joueurs.size(); ++p)
    for (std::size_t k = 0; k < joueurs[p].analyse.estimes.size(); ++k) {
      estimes_.emplace_back(p, k);
      choix.push_back(joueurs[p].analyse.estimes[k].choix);
    }
  if (!expert || choix.empty()) return;
  const int numero = ++numero_;
  // The coach's seed: a move is given the figure the coach gave it.
  affinage_ = std::make_unique<strategie::Affinage>(
      std::move(choix), *expert, 1,
      [this, numero](std::size_t i, const strategie::CoutJoue& r) {
        app.post([this, numero, i, cout = r.cout] { affine(numero, i, cout); });
      },
      affinage);
}

void Feuille8::on_unload() {
  ++numero_;
  affinage_.reset();
}

void Feuille8::affine(int numero, std::size_t i, double cout) {
  if (numero != numero_ || !loaded()) return;
  const auto [p, k] = estimes_[i];
  joueurs[p].analyse.affiner(k, cout);
  montrer();
}

void Feuille8::montrer() {
  const char separateur = app.platform.decimal_separator();
  for (std::size_t p = 0; p < 2; ++p) {
    Bloc& b = blocs_[p];
    const bool montre = p < joueurs.size();
    for (Element* e : {b.nom, b.perdu, b.precision, b.entetes[0], b.entetes[1]}) e->visible = montre;
    for (Element* e : b.pires) e->visible = false;
    for (Element* e : b.coups) e->visible = false;
    if (!montre) continue;
    const strategie::AnalysePartie& a = joueurs[p].analyse;
    dire(*b.nom, joueurs[p].nom);
    dire(*b.perdu, "Points perdus : " + points(a.perdu, separateur));
    dire(*b.precision, "Précision : " + std::to_string(std::lround(a.precision())) + " % des choix");
    const std::vector<strategie::CoutCoup> pires = a.plus_couteux(3);
    dire(*b.entetes[0], pires.empty() ? "Tous les choix étaient les meilleurs." : "Les coups les plus coûteux :");
    for (std::size_t k = 0; k < pires.size(); ++k) {
      const strategie::CoutCoup& c = pires[k];
      dire(*b.pires[k], "Tour " + std::to_string(c.tour) + " : " + texte_des(c.des) + ", " + nom_case(c.cellule) +
                            " au lieu de " + nom_case(c.conseillee) + " (" + points(c.cout, separateur) + ")");
      b.pires[k]->visible = true;
    }
    dire(*b.entetes[1], "Coût de chaque coup :");
    for (std::size_t t = 0; t < a.coups.size() && t < b.coups.size(); ++t) {
      dire(*b.coups[t], "Tour " + std::to_string(a.coups[t].tour) + " : " + points(a.coups[t].cout, separateur));
      b.coups[t]->visible = true;
    }
  }
}

}  // namespace zok
