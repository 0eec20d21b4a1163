// SPDX-License-Identifier: GPL-3.0-or-later
// The single-column dynamic programmes of the expert policy and the column states they are over.
#include "strategy/valeurs.h"

#include <algorithm>
#include <bit>
#include <thread>

#include "strategy/tour.h"

namespace zok::strategie {
namespace {

constexpr int bit_maxi = 1 << ligne_maxi, bit_mini = 1 << ligne_mini;
// The values a used Maxi or Mini can hold: struck, or a sum of five dice.
constexpr std::array<int, 27> valeurs_paire = {0,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                               18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

constexpr int une_seule_de_la_paire(int masque) { return ((masque & bit_maxi) != 0) != ((masque & bit_mini) != 0); }
// The free column's states number the lines other than the pair's as if the pair were not there.
static_assert(ligne_mini == ligne_maxi + 1);

// What an ordered column with its first k cells used still keeps of its past, by column and k: a
// small-column sum while some of its face lines are used and others open, the first cell of the pair
// while the other is open.
struct Attentes {
  std::array<std::array<bool, 14>, 2> petite{}, paire{};
};
constexpr Attentes attentes = [] {
  Attentes a;
  for (int c : {descendante, montante})
    for (int k = 0; k <= 13; ++k) {
      int utilisees = 0;
      for (int r = 0; r < k; ++r) utilisees |= 1 << ligne_de_rang(c, r);
      const int faces = utilisees & 63;
      a.petite[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = faces != 0 && faces != 63;
      a.paire[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = une_seule_de_la_paire(utilisees) != 0;
    }
  return a;
}();
bool petite_en_cours(int colonne, int k) {
  return attentes.petite[static_cast<std::size_t>(colonne)][static_cast<std::size_t>(k)];
}
bool paire_en_attente(int colonne, int k) {
  return attentes.paire[static_cast<std::size_t>(colonne)][static_cast<std::size_t>(k)];
}
// The line of the pair an ordered column fills first.
int premiere_de_la_paire(int colonne) {
  return rang_de_ligne(colonne, ligne_maxi) < rang_de_ligne(colonne, ligne_mini) ? ligne_maxi : ligne_mini;
}

int bonus(int l, int u, int s) { return l < 6 && u < 60 && u + s >= 60 ? 30 : 0; }

// The line table of a column state: the Maxi or Mini held by the value of the other.
int paire_ordonnee(int colonne, int k, int m) { return paire_en_attente(colonne, k) ? m : 0; }
int paire_libre(int masque, int m, int l) {
  return en_paire(l) && une_seule_de_la_paire(masque) ? m : 0;
}

// The capped small-column sums the used face lines `faces` (bit f - 1 for face f) can make.
std::array<bool, nb_u> sommes_possibles(int faces) {
  std::array<bool, nb_u> possible{};
  possible[0] = true;
  for (int f = 1; f <= 6; ++f) {
    if (!(faces >> (f - 1) & 1)) continue;
    std::array<bool, nb_u> suivant{};
    for (int u = 0; u < nb_u; ++u)
      if (possible[static_cast<std::size_t>(u)])
        for (int n = 0; n <= 5; ++n) suivant[static_cast<std::size_t>(std::min(60, u + n * f))] = true;
    possible = suivant;
  }
  return possible;
}

// One column state's turn: each throw ends in the best open line, the line's score plus the bonus
// it earns plus the value of the state it leads to.
struct Ligne {
  const std::uint8_t* score;
  std::array<float, 51> apres;  // by score: bonus + value of the next state
};

// The scores line l can make.
const std::vector<int>& scores_possibles(int l) {
  static const auto listes = [] {
    std::array<std::vector<int>, 13> x;
    for (int k = 0; k < 13; ++k) {
      std::array<bool, 51> vu{};
      vu[0] = true;
      const Bareme& b = Bareme::instance();
      for (int j = 0; j < nb_jets; ++j) vu[b.score[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]] = true;
      for (int s = 0; s <= 50; ++s)
        if (vu[static_cast<std::size_t>(s)]) x[static_cast<std::size_t>(k)].push_back(s);
    }
    return x;
  }();
  return listes[static_cast<std::size_t>(l)];
}

float valeur_etat(const std::vector<Ligne>& lignes, Tour& tour) {
  std::array<float, nb_jets> fin;
  for (int j = 0; j < nb_jets; ++j) {
    float m = -1e9f;
    for (const Ligne& l : lignes) {
      const int s = l.score[j];
      const float x = static_cast<float>(s) + l.apres[static_cast<std::size_t>(s)];
      m = m < x ? x : m;
    }
    fin[static_cast<std::size_t>(j)] = m;
  }
  tour.calculer(fin.data());
  return tour.debut;
}

void resoudre_ordonnee(int colonne, std::vector<float>& v, const std::atomic<bool>* arret) {
  const Bareme& b = Bareme::instance();
  Tour tour;
  std::vector<Ligne> lignes(1);
  for (int k = 12; k >= 0; --k) {
    const int l = ligne_de_rang(colonne, k);
    const int nu = petite_en_cours(colonne, k) ? nb_u : 1;
    const int nm = paire_en_attente(colonne, k) ? nb_m : 1;
    for (int u = 0; u < nu; ++u)
      for (int m = 0; m < nm; ++m) {
        if (arret && arret->load(std::memory_order_relaxed)) return;
        lignes[0].score = b.ligne(l, paire_ordonnee(colonne, k, m));
        for (int s : scores_possibles(l)) {
          const Suite x = apres_ordonnee(colonne, k, u, m, s);
          lignes[0].apres[static_cast<std::size_t>(s)] = static_cast<float>(x.bonus) + v[static_cast<std::size_t>(x.etat)];
        }
        v[static_cast<std::size_t>(etat_ordonne(colonne, k, u, m))] = valeur_etat(lignes, tour);
      }
  }
}

// The free column's states with `n` lines used, masks from `premier` in steps of `pas`.
void resoudre_libre(std::vector<float>& v, const std::vector<int>& masques, std::size_t premier, std::size_t pas,
                    const std::atomic<bool>* arret) {
  const Bareme& b = Bareme::instance();
  Tour tour;
  std::vector<Ligne> lignes;
  for (std::size_t i = premier; i < masques.size(); i += pas) {
    if (arret && arret->load(std::memory_order_relaxed)) return;
    const int masque = masques[i];
    const int faces = masque & 63;
    const auto possible = sommes_possibles(faces);
    const bool avec_u = faces != 0 && faces != 63;
    const std::size_t nm = une_seule_de_la_paire(masque) ? valeurs_paire.size() : 1;
    for (int u = 0; u < (avec_u ? nb_u : 1); ++u) {
      if (!possible[static_cast<std::size_t>(u)]) continue;
      for (std::size_t im = 0; im < nm; ++im) {
        const int p = valeurs_paire[im];
        lignes.clear();
        for (int l = 0; l < 13; ++l) {
          if (!(lignes_permises(libre, masque) >> l & 1)) continue;
          Ligne x;
          x.score = b.ligne(l, paire_libre(masque, p, l));
          for (int s : scores_possibles(l)) {
            const Suite a = apres_libre(masque, u, p, l, s);
            x.apres[static_cast<std::size_t>(s)] = static_cast<float>(a.bonus) + v[static_cast<std::size_t>(a.etat)];
          }
          lignes.push_back(x);
        }
        v[static_cast<std::size_t>(etat_libre(masque, u, p))] = valeur_etat(lignes, tour);
      }
    }
  }
}

}  // namespace

int etat_ordonne(int colonne, int k, int u, int m) {
  if (!petite_en_cours(colonne, k)) u = 0;
  if (!paire_en_attente(colonne, k)) m = 0;
  return (k * nb_u + u) * nb_m + m;
}

int etat_libre(int masque, int u, int m) {
  const int faces = masque & 63;
  if (faces == 0 || faces == 63) u = 0;
  if (!une_seule_de_la_paire(masque)) return masque * nb_u + u;
  const int autres = (masque & (bit_maxi - 1)) | (masque >> (ligne_mini + 1)) << ligne_maxi;
  const int cote = (masque & bit_mini) ? 1 : 0;
  return 8192 * nb_u + ((autres * 2 + cote) * nb_u + u) * nb_m + m;
}

Suite apres_ordonnee(int colonne, int k, int u, int m, int s) {
  const int l = ligne_de_rang(colonne, k);
  const int u2 = l < 6 ? std::min(60, u + s) : u;
  const int m2 = en_paire(l) ? s : m;
  return {etat_ordonne(colonne, k + 1, u2, std::min(m2, 30)), bonus(l, u, s)};
}

Suite apres_libre(int masque, int u, int m, int l, int s) {
  const int u2 = l < 6 ? std::min(60, u + s) : u;
  const int m2 = en_paire(l) ? s : m;
  return {etat_libre(masque | 1 << l, u2, m2), bonus(l, u, s)};
}

Etats etats(const Position& p) {
  Etats e;
  auto valeur = [&](int c, int l) { return p.valeur[static_cast<std::size_t>(cellule(c, l))]; };
  auto utilisee = [&](int c, int l) { return p.utilisee[static_cast<std::size_t>(cellule(c, l))]; };
  for (int c : {descendante, montante}) {
    const int ouverte = ligne_ouverte(p, c);
    const int k = ouverte < 0 ? 13 : rang_de_ligne(c, ouverte);
    int u = 0;
    for (int l = 0; l < 6; ++l)
      if (utilisee(c, l)) u += valeur(c, l);
    const int m = valeur(c, premiere_de_la_paire(c));
    const auto sc = static_cast<std::size_t>(c);
    e.k[sc] = k;
    e.u[sc] = std::min(u, 60);
    e.m[sc] = m;
    e.etat[sc] = etat_ordonne(c, k, e.u[sc], m);
    e.restantes[sc] = 13 - k;
  }
  int masque = 0, u = 0, paire = 0;
  for (int l = 0; l < 13; ++l) {
    if (!utilisee(libre, l)) continue;
    masque |= 1 << l;
    if (l < 6) u += valeur(libre, l);
    if (en_paire(l)) paire = std::max(paire, valeur(libre, l));
  }
  e.masque = masque;
  e.u[libre] = std::min(u, 60);
  e.m[libre] = paire;
  e.etat[libre] = etat_libre(masque, e.u[libre], paire);
  e.restantes[libre] = 13 - std::popcount(static_cast<unsigned>(masque));
  return e;
}

Suite apres(const Etats& e, int c, int l, int s) {
  const auto sc = static_cast<std::size_t>(c);
  if (c == libre) return apres_libre(e.masque, e.u[sc], e.m[sc], l, s);
  return apres_ordonnee(c, e.k[sc], e.u[sc], e.m[sc], s);
}

std::optional<Valeurs> Valeurs::calculer(int fils, const std::atomic<bool>* arret) {
  Valeurs v;
  v.tables[descendante].assign(taille_ordonnee, 0.0f);
  v.tables[montante].assign(taille_ordonnee, 0.0f);
  v.tables[libre].assign(taille_libre, 0.0f);
  resoudre_ordonnee(descendante, v.tables[descendante], arret);
  resoudre_ordonnee(montante, v.tables[montante], arret);
  if (arret && arret->load()) return std::nullopt;
  fils = std::max(1, fils);
  for (int n = 12; n >= 0; --n) {
    std::vector<int> masques;
    for (int masque = 0; masque < 8191; ++masque)
      if (std::popcount(static_cast<unsigned>(masque)) == n) masques.push_back(masque);
    std::vector<std::thread> aides;
    for (int t = 1; t < fils; ++t)
      aides.emplace_back(resoudre_libre, std::ref(v.tables[libre]), std::cref(masques), static_cast<std::size_t>(t),
                         static_cast<std::size_t>(fils), arret);
    resoudre_libre(v.tables[libre], masques, 0, static_cast<std::size_t>(fils), arret);
    for (auto& t : aides) t.join();
    if (arret && arret->load()) return std::nullopt;
  }
  return v;
}

}  // namespace zok::strategie
