// SPDX-License-Identifier: GPL-3.0-or-later
// The coach: after each roll of the player it frames the dice the engine would keep, or the cell it
// would use now, and shows the expected final total with the best play; after each cell used it says
// what the choice cost against the best one, and in a replay what each recorded move cost. In the
// middle of a game that cost (in a replay too) is an estimate of the tables: games played on in the
// background refine it, and the figure is replaced once they are done. Until the engine's tables are ready it frames
// nothing and says that it waits for them.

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

namespace zok {

strategie::Evaluateur Feuille1::evaluateur(bool expert) {
  if (!expert) return strategie::Evaluateur::glouton();
  session.moteur->demarrer([this] { app.post([this] { tables_pretes(); }); });
  return session.moteur->evaluateur();
}

void Feuille1::m_conseils() {
  assistance.conseils = !assistance.conseils;
  menu("M_Conseils").checked = assistance.conseils;
  if (assistance.conseils) {
    evaluateur();  // the tables' build starts now
    conseiller();
  } else {
    arreter_affinage();
    vue_conseils.effacer_marques();
    vue_conseils.taire();
  }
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
  if (analyse_attendue) m_analyse();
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

void Feuille1::conseiller(bool reprise) {
  vue_conseils.effacer_marques();
  vue_conseils.dire(0, "");
  if (reprise) {
    arreter_affinage();
    vue_conseils.dire(1, "");
  }
  if (!conseils_actifs() || partie.lancers == 0) return;
  if (en_preparation()) {
    vue_conseils.dire(0, texte_preparation);
    return;
  }
  const strategie::Analyse analyse = strategie::analyser(strategie::position(partie, partie.joueur), evaluateur());
  const strategie::Decision* meilleure = analyse.meilleure();
  if (!meilleure) return;
  if (meilleure->est_case()) {
    const int i = strategie::case_partie(partie.joueur, meilleure->cellule);
    vue_conseils.marquer_case(*vue_feuille.cas[i], "Conseil : " + nom_case(i));
  } else {
    vue_conseils.marquer_des(meilleure->garde, vue_des.forme1);
  }
  if (const std::optional<double> esperance = analyse.esperance())
    vue_conseils.dire(0, "Espérance : " + std::to_string(std::lround(*esperance)));
}

void Feuille1::conseil_case(int i) {
  arreter_affinage();
  vue_conseils.effacer_marques();
  // In a replay, each recorded move's cost as it is stepped.
  if (au_trait().est_relu() && assistance.conseils && !en_preparation()) {
    strategie::AnalysePartie a =
        strategie::analyser_coup(session.relecture.coups, partie.nb_remplies, partie.nb_joueurs, evaluateur());
    vue_conseils.dire(0, "");
    vue_conseils.dire(1, texte_cout(a.coups.back().cout, app.platform.decimal_separator()));
    std::erase_if(a.estimes, [&](const strategie::ChoixEstime& e) { return e.coup + 1 != a.coups.size(); });
    if (!a.estimes.empty()) affiner(a.coups.back().cout, std::move(a.estimes));
    return;
  }
  if (!conseils_actifs()) return;
  const strategie::Position p = strategie::position(partie, partie.joueur);
  const strategie::Analyse analyse = strategie::analyser(p, evaluateur());
  const std::optional<double> cout = analyse.cout(strategie::cellule_moteur(i));
  // The expected total was that of the turn now ending; the cost is said only when it is known.
  vue_conseils.dire(0, en_preparation() ? texte_preparation : "");
  vue_conseils.dire(1, cout ? texte_cout(*cout, app.platform.decimal_separator()) : "");
  // Within the last turns the instant cost is exact already.
  if (cout && *cout > 0 && strategie::cases_restantes(p) > strategie::cases_exactes)
    affiner(*cout, {{0, {p, *analyse.meilleure(), {strategie::cellule_moteur(i), {}, 0}}, *cout}});
}

void Feuille1::affiner(double cout, std::vector<strategie::ChoixEstime> estimes) {
  std::vector<strategie::Choix> choix;
  for (const strategie::ChoixEstime& e : estimes) choix.push_back(e.choix);
  const int numero = ++affinage_.numero;
  affinage_.instant = vue_conseils.conseil[1]->caption;
  affinage_.cout = cout;
  affinage_.estimes = std::move(estimes);
  affinage_.restants = choix.size();
  // One seed for every move: the same move in the same position is always given the same figure.
  affinage_.travail = std::make_unique<strategie::Affinage>(
      std::move(choix), evaluateur(), 1,
      [this, numero](std::size_t k, const strategie::CoutJoue& r) {
        app.post([this, numero, k, cout = r.cout] { cout_affine(numero, k, cout); });
      },
      session.affinage);
}

void Feuille1::cout_affine(int numero, std::size_t k, double cout) {
  if (numero != affinage_.numero) return;
  affinage_.cout += cout - affinage_.estimes[k].cout;
  if (--affinage_.restants > 0) return;
  arreter_affinage();
  const Element& ligne = *vue_conseils.conseil[1];
  if (loaded() && ligne.visible && ligne.caption == affinage_.instant)
    vue_conseils.dire(1, texte_cout(affinage_.cout, app.platform.decimal_separator()));
}

void Feuille1::arreter_affinage() {
  ++affinage_.numero;
  affinage_.travail.reset();
}

}  // namespace zok
