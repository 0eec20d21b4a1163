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

// Why the dice or the roll button take no click now, for the screen reader; empty when they do.
std::string Feuille1::refus_jeu() const {
  if (partie_finie()) return "La partie est finie.";
  if (tour_ordinateur()) return "L'ordinateur joue.";
  if (joueurs.relecture()) return "Partie en relecture.";
  return {};
}

std::string Feuille1::refus_des() const {
  if (std::string refus = refus_jeu(); !refus.empty()) return refus;
  if (partie.lancers == 0) return "Lancez d'abord les dés.";
  if (partie.lancers == 3) return "Plus de lancer : choisissez une case.";
  return {};
}

// The choice of the dice after a click: shown when it changed, else the reason told.
void Feuille1::choisir_des(bool change) {
  if (change)
    vue_des.colorer(partie.a_relancer);
  else
    tell(refus_des());
}

void Feuille1::interrupteur_click(int k) {
  if (!clic_pris()) return tell(refus_des());
  choisir_des(basculer_de(partie, k));
}

// The click on the die has come first and toggled it; the other dice of its face follow it.
void Feuille1::interrupteur_dblclick(int k) {
  if (!clic_pris()) return tell(refus_des());
  choisir_des(basculer_face(partie, k));
}

void Feuille1::inv_rv_click() {
  if (!clic_pris()) return tell(refus_des());
  choisir_des(inverser(partie));
}

void Feuille1::rouge_click() {
  if (!clic_pris()) return tell(refus_des());
  choisir_des(garder_tout(partie));
}

void Feuille1::vert_click() {
  if (!clic_pris()) return tell(refus_des());
  choisir_des(relancer_tout(partie));
}

void Feuille1::bloquer_menus() {
  for (const char* item : {"M_Nbj", "M_nom", "M_Couleurs", "M_Ouvrir"}) menu(item).enabled = false;
}

}  // namespace zok
