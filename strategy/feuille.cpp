// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet of the strategy engine: column orders, scores, totals and the score table of the throws.
#include "strategy/feuille.h"

#include <cstdlib>
#include <sstream>

namespace zok::strategie {
namespace {

const Tables& tables() {
  static const Tables t = [] {
    Tables x;
    x.construire();
    return x;
  }();
  return t;
}

}  // namespace

int ligne_ouverte(const Position& p, int colonne) {
  for (int k = 0; k < 13; ++k) {
    const int l = colonne == descendante ? k : 12 - k;
    if (!p.utilisee[static_cast<std::size_t>(cellule(colonne, l))]) return l;
  }
  return -1;
}

std::uint64_t cases_legales(const Position& p) {
  std::uint64_t cases = 0;
  for (int c : {descendante, montante}) {
    const int l = ligne_ouverte(p, c);
    if (l >= 0) cases |= std::uint64_t{1} << cellule(c, l);
  }
  for (int l = 0; l < 13; ++l)
    if (!p.utilisee[static_cast<std::size_t>(cellule(libre, l))]) cases |= std::uint64_t{1} << cellule(libre, l);
  return cases;
}

std::vector<int> liste_cases(std::uint64_t cases) {
  std::vector<int> liste;
  for (int i = 0; i < nb_cases; ++i)
    if (cases >> i & 1) liste.push_back(i);
  return liste;
}

int valeur_paire(const Position& p, int c) {
  const int l = c % 13;
  if (l == ligne_maxi) return p.valeur[static_cast<std::size_t>(c + 1)];
  if (l == ligne_mini) return p.valeur[static_cast<std::size_t>(c - 1)];
  return 0;
}

int score_case(const Position& p, int c) { return score_ligne(tables(), p.des, c % 13, valeur_paire(p, c)); }

int total(const Position& p) { return totaux_feuille(p.valeur).total; }

bool terminee(const Position& p) {
  for (bool u : p.utilisee)
    if (!u) return false;
  return true;
}

Position jouer(Position p, int c) {
  p.valeur[static_cast<std::size_t>(c)] = score_case(p, c);
  p.utilisee[static_cast<std::size_t>(c)] = true;
  p.lancers = 0;
  return p;
}

std::string texte_position(const Position& p) {
  std::string t;
  for (int i = 0; i < nb_cases; ++i)
    t += (p.utilisee[static_cast<std::size_t>(i)] ? std::to_string(p.valeur[static_cast<std::size_t>(i)]) : ".") + " ";
  t += "|";
  for (int d : p.des) t += " " + std::to_string(d);
  return t + " | " + std::to_string(p.lancers);
}

std::optional<Position> lire_position(const std::string& texte) {
  std::istringstream in(texte);
  Position p;
  std::string mot;
  for (int i = 0; i < nb_cases; ++i) {
    if (!(in >> mot)) return std::nullopt;
    if (mot == ".") continue;
    const int v = std::atoi(mot.c_str());
    if (v < 0 || v > 50 || std::to_string(v) != mot) return std::nullopt;
    p.utilisee[static_cast<std::size_t>(i)] = true;
    p.valeur[static_cast<std::size_t>(i)] = v;
  }
  if (!(in >> mot) || mot != "|") return std::nullopt;
  for (int& d : p.des)
    if (!(in >> d) || d < 1 || d > 6) return std::nullopt;
  if (!(in >> mot) || mot != "|" || !(in >> p.lancers) || p.lancers < 0 || p.lancers > 3) return std::nullopt;
  if (in >> mot) return std::nullopt;
  return p;
}

const Bareme& Bareme::instance() {
  static const Bareme b;
  return b;
}

Bareme::Bareme() {
  const Combinatoire& comb = Combinatoire::instance();
  for (int j = 0; j < nb_jets; ++j) {
    const Des& d = comb.des(j);
    const auto sj = static_cast<std::size_t>(j);
    for (int l = 0; l < 13; ++l) score[static_cast<std::size_t>(l)][sj] = static_cast<std::uint8_t>(score_ligne(tables(), d, l, 0));
    for (int v = 0; v <= 30; ++v) {
      maxi[static_cast<std::size_t>(v)][sj] = static_cast<std::uint8_t>(score_ligne(tables(), d, ligne_maxi, v));
      mini[static_cast<std::size_t>(v)][sj] = static_cast<std::uint8_t>(score_ligne(tables(), d, ligne_mini, v));
    }
  }
}

}  // namespace zok::strategie
