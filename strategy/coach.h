#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Decisions for one position of a sheet, ranked by value: which dice to keep after roll 1 or 2, or
// which cell to use now, under a policy. The greedy policy ranks by the points of this turn and needs
// no tables; the expert policy ranks by the expected final total of the sheet (exact over the dice of
// this turn, the value tables for the rest of the game) and exists only once its tables are built, so
// an expected total or the cost of a choice is only ever reported by the expert policy.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "strategy/correction.h"
#include "strategy/feuille.h"
#include "strategy/tour.h"
#include "strategy/valeurs.h"

namespace zok::strategie {

enum class Politique { glouton, expert };

class Evaluateur {
 public:
  static Evaluateur glouton() { return Evaluateur(nullptr); }
  // Expert on these tables and this correction (which must outlive it; the learned one unless
  // told); without tables (a null pointer) the greedy policy.
  static Evaluateur expert(std::shared_ptr<const Valeurs> valeurs,
                           const Correction& correction = Correction::apprise()) {
    return Evaluateur(std::move(valeurs), &correction);
  }
  Politique politique() const { return valeurs_ ? Politique::expert : Politique::glouton; }
  const Valeurs* valeurs() const { return valeurs_.get(); }
  const Correction& correction() const { return *correction_; }

 private:
  Evaluateur(std::shared_ptr<const Valeurs> valeurs, const Correction* correction = &Correction::apprise())
      : valeurs_(std::move(valeurs)), correction_(correction) {}
  std::shared_ptr<const Valeurs> valeurs_;
  const Correction* correction_;
};

struct Decision {
  int cellule = -1;             // 0..38: use this cell now
  std::array<bool, 5> garde{};  // otherwise: keep these dice and roll the others
  double valeur = 0;            // expert: expected final total; greedy: total + expected turn points
  bool est_case() const { return cellule >= 0; }
};

class Analyse {
 public:
  Politique politique() const { return politique_; }
  // Every legal decision, best first: the cells at any roll from the first, and the distinct keeps
  // of the dice after roll 1 or 2 (keeping all five is not a roll: using the best cell now is it).
  const std::vector<Decision>& decisions() const { return decisions_; }
  const Decision* meilleure() const { return decisions_.empty() ? nullptr : &decisions_.front(); }
  // Expert only: the expected final total with the best play from here.
  std::optional<double> esperance() const;
  // Expert only: what using this cell now costs against the best decision, in points of expected
  // final total (0 for the best); nothing for a cell that cannot be used now.
  std::optional<double> cout(int cellule) const;

 private:
  friend class SolutionTour;
  Politique politique_ = Politique::glouton;
  std::vector<Decision> decisions_;
  double esperance_ = 0;
};

// One turn of a sheet solved for every throw: built once at the start of a turn, it answers every
// decision of that turn (the dice and rolls of the sheet given are ignored).
class SolutionTour {
 public:
  // decisions_seules: only what the decisions after a roll need (`meilleure`, `valeur_case`,
  // `valeur_garde`), not the value before the first roll: all a game played on to its end asks.
  SolutionTour(const Position& feuille, const Evaluateur& evaluateur, bool decisions_seules = false);
  // The turn solved looking one turn further, for its decisions alone: the outcome of each cell is
  // valued by the expert's solution of the next turn, before its first roll, instead of by the tables
  // (the same in the last turns, solved exactly). About a hundred times the work of the expert's.
  static SolutionTour anticipee(const Position& feuille, const Evaluateur& expert);

  Analyse analyser(const Des& des, int lancers) const;
  // The best decision alone, without ranking the others.
  Decision meilleure(const Des& des, int lancers) const;
  double valeur_case(int cellule, const Des& des) const;
  // Keeping these dice and rolling the others after roll `lancers` (1 or 2).
  double valeur_garde(const Des& des, const std::array<bool, 5>& garde, int lancers) const;
  double avant_premier_lancer() const { return base_ + tour_.debut; }
  const std::vector<int>& cases() const { return cases_; }
  Politique politique() const { return politique_; }

 private:
  SolutionTour(const Position& feuille, const Evaluateur& evaluateur, bool decisions_seules, bool anticipee);
  double valeur_garde_index(int garde, int lancers) const;
  Politique politique_;
  double base_ = 0;
  std::vector<int> cases_;
  std::vector<std::array<float, nb_jets>> relatif_;  // by legal cell and throw, added to base_
  Tour tour_;
};

// The decisions of a position (dice and rolls included).
Analyse analyser(const Position& p, const Evaluateur& evaluateur);

// The expected final total the expert's tables give a sheet between two turns: its points, each
// column's value and the correction.
double valeur_tables(const Position& feuille, const Evaluateur& expert);

}  // namespace zok::strategie
