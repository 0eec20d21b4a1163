// SPDX-License-Identifier: GPL-3.0-or-later
// The roll button, the choice of dice to keep between rolls, and how the dice are drawn.

#include <algorithm>

#include "rules/platform.h"
#include "windows/feuille1/couleurs_des.h"
#include "windows/feuille1/feuille1.h"

namespace zok {
namespace {

// Pips of a die: 0 1 2 on the top row, 3 4 5 on the bottom row, 6 in the centre.
bool pip_visible(int pip, int face) {
  switch (pip) {
    case 6: return face % 2 == 1;
    case 2: case 3: return face > 1;
    case 0: case 5: return face > 3;
    default: return face == 6;
  }
}

// Dice thrown by the platform's random source, reseeded before every roll.
class DesDeLaPlateforme : public SourceDes {
 public:
  explicit DesDeLaPlateforme(Platform& platform) : platform_(platform) {}
  void nouveau_lancer() override { platform_.reseed(); }
  int tirer() override { return std::min(6, static_cast<int>(6 * platform_.random()) + 1); }

 private:
  Platform& platform_;
};

}  // namespace

bool Feuille1::affiche_jeu() const { return !joueurs.relecture() || session.relecture.par_lancer; }

void Feuille1::lancer() {
  // The button is disabled in both cases; a call from elsewhere must not roll past the turn's end.
  if (!partie.lancer_possible() || !clic_pris()) return;
  ranger_noms();
  montrer_lancer(lancer_des());
  conseiller();
}

Lancer Feuille1::lancer_des() {
  DesDeLaPlateforme des(app.platform);
  return zok::lancer(partie, des);
}

void Feuille1::montrer_lancer(Lancer lancer) {
  if (lancer == Lancer::impossible) return;
  if (lancer == Lancer::aucun_de) {
    app.platform.message("Vous devez lancer au moins un dé.", "Zok");
    return;
  }
  if (partie.nb_remplies == 0) bloquer_menus();
  if (affiche_jeu()) afficher_des();
  construire_aides();
  const std::string& nom = noms[partie.joueur];
  if (partie.lancers == 3) {
    lancer_bouton->enabled = false;
    if (affiche_jeu()) msg->caption = nom + " : case ?";
  } else if (affiche_jeu()) {
    msg->caption = texte_coup(nom, partie.lancers + 1);
  }
}

void Feuille1::interrupteur_click(int k) {
  if (!clic_pris()) return;
  if (basculer_de(partie, k)) colorer_des();
}

// The click on the die has come first and toggled it; the other dice of its face follow it.
void Feuille1::interrupteur_dblclick(int k) {
  if (!clic_pris()) return;
  if (basculer_face(partie, k)) colorer_des();
}

void Feuille1::inv_rv_click() {
  if (!clic_pris()) return;
  if (inverser(partie)) colorer_des();
}

void Feuille1::rouge_click() {
  if (!clic_pris()) return;
  if (garder_tout(partie)) colorer_des();
}

void Feuille1::vert_click() {
  if (!clic_pris()) return;
  if (relancer_tout(partie)) colorer_des();
}

void Feuille1::afficher_des() {
  for (int k = 0; k < 5; ++k)
    for (int pip = 0; pip < 7; ++pip) forme3[7 * k + pip]->visible = pip_visible(pip, partie.des[k]);
}

void Feuille1::effacer_des() {
  for (Element* pip : forme3) pip->visible = false;
}

void Feuille1::colorer_des() {
  for (int k = 0; k < 5; ++k) indic[k]->back = partie.a_relancer[k] == 0 ? couleur_garde : couleur_relance;
}

void Feuille1::bloquer_menus() {
  for (const char* item : {"M_Nbj", "M_nom", "M_Couleurs", "M_Ouvrir"}) menu(item).enabled = false;
}

}  // namespace zok
