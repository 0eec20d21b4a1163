// SPDX-License-Identifier: GPL-3.0-or-later
// A click on a cell: the turn ends by filling or striking one free cell of the player's own sheet, or
// the last move is taken back by clicking its cell again before the next roll.

#include "game/texte.h"
#include "rules/platform.h"
#include "windows/accessible.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

void Feuille1::cas_click(int i) {
  suivre_souris(i);
  vue_aides.cacher_indication();
  if (!clic_pris(i)) {
    tell(refus_case(i));
    return;
  }
  switch (examiner_case(partie, i)) {
    case Clic::ignore: refuser_case(i); return;
    case Clic::reprise: reprendre(i, au_trait().est_relu() ? Reprise::feuille_seule : Reprise::tour_rendu); return;
    default: utiliser_case(i);
  }
}

// Why a click on cell i is not taken: told to a screen reader, and shown on the coach's line.
std::string Feuille1::refus_case(int i) const {
  if (std::string refus = refus_jeu(); !refus.empty()) return refus;
  if (!joueurs.de(joueur_de(i)).prend_les_clics() || partie.autre_feuille(i))
    return "Ce n'est pas votre feuille : à " + nom_parle(partie.joueur) + " de jouer.";
  const Etat etat = partie.cases[static_cast<std::size_t>(i)].etat;
  if (etat == Etat::bloquee) {
    const int premiere = indice_case(joueur_de(i), colonne_de(i), 0);
    for (int ligne = 0; ligne < 13; ++ligne)
      if (partie.libre(premiere + ligne))
        return std::string(colonne_de(i) == colonne_descendante ? "Colonne descendante" : "Colonne montante")
            .append(" : remplissez d'abord « ")
            .append(noms_lignes[static_cast<std::size_t>(ligne)])
            .append(" ».");
    return "Case pas encore jouable.";
  }
  if (etat != Etat::libre) return "Case déjà jouée.";
  return "Lancez d'abord les dés.";
}

bool Feuille1::utiliser_case(int i) {
  menu("M_Ouvrir").enabled = false;
  const int lancers = partie.lancers;
  const Joueur joueur = au_trait();
  const bool questions = joueur.questionne();
  // A screen reader adds to each question the cell and the score it would get.
  auto sujet = [&] { return nom_case(i) + " : " + std::to_string(score_case(partie, i)); };
  if (questions && lancers != 3 && partie.options.confirmer_valider &&
      !app.platform.ask("Voulez vous remplir cette case ?  Il vous reste" + avec_signe(3 - lancers) + " coup(s).",
                         "Zok", sujet()))
    return false;
  if (questions && score_case(partie, i) == 0 && partie.options.confirmer_barrer) {
    // The cell stands out in white while the question is open.
    Element& cellule = *vue_feuille.cas[i];
    const Color fond = cellule.back;
    cellule.back = palette(15);
    const bool oui = app.platform.ask("Voulez vous barrer cette case ?", "Zok", sujet());
    cellule.back = fond;
    if (!oui) return false;
  }

  conseil_case(i);
  jouer_case(partie, i);
  if (joueur.enregistre()) session.relecture.coups[partie.nb_remplies - 1] = partie.coup;
  vue_feuille.montrer(partie);
  if (affiche_jeu()) {
    vue_des.colorer(partie.a_relancer);
    vue_aides.effacer();
  }
  bilan_partie();
  // The computer's dice and cell stay on screen for the player to follow, until his first roll.
  if (joueur.est_ordinateur()) vue_feuille.marquer_jouee(i);
  if (!partie_finie()) {
    lancer_bouton->enabled = true;
    if (!joueur.est_ordinateur()) vue_des.effacer();
    msg->caption = noms[partie.joueur] + " : 1° coup";
  }
  commencer_tour_ordinateur();
  return true;
}

// Puts the sheet, the counters and the turn back as they were just before cell i was used; in play
// also the dice, their choice and the assistance texts.
void Feuille1::reprendre(int i, Reprise reprise) {
  reprendre_coup(partie, i, reprise);
  vue_feuille.montrer(partie);
  if (reprise == Reprise::feuille_seule) {
    conseiller();  // the cost said of the move goes with it
    return;
  }
  construire_aides();
  vue_des.colorer(partie.a_relancer);
  vue_des.montrer(partie.des);
  const std::string& nom = noms[partie.joueur];
  if (partie.lancers < 3) {
    msg->caption = texte_coup(nom, partie.lancers + 1);
  } else {
    msg->caption = nom + " : case ?";
    lancer_bouton->enabled = false;
  }
  conseiller();
}

}  // namespace zok
