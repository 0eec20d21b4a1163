// SPDX-License-Identifier: GPL-3.0-or-later
// The players of the main window's sheets as values, without a window: who plays each sheet for
// each choice of the menus and during a replay, and the computer's steps played through the game's
// own rules.

#include <gtest/gtest.h>

#include <random>

#include "game/partie.h"
#include "tests/unit/strategy_fixture.h"
#include "windows/feuille1/joueurs.h"
#include "windows/feuille1/ordinateur.h"

namespace zok::testing {
namespace {

struct Choix {
  const char* nom;
  bool contre_ordinateur;
  bool relecture;
  Joueur premier, second;
  int feuille_encadree;  // with sheet 1 to play
  bool serie_a_deux;     // a two-sheet game counts in the series of the last ten scores
  friend void PrintTo(const Choix& c, std::ostream* os) { *os << c.nom; }
};

class Players : public ::testing::TestWithParam<Choix> {};

TEST_P(Players, EachSheetHasItsPlayer) {
  const Choix& c = GetParam();
  Joueurs j;
  j.choisir_niveau(Niveau::maitre);
  j.choisir_ordinateur(c.contre_ordinateur);
  if (c.relecture) j.rejouer(1);
  EXPECT_EQ(j.de(0), c.premier);
  EXPECT_EQ(j.de(1), c.second);
  EXPECT_EQ(j.feuille_encadree(1), c.feuille_encadree);
  EXPECT_EQ(j.compte_dans_la_serie(2), c.serie_a_deux);
  EXPECT_EQ(j.compte_dans_la_serie(1), !c.relecture);
  EXPECT_EQ(j.nb_joueurs_choisis(2), c.relecture ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Players,
    ::testing::Values(Choix{"People", false, false, Joueur::humain(), Joueur::humain(), 1, false},
                      Choix{"AgainstTheComputer", true, false, Joueur::humain(), Joueur::ordinateur(Niveau::maitre), 0,
                            true},
                      Choix{"ReplayOfPeople", false, true, Joueur::relu(), Joueur::relu(), 1, false},
                      Choix{"ReplayAgainstTheComputer", true, true, Joueur::relu(), Joueur::relu(), 1, false}),
    [](const auto& choix) { return choix.param.nom; });

// What follows from each kind of player: the computer's input is its own and it is asked nothing;
// a replay records nothing; only a person is advised and framed.
TEST(Player, EachKindSaysWhatFollowsFromIt) {
  const struct {
    Joueur joueur;
    bool clics, questions, enregistre, conseil;
  } cas[] = {{Joueur::humain(), true, true, true, true},
             {Joueur::ordinateur(Niveau::expert), false, false, true, false},
             {Joueur::relu(), true, true, false, false}};
  for (const auto& c : cas) {
    const int genre = static_cast<int>(c.joueur.genre());
    EXPECT_EQ(c.joueur.prend_les_clics(), c.clics) << genre;
    EXPECT_EQ(c.joueur.questionne(), c.questions) << genre;
    EXPECT_EQ(c.joueur.enregistre(), c.enregistre) << genre;
    EXPECT_EQ(c.joueur.conseille(), c.conseil) << genre;
    EXPECT_EQ(c.joueur.encadre(), c.conseil) << genre;
  }
  EXPECT_FALSE(Joueur::ordinateur(Niveau::debutant).expert());
  EXPECT_TRUE(Joueur::ordinateur(Niveau::maitre).expert());
}

// A replay loaded over another keeps the number of players of the game played before the first.
TEST(Player, AReplayKeepsTheNumberOfPlayersToComeBackTo) {
  Joueurs j;
  j.rejouer(1);
  j.rejouer(2);
  EXPECT_EQ(j.nb_joueurs_choisis(2), 1);
  j.choisir_ordinateur(true);
  j.choisir_personnes();
  EXPECT_TRUE(j.contre_ordinateur());  // a replay keeps the mode
  j = {};
  j.choisir_ordinateur(true);
  j.choisir_personnes();
  EXPECT_FALSE(j.contre_ordinateur());
}

// The computer's item, chosen from the menus, unticks the people's: choosing one or two people again
// is a change, whichever was ticked before.
TEST(Player, ChoosingTheComputerTicksNoPeoplesItem) {
  Joueurs j;
  j.cocher_personnes(2);
  EXPECT_EQ(2, j.personnes());
  j.choisir_ordinateur(true);
  EXPECT_EQ(0, j.personnes());
}

class Dice : public SourceDes {
 public:
  int tirer() override { return static_cast<int>(rng() % 6) + 1; }
  std::mt19937 rng{3};
};

// Plays the computer's steps on sheet 1 the way the window does; the steps of each turn in order.
std::vector<Action::Genre> tour_de_l_ordinateur(Partie& p, Ordinateur& o, Niveau niveau,
                                                 const Ordinateur::Politique& politique, Dice& des) {
  std::vector<Action::Genre> pas;
  for (int k = 0; k < 20 && p.joueur == 1 && !p.partie_finie(); ++k) {
    const Action a = o.pas(p, niveau, politique);
    pas.push_back(a.genre);
    switch (a.genre) {
      case Action::Genre::lancer: EXPECT_EQ(lancer(p, des), Lancer::fait); break;
      case Action::Genre::garder:
        for (int d = 0; d < 5; ++d)
          if ((p.a_relancer[static_cast<std::size_t>(d)] == 0) != a.garde[static_cast<std::size_t>(d)])
            basculer_de(p, d);
        break;
      case Action::Genre::case_jouee:
        EXPECT_EQ(examiner_case(p, a.cellule), Clic::a_jouer) << a.cellule;
        jouer_case(p, a.cellule);
        break;
      default: break;
    }
  }
  return pas;
}

// A whole game of the computer: each turn rolls first, then keeps and rolls in turn, and ends on a
// cell of its own sheet, which the rules allow; the expert plays better than the beginner.
TEST(Computer, PlaysAWholeSheetStepByStep) {
  std::array<int, 2> totaux{};
  for (Niveau niveau : {Niveau::debutant, Niveau::expert}) {
    const Ordinateur::Politique politique = [](bool expert) {
      return std::optional(expert ? strategie::Evaluateur::expert(tables_expert()) : strategie::Evaluateur::glouton());
    };
    Partie p = nouvelle_partie(2);
    Ordinateur o;
    Dice des;
    while (!p.partie_finie()) {
      lancer(p, des);
      for (int i = 0; i < 39; ++i)
        if (examiner_case(p, i) == Clic::a_jouer) {
          jouer_case(p, i);
          break;
        }
      const std::vector<Action::Genre> pas = tour_de_l_ordinateur(p, o, niveau, politique, des);
      ASSERT_GE(pas.size(), 2u);
      EXPECT_EQ(pas.front(), Action::Genre::lancer);
      EXPECT_EQ(pas.back(), Action::Genre::case_jouee);
      for (std::size_t k = 1; k + 1 < pas.size(); ++k)
        EXPECT_EQ(pas[k], k % 2 == 1 ? Action::Genre::garder : Action::Genre::lancer) << k;
    }
    EXPECT_EQ(p.nb_remplies, 78);
    totaux[niveau == Niveau::expert] = totaux_joueur(p, 1).total;
  }
  EXPECT_GT(totaux[1], totaux[0]);
}

// Without its tables the expert only waits, and asks for them again at each step; once they are
// there, the turn first says that it starts, then rolls.
TEST(Computer, TheExpertWaitsForItsPolicy) {
  Partie p = nouvelle_partie(2);
  Dice des;
  lancer(p, des);
  jouer_case(p, 0);
  Ordinateur o;
  int demandes = 0;
  bool pretes = false;
  const Ordinateur::Politique politique = [&](bool expert) -> std::optional<strategie::Evaluateur> {
    EXPECT_TRUE(expert);
    ++demandes;
    if (!pretes) return std::nullopt;
    return strategie::Evaluateur::expert(tables_expert());
  };
  for (int k = 0; k < 3; ++k) EXPECT_EQ(o.pas(p, Niveau::expert, politique).genre, Action::Genre::preparation);
  EXPECT_EQ(demandes, 3);
  pretes = true;
  EXPECT_EQ(o.pas(p, Niveau::expert, politique).genre, Action::Genre::debut);
  EXPECT_EQ(o.pas(p, Niveau::expert, politique).genre, Action::Genre::lancer);
}

}  // namespace
}  // namespace zok::testing
