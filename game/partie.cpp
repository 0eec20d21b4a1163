// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/partie.h"

#include <algorithm>

namespace zok {

namespace {

Case& cellule(Partie& p, int i) { return p.cases[i]; }

// The cell that using cell i opens (or taking it back closes) in its player's ordered column; none
// after a column's last line or in the free column.
int voisine(int i) {
  const int suivante = ligne_suivante(colonne_de(i), ligne_de(i));
  return suivante < 0 ? Partie::aucune : i - ligne_de(i) + suivante;
}

// The roll itself once the dice are in place: the roll count and the turn's undo.
Lancer debut_lancer(Partie& p) {
  // Tested first so that this refusal leaves the game untouched. Past it, the undo is closed even
  // when every die is kept.
  if (!p.lancer_possible()) return Lancer::impossible;
  p.derniere_case = Partie::aucune;
  if (std::all_of(p.a_relancer.begin(), p.a_relancer.end(), [](int r) { return r == 0; })) return Lancer::aucun_de;
  // Cleared here because rejouer_lancer does not set them, and a replayed roll would otherwise
  // keep the faces of an older one.
  p.face_carre = p.face_zok = 0;
  return Lancer::fait;
}

void fin_lancer(Partie& p) {
  p.lecture = lire_des(Tables::communes(), p.des);
  ++p.lancers;
  p.lancers_avant = p.lancers;
}

void changer_joueur(Partie& p) {
  if (p.nb_joueurs == 2) p.joueur = 1 - p.joueur;
}

}  // namespace

Partie nouvelle_partie(int nb_joueurs, Options options) {
  Partie p;
  p.nb_joueurs = nb_joueurs;
  p.options = options;
  for (int j = 0; j < 2; ++j)
    for (int c = 0; c < 3; ++c)
      for (int l = 0; l < 13; ++l)
        cellule(p, indice_case(j, c, l)).etat = lignes_permises(c, 0) >> l & 1 ? Etat::libre : Etat::bloquee;
  return p;
}

Lancer lancer(Partie& p, SourceDes& source) {
  const Lancer debut = debut_lancer(p);
  if (debut != Lancer::fait) return debut;
  // Only a turn's first roll starts a new move, so the previous one stays readable until then and
  // rolls not made hold zeros.
  if (p.lancers == 0) p.coup = Coup{};
  source.nouveau_lancer();
  Cascade cascade;
  cascade.raz_combinaisons();
  const int r = p.lancers;
  for (int k = 0; k < 5; ++k) {
    const bool lance = p.lancers == 0 || p.a_relancer[k] == 1;
    if (lance) {
      p.des[k] = source.tirer();
      ++p.compte_faces[p.des[k]];
    }
    // Kept dice are counted too, since a four of a kind may join them to thrown ones.
    cascade.compter_face(p.des[k]);
    p.coup.valeurs[r][k] = p.des[k];
    p.coup.relances[r][k] = lance ? 1 : 0;
  }
  p.coup.lancers = p.lancers + 1;
  p.face_carre = cascade.face_carre;
  p.face_zok = cascade.face_zok;
  fin_lancer(p);
  return Lancer::fait;
}

Lancer rejouer_lancer(Partie& p, const Des& des) {
  const Lancer debut = debut_lancer(p);
  if (debut != Lancer::fait) return debut;
  p.des = des;
  fin_lancer(p);
  return Lancer::fait;
}

bool basculer_de(Partie& p, int k) {
  if (!p.choix_des_permis()) return false;
  int& r = p.a_relancer[k];
  r = 1 - r;
  return true;
}

bool basculer_face(Partie& p, int k) {
  if (!p.choix_des_permis()) return false;
  // Copies die k's choice instead of toggling, so a repeated call changes nothing more.
  for (int j = 0; j < 5; ++j)
    if (j != k && p.des[j] == p.des[k]) p.a_relancer[j] = p.a_relancer[k];
  return true;
}

bool garder_tout(Partie& p) {
  if (!p.choix_des_permis()) return false;
  p.a_relancer.fill(0);
  return true;
}

bool relancer_tout(Partie& p) {
  if (!p.choix_des_permis()) return false;
  p.a_relancer.fill(1);
  return true;
}

bool inverser(Partie& p) {
  if (!p.choix_des_permis()) return false;
  for (int& r : p.a_relancer) r = 1 - r;
  return true;
}

Clic examiner_case(const Partie& p, int i) {
  // Tested first because the last cell is no longer free and, with two players, lies on the other
  // sheet: the next test would ignore the click.
  if (i == p.derniere_case && !p.partie_finie()) return Clic::reprise;
  if (p.autre_feuille(i) || p.lancers == 0 || !p.libre(i)) return Clic::ignore;
  return Clic::a_jouer;
}

int score_case(const Partie& p, int i) {
  const int ligne = ligne_de(i);
  // The partner cell of the same column; its value is 0 when empty or struck, which score_ligne
  // takes as no limit.
  const int paire = en_paire(ligne) ? p.valeur_case(i - ligne + ligne_paire(ligne)) : 0;
  return score_ligne(p.lecture, p.des, ligne, paire);
}

int teinte_du_coup(const Partie& p) {
  return p.options.couleurs ? couleur_combinaison(p.lecture) : -1;
}

void jouer_case(Partie& p, int i) {
  Case& c = cellule(p, i);
  // Score, colour and player are read before the cell is overwritten and the turn passes.
  const int score = score_case(p, i);
  const int teinte = teinte_du_coup(p);
  const int j = p.joueur;
  if (score > 0) {
    c = {Etat::remplie, static_cast<std::int8_t>(score), static_cast<std::int8_t>(teinte)};
    const Compteurs n = compteurs_ligne(ligne_de(i), score);
    p.nb_carres[j] = static_cast<std::int16_t>(p.nb_carres[j] + n.carres);
    p.nb_zoks[j] = static_cast<std::int16_t>(p.nb_zoks[j] + n.zoks);
  } else {
    c = {Etat::barree, 0, static_cast<std::int8_t>(teinte_barree(teinte))};
  }
  ++p.nb_remplies;
  // A struck cell opens the next line just as a filled one does.
  if (const int v = voisine(i); v != Partie::aucune) cellule(p, v).etat = Etat::libre;
  p.totaux_montres[j] = true;
  p.coup.case_jouee = i;
  changer_joueur(p);
  p.a_relancer_sauve = p.a_relancer;
  p.a_relancer.fill(1);
  p.derniere_case = i;
  if (!p.partie_finie()) p.lancers = 0;
}

void reprendre_coup(Partie& p, int i, Reprise reprise) {
  const int j = p.auteur_dernier_coup();
  Case& c = cellule(p, i);
  // The score still in the cell yields the counts that jouer_case added; a struck cell's 0 yields
  // none.
  const Compteurs n = compteurs_ligne(ligne_de(i), c.score);
  p.nb_carres[j] = static_cast<std::int16_t>(p.nb_carres[j] - n.carres);
  p.nb_zoks[j] = static_cast<std::int16_t>(p.nb_zoks[j] - n.zoks);
  --p.nb_remplies;
  c = {Etat::libre, 0, -1};
  if (const int v = voisine(i); v != Partie::aucune) cellule(p, v).etat = Etat::bloquee;
  p.derniere_case = Partie::aucune;
  if (reprise == Reprise::tour_rendu) {
    // The dice and their reading need no restoring: jouer_case leaves them alone, and a new roll
    // would have cleared derniere_case.
    p.a_relancer = p.a_relancer_sauve;
    p.lancers = p.lancers_avant;
  }
  changer_joueur(p);
}

Totaux totaux_joueur(const Partie& p, int joueur) {
  std::array<int, 39> valeurs;
  for (int k = 0; k < 39; ++k) valeurs[k] = p.valeur_case(39 * joueur + k);
  return totaux_feuille(valeurs);
}

int somme_maxis_minis(const Partie& p, int joueur) {
  int somme = 0;
  for (int c = 0; c < 3; ++c)
    somme += p.valeur_case(indice_case(joueur, c, ligne_maxi)) + p.valeur_case(indice_case(joueur, c, ligne_mini));
  return somme;
}

}  // namespace zok
