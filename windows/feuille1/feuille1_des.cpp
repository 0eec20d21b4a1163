// SPDX-License-Identifier: GPL-3.0-or-later
// The roll button and the choice of dice to keep between rolls; the dice are drawn by `VueDes`.

#include <algorithm>

#include "rules/platform.h"
#include "windows/feuille1/feuille1.h"

namespace zok {
namespace {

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
  vue_feuille.jouee->visible = false;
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
  if (affiche_jeu()) vue_des.montrer(partie.des);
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
  if (basculer_de(partie, k)) vue_des.colorer(partie.a_relancer);
}

// The click on the die has come first and toggled it; the other dice of its face follow it.
void Feuille1::interrupteur_dblclick(int k) {
  if (!clic_pris()) return;
  if (basculer_face(partie, k)) vue_des.colorer(partie.a_relancer);
}

void Feuille1::inv_rv_click() {
  if (!clic_pris()) return;
  if (inverser(partie)) vue_des.colorer(partie.a_relancer);
}

void Feuille1::rouge_click() {
  if (!clic_pris()) return;
  if (garder_tout(partie)) vue_des.colorer(partie.a_relancer);
}

void Feuille1::vert_click() {
  if (!clic_pris()) return;
  if (relancer_tout(partie)) vue_des.colorer(partie.a_relancer);
}

void Feuille1::bloquer_menus() {
  for (const char* item : {"M_Nbj", "M_nom", "M_Couleurs", "M_Ouvrir"}) menu(item).enabled = false;
}

}  // namespace zok
