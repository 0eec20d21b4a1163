// SPDX-License-Identifier: GPL-3.0-or-later
// The coach: after each roll of the player it badges the dice the engine would keep, or frames the
// cell it would use now, dots every cell that may be used, and shows the expected final total with
// the best play; after a roll that followed a keep other than the advised one, and after each cell
// used, it says what that decision cost against the best one and which one was best, and in a replay
// what each recorded move cost. A click the rules ignore is told why. In the middle of a game a cost
// (in a replay too) is an estimate of the tables: games played on in the background refine it, signed,
// and the figure is replaced once they are done; a decision found better than the advice is then the
// best one, and the advice is charged what it lost. What is said of a decision goes when the next one
// starts. Until the engine's tables are ready it marks nothing and says that it waits for them.

#include <algorithm>
#include <cmath>

#include "rules/cles.h"
#include "rules/data_file.h"
#include "rules/platform.h"
#include "rules/system_reason.h"
#include "strategy/adaptateur.h"
#include "strategy/analyse_partie.h"
#include "strategy/fin_de_partie.h"
#include "strategy/service.h"
#include "windows/feuille1/feuille1.h"
#include "windows/feuille8/feuille8.h"

namespace zok {

strategie::Evaluateur Feuille1::evaluateur(bool expert) {
  if (!expert) return strategie::Evaluateur::glouton();
  session.moteur->demarrer([this] { app.post([this] { tables_pretes(); }); });
  return session.moteur->evaluateur();
}

void Feuille1::m_conseils() {
  assistance.conseils = !assistance.conseils;
  menu("M_Conseils").checked = assistance.conseils;
  if (assistance.conseils) evaluateur();  // the tables' build starts now
  conseiller();
}

// The coach stays on from one game and one run to the next, until the player turns it off. Its key
// is written once the coach has been turned on: until then the data file stays as it was.
void Feuille1::lire_conseils() {
  if (ini.lire_nombre(cle_conseils) == 1) m_conseils();
}

void Feuille1::ecrire_conseils() {
  const bool actifs = assistance.conseils;
  if (actifs || ini.contient(cle_conseils)) ini.ecrire_ini(cle_conseils, champ16(actifs ? 1 : 0));
}

// The advice given from the greedy policy while the tables were on their way is given again by the
// expert one, with its figure.
void Feuille1::tables_pretes() {
  if (!loaded()) return;
  if (assistance.conseils) conseiller();
  if (analyse_attendue && fenetres_.analyse.loaded()) m_analyse();
}

void Feuille1::dire_refus_du_cache() {
  if (const int refus = session.moteur->refus_du_cache()) {
    vue_conseils.dire(0, "Préparation non gardée :");
    vue_conseils.dire(1, system_reason(refus));
  }
}

bool Feuille1::conseils_actifs() {
  return loaded() && assistance.conseils && au_trait().conseille() && !partie_finie();
}

// After a roll, or a move taken back: a new decision starts, and what was said of the one before
// goes. The keep that led to this roll is priced when it was not the advised one.
void Feuille1::conseiller() {
  arreter_affinage();
  vue_conseils.effacer_marques();
  vue_conseils.taire();
  if (!conseils_actifs() || partie.lancers == 0) return;
  if (en_preparation()) {
    vue_conseils.dire(0, texte_preparation);
    return;
  }
  const strategie::Evaluateur expert = evaluateur();
  const strategie::Position p = strategie::position(partie, partie.joueur);
  const strategie::SolutionTour tour(p, expert);
  const strategie::Analyse analyse = tour.analyser(p.des, p.lancers);
  const strategie::Decision* meilleure = analyse.meilleure();
  if (!meilleure) return;
  if (meilleure->est_case()) {
    const int i = strategie::case_partie(partie.joueur, meilleure->cellule);
    vue_conseils.marquer_case(*vue_feuille.cas[i], "Conseil : " + nom_case(i));
  } else {
    vue_conseils.marquer_des(meilleure->garde, vue_des.forme1);
  }
  marquer_jouables();
  vue_conseils.dire(0, "Espérance : " + std::to_string(std::lround(*analyse.esperance())));
  if (partie.lancers < 2) return;
  strategie::Position avant = p;
  const int r = --avant.lancers;
  avant.des = partie.coup.valeurs[static_cast<std::size_t>(r - 1)];
  strategie::Decision garde;
  for (std::size_t k = 0; k < 5; ++k) garde.garde[k] = partie.coup.relances[static_cast<std::size_t>(r)][k] == 0;
  strategie::ChoixJoue choix = strategie::peser(tour, avant, garde);
  if (!strategie::meme_decision(avant.des, choix.choix.meilleure, garde)) dire_choix(partie.joueur, {std::move(choix)});
}

void Feuille1::marquer_jouables() {
  std::vector<const Element*> cellules;
  for (int i = 39 * partie.joueur; i < 39 * partie.joueur + 39; ++i)
    if (examiner_case(partie, i) == Clic::a_jouer) cellules.push_back(vue_feuille.cas[i]);
  vue_conseils.marquer_jouables(cellules);
}

// A click the rules ignore on a cell of the player to play: why, told and, with the coach on, shown.
void Feuille1::refuser_case(int i) {
  const std::string pourquoi = refus_case(i);
  tell(pourquoi);
  if (conseils_actifs()) vue_conseils.dire(2, pourquoi);
}

void Feuille1::conseil_case(int i) {
  arreter_affinage();
  vue_conseils.effacer_marques();
  vue_conseils.taire();
  // In a replay, each recorded move's cost as it is stepped.
  if (au_trait().est_relu() && assistance.conseils && !en_preparation()) {
    const strategie::AnalysePartie a =
        strategie::analyser_coup(session.relecture.coups, partie.nb_remplies, partie.nb_joueurs, evaluateur());
    dire_choix(joueur_de(i), a.coups.back().choix);
    return;
  }
  if (!conseils_actifs()) return;
  // The expected total was that of the turn now ending; the cost is said only when it is known.
  if (en_preparation()) {
    vue_conseils.dire(0, texte_preparation);
    return;
  }
  const strategie::Position p = strategie::position(partie, partie.joueur);
  dire_choix(partie.joueur,
             {strategie::peser(strategie::SolutionTour(p, evaluateur()), p, {strategie::cellule_moteur(i), {}, 0})});
}

// What the best decision was, or, once games played on found the one taken the better, what the
// advice cost.
std::string Feuille1::texte_mieux(int joueur, const std::vector<strategie::ChoixJoue>& choix) const {
  const strategie::ChoixJoue* pire = &choix.front();
  double conseil = 0;
  for (const strategie::ChoixJoue& c : choix) {
    if (c.cout() > pire->cout()) pire = &c;
    conseil = std::max(conseil, c.cout_conseil());
  }
  if (!pire->meilleur()) {
    const strategie::Decision& d = pire->choix.meilleure;
    return "Mieux : " + (d.est_case() ? nom_case(strategie::case_partie(joueur, d.cellule))
                                      : texte_garde(pire->choix.position.des, d.garde));
  }
  if (conseil < strategie::negligeable) return "";
  return "Le conseil coûtait " + texte_points(conseil, app.platform.decimal_separator());
}

void Feuille1::dire_choix(int joueur, std::vector<strategie::ChoixJoue> choix) {
  double cout = 0;
  for (const strategie::ChoixJoue& c : choix) cout += c.cout();
  vue_conseils.dire(1, texte_cout(cout, app.platform.decimal_separator()));
  vue_conseils.dire(2, texte_mieux(joueur, choix));
  std::vector<strategie::Choix> estimes;
  std::vector<std::size_t> indices;
  for (std::size_t k = 0; k < choix.size(); ++k)
    if (choix[k].estime) estimes.push_back(choix[k].choix), indices.push_back(k);
  if (estimes.empty()) return;
  const int numero = ++affinage_.numero;
  affinage_.joueur = joueur;
  affinage_.instant = dit();
  affinage_.choix = std::move(choix);
  affinage_.indices = std::move(indices);
  affinage_.restants = estimes.size();
  // One seed for every decision: the same decision in the same position is always given the same figure.
  affinage_.travail = std::make_unique<strategie::Affinage>(
      std::move(estimes), evaluateur(), 1,
      [this, numero](std::size_t k, const strategie::CoutJoue& r) {
        app.post([this, numero, k, cout = r.cout] { cout_affine(numero, k, cout); });
      },
      session.affinage);
}

std::string Feuille1::dit() const { return vue_conseils.conseil[1]->caption + "\n" + vue_conseils.conseil[2]->caption; }

void Feuille1::cout_affine(int numero, std::size_t k, double cout) {
  if (numero != affinage_.numero) return;
  affinage_.choix[affinage_.indices[k]].ecart = cout;
  if (--affinage_.restants > 0) return;
  arreter_affinage();
  if (!loaded() || dit() != affinage_.instant) return;
  std::vector<strategie::ChoixJoue> choix = std::move(affinage_.choix);
  for (strategie::ChoixJoue& c : choix) c.estime = false;
  dire_choix(affinage_.joueur, std::move(choix));
}

void Feuille1::arreter_affinage() {
  ++affinage_.numero;
  affinage_.travail.reset();
}

}  // namespace zok
