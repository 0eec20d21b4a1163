// A click on a cell: the turn ends by filling or striking one free cell of the player's own sheet, or
// the last move is taken back by clicking its cell again before the next roll.

#include "app/platform.h"
#include "app/program.h"
#include "ui/feuille1.h"

namespace zok {

bool Feuille1::libre(int i) const { return cas[i]->caption == " "; }

int Feuille1::score_case(int i) const {
  const int ligne = i % 13;
  const int paire = ligne == ligne_maxi ? valeur_case(i + 1) : ligne == ligne_mini ? valeur_case(i - 1) : 0;
  return score_ligne(tables, des, ligne, paire);
}

void Feuille1::cas_click(int i) {
  if (!libre(i) && relecture) clic_invalide = true;
  cacher_indication();
  if (i == derniere_case && !partie_finie()) {
    reprendre_coup(i);
    return;
  }
  if (autre_feuille(i) || lancers == 0 || !libre(i)) return;
  menu("M_Ouvrir").enabled = false;
  if (!relecture) {
    prog.historique.coups_joues[nb_remplies] = lancers;
    prog.historique.case_jouee[nb_remplies] = i;
  }
  if (lancers != 3 && confirmer_valider &&
      !prog.platform.ask("Voulez vous remplir cette case ?  Il vous reste" + avec_signe(3 - lancers) + " coup(s).",
                         "Zok"))
    return;

  Element& cellule = *cas[i];
  const Color fond_avant = cellule.back;
  const int ligne = i % 13;
  const int score = score_case(i);
  const int combinaison = couleur_combinaison(tables, tables.signature(des));
  if (couleurs && combinaison >= 0) cellule.back = palette(combinaison);
  if (score > 0) {
    cellule.caption = std::to_string(score);
    const Compteurs c = compteurs_ligne(ligne, score);
    nb_carres[joueur] += c.carres;
    nb_zoks[joueur] += c.zoks;
  } else {
    if (confirmer_barrer) {
      const Color fond = cellule.back;
      cellule.back = palette(15);
      const bool oui = prog.platform.ask("Voulez vous barrer cette case ?", "Zok");
      // Refused, the cell stays free in the colour it had, not in that of the dice it was not used with.
      cellule.back = oui ? fond : fond_avant;
      if (!oui) return;
    }
    cellule.caption.clear();
    cellule.back = couleur_barree(cellule.back);
  }

  ++nb_remplies;
  texte_voisine = " ";
  calculer_totaux(joueur, i);
  if (nb_joueurs == 2) changer_joueur();
  if (affiche_jeu()) {
    a_relancer_sauve = a_relancer;
    a_relancer.fill(1);
    colorer_des(5);
    aid[0]->caption.clear();
    aid[1]->caption.clear();
  }
  derniere_case = i;
  bilan_partie();
  if (!partie_finie()) {
    lancer_bouton->enabled = true;
    effacer_des();
    msg->caption = noms[joueur] + " : 1° coup";
    lancers = 0;
  }
}

// Puts the sheet, the counters, the dice and the turn back as they were just before cell i was used.
void Feuille1::reprendre_coup(int i) {
  const int proprietaire = nb_joueurs == 2 ? 1 - joueur : joueur;
  --nb_remplies;
  const Compteurs c = compteurs_ligne(i % 13, valeur_case(i));
  nb_carres[proprietaire] -= c.carres;
  nb_zoks[proprietaire] -= c.zoks;
  cas[i]->caption = " ";
  cas[i]->back = couleur_col[i / 13]->back;
  derniere_case = aucune;
  if (!relecture) {
    aid[0]->caption = textes_aide[0];
    aid[1]->caption = textes_aide[1];
    a_relancer = a_relancer_sauve;
    colorer_des(5);
    afficher_des();
    lancers = lancers_avant;
    if (lancers < 3) {
      msg->caption = texte_coup(noms[proprietaire], lancers + 1);
    } else {
      msg->caption = noms[proprietaire] + " : case ?";
      lancer_bouton->enabled = false;
    }
  }
  // Also closes again the cell of an ordered column that the move had opened.
  texte_voisine = "";
  calculer_totaux(proprietaire, i);
  if (nb_joueurs == 2) changer_joueur();
}

void Feuille1::changer_joueur() {
  jou_vali[0]->back = palette(12 - 2 * joueur);
  jou_vali[1]->back = palette(10 + 2 * joueur);
  joueur = 1 - joueur;
}

}  // namespace zok
