// The roll button, the choice of dice to keep between rolls, and how the dice are drawn.

#include <algorithm>

#include "app/platform.h"
#include "app/program.h"
#include "ui/feuille1.h"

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

}  // namespace

bool Feuille1::affiche_jeu() const { return !relecture || mode->caption == "1"; }

bool Feuille1::choix_des_permis() const { return lancers > 0 && lancers < 3; }

void Feuille1::lancer() {
  // The button is disabled in both cases; a call from elsewhere must not roll past the turn's end.
  if (lancers >= 3 || partie_finie()) return;
  ranger_noms();
  derniere_case = aucune;
  if (std::all_of(a_relancer.begin(), a_relancer.end(), [](int r) { return r == 0; })) {
    prog.platform.message("Vous devez lancer au moins un dé.", "Zok");
    return;
  }
  if (nb_remplies == 0) bloquer_menus();
  cascade.raz_combinaisons();
  prog.platform.reseed();
  // A replay has put the recorded dice in place already: nothing is rolled, counted or recorded.
  if (!relecture) {
    MoveHistory& h = prog.historique;
    for (int k = 0; k < 5; ++k) {
      if (lancers == 0 || a_relancer[k] == 1) {
        des[k] = std::min(6, static_cast<int>(6 * prog.platform.random()) + 1);
        ++compte_faces[des[k]];
      }
      cascade.compter_face(des[k]);
      h.valeur_hist[k][lancers][nb_remplies] = des[k];
      if (lancers != 0) h.relance_hist[k][lancers][nb_remplies] = a_relancer[k];
    }
  }
  ++lancers;
  lancers_avant = lancers;
  if (affiche_jeu()) afficher_des();
  somme_des = somme(des);
  construire_aides();
  if (lancers == 3) {
    lancer_bouton->enabled = false;
    if (affiche_jeu()) msg->caption = noms[joueur] + " : case ?";
  } else if (affiche_jeu()) {
    msg->caption = texte_coup(noms[joueur], lancers + 1);
  }
}

void Feuille1::interrupteur_click(int k) {
  if (!choix_des_permis()) return;
  a_relancer[k] = 1 - a_relancer[k];
  colorer_des(k);
}

// The click on the die has come first and toggled it; the other dice of its face follow it.
void Feuille1::interrupteur_dblclick(int k) {
  if (!choix_des_permis()) return;
  for (int j = 0; j < 5; ++j)
    if (j != k && des[j] == des[k] && a_relancer[j] != a_relancer[k]) interrupteur_click(j);
}

void Feuille1::inv_rv_click() {
  if (!choix_des_permis()) return;
  for (int& r : a_relancer) r = 1 - r;
  colorer_des(5);
}

void Feuille1::rouge_click() {
  if (!choix_des_permis()) return;
  a_relancer.fill(0);
  colorer_des(5);
}

void Feuille1::vert_click() {
  if (!choix_des_permis()) return;
  a_relancer.fill(1);
  colorer_des(5);
}

void Feuille1::afficher_des() {
  for (int k = 0; k < 5; ++k)
    for (int pip = 0; pip < 7; ++pip) forme3[7 * k + pip]->visible = pip_visible(pip, des[k]);
}

void Feuille1::effacer_des() {
  for (Element* pip : forme3) pip->visible = false;
}

// The kept and to-roll colours are those of the two invert squares.
void Feuille1::colorer_des(int k) {
  const Color garde = inv_rv[0]->back, relance = inv_rv[1]->back;
  if (k < 5) {
    indic[k]->back = indic[k]->back == garde ? relance : garde;
    return;
  }
  for (int j = 0; j < 5; ++j) indic[j]->back = a_relancer[j] == 0 ? garde : relance;
}

void Feuille1::bloquer_menus() {
  for (const char* item : {"M_Nbj", "M_nom", "M_Couleurs", "M_Ouvrir"}) menu(item).enabled = false;
}

}  // namespace zok
