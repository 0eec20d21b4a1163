// SPDX-License-Identifier: GPL-3.0-or-later
// Ranking the decisions of a turn under the greedy or the expert policy.
#include "strategy/coach.h"

#include <algorithm>

#include "strategy/correction.h"
#include "strategy/fin_de_partie.h"

namespace zok::strategie {
// Solves one turn of a sheet for every throw, then ranks its decisions. The constructor values
// each legal cell under each throw relative to base_, takes the best cell per throw as the value
// of ending the turn there, and hands these to tour_, which works out the keeps. Later queries
// only look up those figures and add base_ back. The greedy policy follows the same path without
// any value for the rest of the game, and Analyse then withholds expected totals and costs.
std::optional<double> Analyse::esperance() const {
  if (politique_ != Politique::expert) return std::nullopt;
  return esperance_;
}

std::optional<double> Analyse::cout(int cellule) const {
  if (politique_ != Politique::expert) return std::nullopt;
  // Keeps carry cell -1, so a cell from 0 to 38 matches only its own entry; front() is the best
  // because analyser has sorted the list.
  for (const Decision& d : decisions_)
    if (d.cellule == cellule) return decisions_.front().valeur - d.valeur;
  return std::nullopt;
}

SolutionTour::SolutionTour(const Position& feuille, const Evaluateur& evaluateur, bool decisions_seules)
    : SolutionTour(feuille, evaluateur, decisions_seules, false) {}

SolutionTour SolutionTour::anticipee(const Position& feuille, const Evaluateur& expert) {
  return SolutionTour(feuille, expert, true, true);
}

SolutionTour::SolutionTour(const Position& feuille, const Evaluateur& evaluateur, bool decisions_seules,
                           bool anticipee)
    : politique_(evaluateur.politique()), cases_(liste_cases(cases_legales(feuille))) {
  const Bareme& b = Bareme::instance();
  const Valeurs* v = evaluateur.valeurs();
  // Near the end the rest of the game is solved; before, the tables estimate it.
  const bool exact = v && cases_restantes(feuille) <= cases_exactes;
  const bool estime = v && !exact;
  const Etats e = etats(feuille);
  const Resume r = resume(e);
  const Correction& correction = evaluateur.correction();
  // The large common part stays in a double, while the floats in relatif_ hold only each cell's
  // difference from it.
  base_ = estime ? valeur_tables(feuille, evaluateur) : total(feuille);
  std::array<float, nb_jets> fin;
  // A filler below any real value, so the first legal cell replaces it for each throw.
  fin.fill(-1e9f);
  relatif_.resize(cases_.size());
  for (std::size_t i = 0; i < cases_.size(); ++i) {
    const int c = cases_[i] / 13, l = cases_[i] % 13;
    const float avant = estime ? correction.valeur(r) + v->colonne(c, e.etat[static_cast<std::size_t>(c)]) : 0.0f;
    // The score, the bonus it earns and, for the expert, the change of the value of the rest.
    relatif_[i] = par_score(b.ligne(l, valeur_paire(feuille, cases_[i])), [&](int s) {
      // The inner solution is a full one, as its value before the first roll is needed, and it
      // does not look ahead itself, so the nesting stops at one level.
      if (estime && anticipee)
        return static_cast<float>(SolutionTour(apres_score(feuille, cases_[i], s), evaluateur).avant_premier_lancer() - base_);
      const Suite x = apres(e, c, l, s);
      float reste = 0;
      if (exact) reste = static_cast<float>(reste_exact(apres_score(feuille, cases_[i], s), *v));
      // Only column c changes, so the other columns cancel out. If column and correction go from
      // 100 to 90, a score of 25 without bonus is worth 15.
      if (estime) reste = v->colonne(c, x.etat) + correction.valeur(apres_case(r, cases_[i], s)) - avant;
      return static_cast<float>(s + x.bonus) + reste;
    });
    for (std::size_t j = 0; j < fin.size(); ++j) fin[j] = std::max(fin[j], relatif_[i][j]);
  }
  // On a full sheet fin still holds the filler, and solving from it would give meaningless values.
  if (cases_.empty()) return;
  if (decisions_seules)
    tour_.calculer_gardes(fin.data());
  else
    tour_.calculer(fin.data());
}

// The cell must be one of cases(), since its place there is the row of relatif_.
double SolutionTour::valeur_case(int cellule, const Des& des) const {
  const auto i = std::find(cases_.begin(), cases_.end(), cellule);
  const int j = Combinatoire::instance().jet(des);
  return base_ + relatif_[static_cast<std::size_t>(i - cases_.begin())][static_cast<std::size_t>(j)];
}

double SolutionTour::valeur_garde_index(int garde, int lancers) const {
  const auto g = static_cast<std::size_t>(garde);
  // After roll 1 two rolls remain and k2 applies; after roll 2 the last one remains and k3
  // applies.
  return base_ + (lancers == 1 ? tour_.k2[g] : tour_.k3[g]);
}

double SolutionTour::valeur_garde(const Des& des, const std::array<bool, 5>& garde, int lancers) const {
  return valeur_garde_index(Combinatoire::instance().index(garde_du_masque(des, garde)), lancers);
}

Analyse SolutionTour::analyser(const Des& des, int lancers) const {
  const Combinatoire& comb = Combinatoire::instance();
  Analyse a;
  a.politique_ = politique_;
  // Before the first roll, or on a full sheet, there is nothing to rank and the list stays empty.
  if (lancers == 0 || cases_.empty()) {
    a.esperance_ = avant_premier_lancer();
    return a;
  }
  const int j = comb.jet(des);
  for (std::size_t i = 0; i < cases_.size(); ++i)
    a.decisions_.push_back({cases_[i], {}, base_ + relatif_[i][static_cast<std::size_t>(j)]});
  if (lancers < 3) {
    const std::int16_t* s = comb.sous_gardes(j);
    // Starts at 1 to leave out keeping all five dice, which is not a roll.
    for (int n = 1; n < comb.nb_sous_gardes(j); ++n)
      a.decisions_.push_back({-1, masque_garde(des, comb.comptes(s[n])), valeur_garde_index(s[n], lancers)});
  }
  // Stability puts cells before keeps on equal values, matching the strict comparisons in
  // meilleure, so both give the same best decision.
  std::stable_sort(a.decisions_.begin(), a.decisions_.end(),
                   [](const Decision& x, const Decision& y) { return x.valeur > y.valeur; });
  a.esperance_ = a.decisions_.front().valeur;
  return a;
}

Decision SolutionTour::meilleure(const Des& des, int lancers) const {
  const Combinatoire& comb = Combinatoire::instance();
  const int j = comb.jet(des);
  Decision best;
  best.valeur = -1e18;
  for (std::size_t i = 0; i < cases_.size(); ++i) {
    const double x = base_ + relatif_[i][static_cast<std::size_t>(j)];
    if (x > best.valeur) best = {cases_[i], {}, x};
  }
  if (lancers < 3) {
    const std::int16_t* s = comb.sous_gardes(j);
    int g = -1;
    double m = best.valeur;
    for (int n = 1; n < comb.nb_sous_gardes(j); ++n) {
      const double x = valeur_garde_index(s[n], lancers);
      if (x > m) m = x, g = s[n];
    }
    // The dice mask is built only for the winning keep, and g stays -1 when no keep strictly beats
    // the best cell.
    if (g >= 0) best = {-1, masque_garde(des, comb.comptes(g)), m};
  }
  return best;
}

Analyse analyser(const Position& p, const Evaluateur& evaluateur) {
  return SolutionTour(p, evaluateur).analyser(p.des, p.lancers);
}

// Needs an expert evaluator, as the tables are dereferenced. The constructor uses this same sum as
// base_ while the tables estimate the rest.
double valeur_tables(const Position& feuille, const Evaluateur& expert) {
  const Etats e = etats(feuille);
  double v = static_cast<double>(total(feuille)) + expert.correction().valeur(resume(e));
  for (int c = 0; c < 3; ++c) v += expert.valeurs()->colonne(c, e.etat[static_cast<std::size_t>(c)]);
  return v;
}

}  // namespace zok::strategie
