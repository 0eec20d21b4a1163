#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the strategy engine's service replaced: real expert tables handed out at once
// (built once and kept in a cache folder of the temporary directory between runs), or only once the
// test releases them.

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "strategy/adaptateur.h"
#include "strategy/service.h"
#include "tests/unit/game_fixture.h"

namespace zok::testing {

inline std::shared_ptr<const strategie::Valeurs> tables_expert() {
  static const std::shared_ptr<const strategie::Valeurs> tables = strategie::charger_ou_calculer(
      std::filesystem::temp_directory_path() / "zok-test-strategie", strategie::calcul_normal(2));
  return tables;
}

class StrategyTest : public GameTest {
 protected:
  // The window of a new game whose engine tables are ready (`pretes`) or wait for release_tables().
  Feuille1& start_with_tables(bool pretes, int players = 1) {
    Program& p = program();
    if (pretes) {
      auto tables = tables_expert();
      p.session.moteur = std::make_unique<strategie::Service>(
          std::filesystem::path{}, [tables](const std::atomic<bool>*) { return std::optional<strategie::Valeurs>(*tables); });
      p.session.moteur->demarrer();
      while (!p.session.moteur->pret()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      p.session.moteur = std::make_unique<strategie::Service>(std::filesystem::path{}, [this](const std::atomic<bool>* arret) {
        while (!arret->load() && !released_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return released_.load() ? std::optional<strategie::Valeurs>(*tables_expert()) : std::nullopt;
      });
    }
    return start(players);
  }

  // The tables become ready; the event the service posts then runs, as the screen would run it.
  // Returns how many events were posted (one when a window waited for the tables).
  int release_tables() {
    tables_expert();
    released_ = true;
    while (!program().session.moteur->pret()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int posted = 0;
    for (int waited = 0; posted == 0 && waited < 1000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      posted = program().app.run_posted();
    }
    return posted;
  }

  // What the engine says of the position of the player to play, with the expert tables.
  strategie::Analyse analyse() {
    return strategie::analyser(strategie::position(f().partie, f().partie.joueur),
                               strategie::Evaluateur::expert(tables_expert()));
  }

  bool die_marked(int k) { return f().vue_conseils.marque_de[k]->visible; }
  int marked_dice() {
    int n = 0;
    for (int k = 0; k < 5; ++k) n += die_marked(k);
    return n;
  }
  // The frames shown match the engine's best decision for the position on screen.
  void expect_advice(const strategie::Analyse& a) {
    const strategie::Decision& best = *a.meilleure();
    Feuille1& w = f();
    if (best.est_case()) {
      const Element& c = *w.vue_feuille.cas[strategie::case_partie(w.partie.joueur, best.cellule)];
      EXPECT_TRUE(w.vue_conseils.marque_case->visible);
      EXPECT_EQ(std::make_pair(w.vue_conseils.marque_case->left, w.vue_conseils.marque_case->top), std::make_pair(c.left, c.top));
      EXPECT_EQ(marked_dice(), 0);
    } else {
      EXPECT_FALSE(w.vue_conseils.marque_case->visible);
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(die_marked(k), best.garde[static_cast<std::size_t>(k)]) << "die " << k;
        const Element &badge = *w.vue_conseils.marque_de[k], &de = *w.vue_des.forme1[k];
        EXPECT_GT(badge.left, de.left) << "die " << k;  // on its corner
        EXPECT_LT(badge.left, de.left + de.width) << "die " << k;
      }
    }
  }
  std::string line(int k) { return f().vue_conseils.conseil[k]->visible ? f().vue_conseils.conseil[k]->caption : ""; }

 private:
  std::atomic<bool> released_{false};
};

}  // namespace zok::testing
