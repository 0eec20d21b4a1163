// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/ordinateur.h"

#include <random>
#include <utility>

#include "strategy/adaptateur.h"

namespace zok {

namespace {

// Both the solved position and the cell given back are taken for this sheet index, so they must
// keep sharing it.
constexpr int feuille = 1;

}  // namespace

// Clears all four members together, so the next step finds no solved turn and starts a new one;
// calling it with no turn under way does no harm.
void Ordinateur::arreter() {
  reflexion_.reset();
  tour_.reset();
  garde_montree_ = false;
  en_attente_ = false;
}

Action Ordinateur::jouer(int cellule) {
  arreter();
  return {.genre = Action::Genre::case_jouee, .cellule = strategie::case_partie(feuille, cellule)};
}

Action Ordinateur::pas(const Partie& partie, Niveau niveau, const Politique& politique) {
  const bool expert = niveau != Niveau::debutant;
  if (!tour_) {
    const std::optional<strategie::Evaluateur> evaluateur = politique(expert);
    if (!evaluateur) {
      // Remembered across calls: once the policy arrives, one step yields `debut` before the first
      // roll.
      en_attente_ = true;
      return {.genre = Action::Genre::preparation};
    }
    const strategie::Position p = strategie::position(partie, feuille);
    if (niveau == Niveau::maitre)
      tour_.emplace(strategie::SolutionTour::anticipee(p, *evaluateur));
    else
      tour_.emplace(p, *evaluateur);
    // The exchange clears the flag, so `debut` comes once; a turn that never waited goes straight
    // on to its roll.
    if (std::exchange(en_attente_, false)) return {.genre = Action::Genre::debut};
  }
  // A keep leaves the roll count as it was, so without the flag the same dice would be weighed
  // again instead of rolled.
  if (partie.lancers == 0 || garde_montree_) {
    garde_montree_ = false;
    return {.genre = Action::Genre::lancer};
  }
  strategie::Decision d;
  if (reflexion_) {
    if (!reflexion_->prete()) return {.genre = Action::Genre::reflexion};
    d = reflexion_->decision();
    // Released once read, so that the dice of the next roll get a decision of their own.
    reflexion_.reset();
  } else {
    d = tour_->meilleure(partie.des, partie.lancers);
    if (niveau == Niveau::maitre) {
      std::vector<strategie::Decision> candidats =
          strategie::cases_contestees(tour_->analyser(partie.des, partie.lancers));
      // With no contested cell, the master plays the decision already in `d`, without thinking
      // further.
      if (!candidats.empty()) {
        // The tables are ready: the master's turn was solved with them.
        reflexion_ = std::make_unique<strategie::Reflexion>(strategie::position(partie, feuille),
                                                            std::move(candidats), *politique(true),
                                                            std::random_device{}(), strategie::duree_reflexion);
        return {.genre = Action::Genre::reflexion};
      }
    }
  }
  if (!d.est_case()) {
    garde_montree_ = true;
    return {.genre = Action::Genre::garder, .garde = d.garde};
  }
  return jouer(d.cellule);
}

}  // namespace zok
