// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/feuille1_nouvelles.h"

#include <utility>
#include <vector>

#include "game/partie.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

// Turns differences between two snapshots of the window into spoken French sentences. `raconter`
// takes a new snapshot with `lire`, compares it with `vu_`, the one kept from the previous call,
// and passes each sentence to `f_.tell`. The helpers for a used cell and for the end of the game
// speak from within that call, so `vu_` must hold the old state until the last sentence is out.
// The computer's rolls are the exception: they gather in `tour_ordinateur_` over several calls and
// are spoken when its move arrives.
bool utilisee(const Case& c) { return c.etat == Etat::remplie || c.etat == Etat::barree; }

// A line of the window told as a sentence, ended with a full stop.
std::string phrase(std::string texte) {
  // Empty text stays empty, and the test also keeps `back()` from being called on an empty string.
  if (!texte.empty() && texte.back() != '.') texte.push_back('.');
  return texte;
}

}  // namespace

Feuille1Nouvelles::Vu Feuille1Nouvelles::lire() const {
  const Partie& p = f_.partie;
  Vu vu;
  vu.lancers = p.lancers;
  vu.joueur = p.joueur;
  vu.finie = p.partie_finie();
  vu.cases = p.cases;
  vu.a_relancer = p.a_relancer;
  for (int k = 0; k < 5; ++k) vu.faces[static_cast<std::size_t>(k)] = f_.vue_des.points(k);
  // Captions are kept rather than numbers, so a total counts as changed when its displayed text
  // does. Slots 0 to 11 hold six per sheet, T 1 then T 2 by column; 12 and 13 hold the grand
  // totals.
  for (std::size_t t = 0; t < 12; ++t) vu.totaux[t] = f_.vue_feuille.tot[t]->caption;
  for (std::size_t p2 = 0; p2 < 2; ++p2) vu.totaux[12 + p2] = f_.vue_feuille.total[p2]->caption;
  for (std::size_t k = 0; k < vu.conseils.size(); ++k) vu.conseils[k] = f_.vue_conseils.conseil[k]->caption;
  // The frames: the cell to use ("Conseil : Full, colonne libre."), or the dice to keep.
  const VueConseils& coach = f_.vue_conseils;
  // A framed cell takes precedence: the dice frames are looked at only when no cell is advised.
  if (coach.marque_case->visible) {
    vu.marques = coach.marque_case->accessible.name + ".";
  } else {
    std::string des;
    int n = 0;
    for (std::size_t k = 0; k < 5; ++k)
      if (coach.marque_de[k]->visible) des.append(n++ > 0 ? ", " : "").append(std::to_string(k + 1));
    // With frames on dice 2 and 5 this gives "Conseil : garder les dés 2, 5.". With no frame
    // `marques` stays empty, which `raconter` takes as nothing to say.
    if (n > 0) vu.marques = (n == 1 ? "Conseil : garder le dé " : "Conseil : garder les dés ") + des + ".";
  }
  return vu;
}

std::string Feuille1Nouvelles::des() const {
  std::string texte;
  for (int k = 0; k < 5; ++k) {
    if (k > 0) texte.append(", ");
    texte.append(std::to_string(f_.vue_des.points(k)));
    // In `a_relancer` zero means kept; other values mean the die is to be rolled again.
    if (f_.partie.a_relancer[static_cast<std::size_t>(k)] == 0) texte.append(" gardé");
  }
  return texte;
}

// "Full, colonne libre : 20. T 2 : 45. TOTAL : 180.": the cell, then the totals of its column that
// count its line (T 1 the six faces only) and the grand total, when they changed.
void Feuille1Nouvelles::case_jouee(const Vu& maintenant, int i) {
  const Case& c = maintenant.cases[static_cast<std::size_t>(i)];
  // Only cells that have just become filled or barred come here, so a cell that isn't `remplie` is
  // a barred one.
  f_.tell(f_.nom_case(i) + " : " + (c.etat == Etat::remplie ? std::to_string(c.score) : std::string("barrée")) + ".");
  const int p = joueur_de(i), colonne = colonne_de(i);
  auto dire = [&](std::size_t k, const std::string& nom) {
    // `vu_` is still the snapshot from before the move here. A total whose caption has become
    // empty is passed over in silence.
    if (maintenant.totaux[k] != vu_.totaux[k] && !maintenant.totaux[k].empty())
      f_.tell(nom + " : " + maintenant.totaux[k] + ".");
  };
  // For sheet 1 and column 2, T 1 is slot 6 + 2 = 8, T 2 is slot 6 + 3 + 2 = 11 and the grand
  // total is slot 13.
  if (ligne_de(i) < 6) dire(static_cast<std::size_t>(6 * p + colonne), "T 1");
  dire(static_cast<std::size_t>(6 * p + 3 + colonne), "T 2");
  dire(static_cast<std::size_t>(12 + p), f_.partie.nb_joueurs == 2 ? "TOTAL de " + f_.nom_parle(p) : "TOTAL");
}

void Feuille1Nouvelles::fin_de_partie() {
  const Partie& p = f_.partie;
  if (p.nb_joueurs == 1) {
    f_.tell("Fin de partie. Total : " + std::to_string(totaux_joueur(p, 0).total) + ".");
    return;
  }
  const int a = totaux_joueur(p, 0).total, b = totaux_joueur(p, 1).total;
  std::string texte = "Fin de partie. " + f_.nom_parle(0) + " : " + std::to_string(a) + ", " + f_.nom_parle(1) +
                      " : " + std::to_string(b) + ". ";
  // With 250 against 230, `a > b` picks sheet 0 as the winner; equal totals name nobody.
  texte.append(a == b ? "Égalité." : "Gagnant : " + f_.nom_parle(a > b ? 0 : 1) + ".");
  f_.tell(std::move(texte));
}

void Feuille1Nouvelles::raconter() {
  Vu maintenant = lire();
  // The first call after `concevoir` only records the snapshot. Without this the whole content of
  // a newly built window would be compared with an empty `Vu` and read out as news. Rolls left
  // from an unfinished computer turn are dropped too.
  if (std::exchange(neuf_, false)) {
    vu_ = std::move(maintenant);
    tour_ordinateur_.clear();
    return;
  }
  const Partie& p = f_.partie;
  std::vector<int> jouees, reprises;
  // A sheet has 13 lines of 3 columns, hence 39 cells; with one player the second half of `cases`
  // is not looked at.
  for (int i = 0; i < 39 * p.nb_joueurs; ++i) {
    const bool avant = utilisee(vu_.cases[static_cast<std::size_t>(i)]), apres = utilisee(maintenant.cases[static_cast<std::size_t>(i)]);
    // Only a passage between used and unused counts, so a cell going from filled to barred would
    // be in neither list.
    if (avant != apres) (apres ? jouees : reprises).push_back(i);
  }
  const bool coup = !jouees.empty() || !reprises.empty();
  // The computer's turn is told in one sentence with its move, its rolls first: one per step would
  // come faster than it is spoken.
  const bool ordinateur = p.nb_joueurs == 2 && !vu_.finie && f_.joueurs.de(vu_.joueur).est_ordinateur();
  // The gathered rolls, such as "Ordinateur, lancer 1 : 4, 2, 6, 6, 1 ; lancer 2 : ...", get their
  // full stop here. The exchange empties the string, so that the next turn starts again with the
  // player's name.
  if (ordinateur && coup) f_.tell(std::exchange(tour_ordinateur_, {}) + ".");
  for (int i : jouees) case_jouee(maintenant, i);
  for (int i : reprises) f_.tell(f_.nom_case(i) + " : coup repris.");
  // Testing both snapshots tells the end once, at the event that brings it, and not again while
  // the finished game stays on screen.
  if (maintenant.finie && !vu_.finie) {
    fin_de_partie();
  } else if (!maintenant.finie) {
    const std::string qui = p.nb_joueurs == 2 ? f_.nom_parle(p.joueur) : std::string();
    if (p.nb_joueurs == 2 && coup && maintenant.joueur != vu_.joueur) f_.tell("À " + qui + " de jouer.");
    // A roll raises the count. A count that falls, as when a new turn starts from zero, is not
    // told as a roll.
    if (!coup && maintenant.lancers > vu_.lancers) {
      const std::string lancer = std::to_string(maintenant.lancers);
      if (ordinateur) {
        tour_ordinateur_.append(tour_ordinateur_.empty() ? qui + ", lancer " : " ; lancer ").append(lancer).append(" : ").append(des());
      } else {
        std::string texte = qui.empty() ? "Lancer " : qui + ", lancer ";
        texte.append(lancer).append(" sur 3 : ").append(des()).append(".");
        if (maintenant.lancers == 3) texte.append(" Plus de lancer.");
        f_.tell(std::move(texte));
      }
    } else if (!coup && !ordinateur && maintenant.a_relancer != vu_.a_relancer) {
      // Without a roll or a move, a changed choice of dice is told by its extent: one die gives
      // "Dé 3 : 6 gardé.", several at once give the whole row. `seul` is meaningful only when
      // `changes` is 1.
      int seul = -1, changes = 0;
      for (int k = 0; k < 5; ++k)
        if (maintenant.a_relancer[static_cast<std::size_t>(k)] != vu_.a_relancer[static_cast<std::size_t>(k)])
          seul = k, ++changes;
      if (changes == 1)
        f_.tell("Dé " + std::to_string(seul + 1) + " : " + std::to_string(maintenant.faces[static_cast<std::size_t>(seul)]) +
                (maintenant.a_relancer[static_cast<std::size_t>(seul)] == 0 ? " gardé." : " à relancer."));
      else
        f_.tell("Dés : " + des() + ".");
    }
  }
  // The coach's lines come after the move or roll they may comment on; a line that was cleared is
  // not told.
  for (std::size_t k = 0; k < maintenant.conseils.size(); ++k)
    if (maintenant.conseils[k] != vu_.conseils[k] && !maintenant.conseils[k].empty()) f_.tell(phrase(maintenant.conseils[k]));
  if (maintenant.marques != vu_.marques && !maintenant.marques.empty()) f_.tell(maintenant.marques);
  // This has to stay last: `case_jouee` and the tests above compare with the old `vu_`.
  vu_ = std::move(maintenant);
}

}  // namespace zok
