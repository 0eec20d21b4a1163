// SPDX-License-Identifier: GPL-3.0-or-later
// The single-column dynamic programmes of the expert policy and the column states they are over.
#include "strategy/valeurs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>

#include "strategy/tour.h"

namespace zok::strategie {
namespace {

constexpr int bit_maxi = 1 << ligne_maxi, bit_mini = 1 << ligne_mini;
// The values a used Maxi or Mini holds while the other is open: a sum of five dice.
constexpr int paire_min = 5, paire_max = 30;
static_assert(nb_valeurs_paire == paire_max - paire_min + 1);

constexpr bool une_seule_de_la_paire(int masque) { return ((masque & bit_maxi) != 0) != ((masque & bit_mini) != 0); }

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
      a.paire[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = une_seule_de_la_paire(utilisees);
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

// The totals the face lines `faces` (bit f - 1 for face f) make together, each 0 to 5 dice of its face.
constexpr int total_max = 5 * 21;
constexpr std::array<bool, total_max + 1> totaux(int faces) {
  std::array<bool, total_max + 1> possible{};
  possible[0] = true;
  for (int f = 1; f <= 6; ++f) {
    if (!(faces >> (f - 1) & 1)) continue;
    std::array<bool, total_max + 1> suivant{};
    for (int t = 0; t + 5 * f <= total_max; ++t)
      if (possible[static_cast<std::size_t>(t)])
        for (int n = 0; n <= 5; ++n) suivant[static_cast<std::size_t>(t + n * f)] = true;
    possible = suivant;
  }
  return possible;
}

// The free column's small-column sums by class, for each set of used face lines: two sums are worth
// the same when the same totals of the open face lines win the bonus from both. Sums no such sheet
// makes take the class of the sum below them.
struct Sommes {
  std::array<std::array<std::uint8_t, nb_u>, 64> classe{};  // by used face lines and capped sum
  std::array<std::array<std::uint8_t, nb_u>, 64> somme{};   // by used face lines and class: a sum of it
  std::array<int, 64> nombre{};                             // classes by used face lines
};
constexpr Sommes sommes = [] {
  Sommes x;
  for (std::size_t faces = 0; faces < 64; ++faces) {
    const auto faites = totaux(static_cast<int>(faces)), ouvertes = totaux(63 & ~static_cast<int>(faces));
    // Classes by the least total of the open face lines that wins the bonus, 0 when none does.
    std::array<int, total_max + 1> numero{};
    numero.fill(-1);
    for (int u = 0; u < nb_u; ++u) {
      const auto su = static_cast<std::size_t>(u);
      const bool possible = u < 60 ? faites[su] : std::any_of(faites.begin() + 60, faites.end(), [](bool b) { return b; });
      if (!possible) {
        x.classe[faces][su] = x.classe[faces][su - 1];
        continue;
      }
      int gagnant = 0;
      for (int t = 60 - u; u < 60 && t <= total_max && gagnant == 0; ++t)
        if (ouvertes[static_cast<std::size_t>(t)]) gagnant = t;
      auto& n = numero[static_cast<std::size_t>(gagnant)];
      if (n < 0) {
        n = x.nombre[faces]++;
        x.somme[faces][static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(u);
      }
      x.classe[faces][su] = static_cast<std::uint8_t>(n);
    }
  }
  return x;
}();

// Where each set of used lines of the free column starts, by class of sum: among the states of the
// whole or untouched pair, or among the groups of those with one cell of it used.
struct Debuts {
  std::array<int, 8192> debut{};  // by used lines
  std::array<int, 2> nombre{};    // states of the whole or untouched pair, groups of the others
};
constexpr Debuts debuts = [] {
  Debuts d;
  for (std::size_t masque = 0; masque < 8192; ++masque) {
    auto& n = d.nombre[une_seule_de_la_paire(static_cast<int>(masque))];
    d.debut[masque] = n;
    n += sommes.nombre[masque & 63];
  }
  return d;
}();
static_assert(debuts.nombre[0] == taille_libre_entiere && debuts.nombre[1] == nb_groupes_paire);

// The free column's states with the used lines `masque` by class of sum: one, or one by value of the
// used cell of the pair.
int par_classe(int masque) { return une_seule_de_la_paire(masque) ? nb_valeurs_paire : 1; }
int etats_du_masque(int masque) { return sommes.nombre[static_cast<std::size_t>(masque & 63)] * par_classe(masque); }

// nb_voies states of a column solved at once: they share their open lines and those lines' scores,
// and differ by their small-column sums. Each throw ends in the best open line, the line's score plus
// the bonus it earns plus the value of the state it leads to.
struct Ligne {
  const std::uint8_t* score;
  std::array<Voies, 51> total;  // by score, lane by lane: the score + the bonus + the value of the next state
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

// Line l of the states whose lane i's use of it with score s leads to suite(i, s).
template <class Suivant>
void remplir(Ligne& x, int l, const std::vector<float>& v, const Suivant& suite) {
  for (int s : scores_possibles(l)) {
    Voies apres{};
    for (int i = 0; i < nb_voies; ++i) {
      const Suite a = suite(i, s);
      apres[i] = static_cast<float>(a.bonus) + v[static_cast<std::size_t>(a.etat)];
    }
    x.total[static_cast<std::size_t>(s)] = static_cast<float>(s) + apres;
  }
}

Voies valeur_voies(const std::vector<Ligne>& lignes, TourDe<Voies>& tour) {
  std::array<Voies, nb_jets> fin;
  fin.fill(Voies{} - 1e9f);
  for (const Ligne& l : lignes)
    for (std::size_t j = 0; j < fin.size(); ++j) {
      const Voies x = l.total[l.score[j]];
      fin[j] = fin[j] < x ? x : fin[j];
    }
  tour.calculer(fin.data());
  return tour.debut;
}

bool arrete(const std::atomic<bool>* arret) { return arret && arret->load(std::memory_order_relaxed); }

void resoudre_ordonnee(int colonne, std::vector<float>& v, const std::atomic<bool>* arret) {
  const Bareme& b = Bareme::instance();
  TourDe<Voies> tour;
  std::vector<Ligne> lignes(1);
  for (int k = 12; k >= 0; --k) {
    const int l = ligne_de_rang(colonne, k);
    const int nu = petite_en_cours(colonne, k) ? nb_u : 1;
    const int nm = paire_en_attente(colonne, k) ? nb_m : 1;
    for (int m = 0; m < nm; ++m) {
      lignes[0].score = b.ligne(l, paire_ordonnee(colonne, k, m));
      for (int u0 = 0; u0 < nu && !arrete(arret); u0 += nb_voies) {
        const auto somme = [&](int i) { return std::min(u0 + i, nu - 1); };  // the last one again past the end
        remplir(lignes[0], l, v, [&](int i, int s) { return apres_ordonnee(colonne, k, somme(i), m, s); });
        const Voies x = valeur_voies(lignes, tour);
        for (int i = 0; i < nb_voies && u0 + i < nu; ++i)
          v[static_cast<std::size_t>(etat_ordonne(colonne, k, u0 + i, m))] = x[i];
      }
    }
  }
}

// The free column's states with the used lines of `masques`, each thread taking the next set not
// yet taken.
void resoudre_libre(std::vector<float>& v, const std::vector<int>& masques, std::atomic<std::size_t>& suivant,
                    const std::atomic<bool>* arret) {
  const Bareme& b = Bareme::instance();
  TourDe<Voies> tour;
  std::vector<Ligne> lignes;
  std::vector<int> ouvertes;
  for (std::size_t i; !arrete(arret) && (i = suivant++) < masques.size();) {
    const int masque = masques[i];
    const auto faces = static_cast<std::size_t>(masque & 63);
    const int n = sommes.nombre[faces], nm = par_classe(masque);
    ouvertes.clear();
    for (int l = 0; l < 13; ++l)
      if (lignes_permises(libre, masque) >> l & 1) ouvertes.push_back(l);
    lignes.resize(ouvertes.size());
    for (int im = 0; im < nm; ++im) {
      const int p = nm == 1 ? 0 : paire_min + im;
      for (int c0 = 0; c0 < n; c0 += nb_voies) {
        const auto somme = [&](int k) {  // a sum of each class, the last one again past the end
          return static_cast<int>(sommes.somme[faces][static_cast<std::size_t>(std::min(c0 + k, n - 1))]);
        };
        for (std::size_t o = 0; o < ouvertes.size(); ++o) {
          const int l = ouvertes[o];
          lignes[o].score = b.ligne(l, paire_libre(masque, p, l));
          remplir(lignes[o], l, v, [&](int k, int s) { return apres_libre(masque, somme(k), p, l, s); });
        }
        const Voies x = valeur_voies(lignes, tour);
        for (int k = 0; k < nb_voies && c0 + k < n; ++k)
          v[static_cast<std::size_t>(etat_libre(masque, somme(k), p))] = x[k];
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
  const auto sm = static_cast<std::size_t>(masque);
  const int n = debuts.debut[sm] + sommes.classe[sm & 63][static_cast<std::size_t>(u)];
  if (!une_seule_de_la_paire(masque)) return n;
  return static_cast<int>(taille_libre_entiere) + n * nb_valeurs_paire + std::clamp(m, paire_min, paire_max) - paire_min;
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

Valeurs::Valeurs()
    : tables{std::vector<float>(taille_ordonnee), std::vector<float>(taille_ordonnee),
             std::vector<float>(taille_libre_entiere)},
      bas(nb_groupes_paire),
      pas(nb_groupes_paire),
      crans(nb_groupes_paire * nb_valeurs_paire) {}

std::optional<Valeurs> Valeurs::calculer(int fils, const std::atomic<bool>* arret) {
  Valeurs v;
  resoudre_ordonnee(descendante, v.tables[descendante], arret);
  resoudre_ordonnee(montante, v.tables[montante], arret);
  std::vector<float> libres(taille_libre);
  fils = std::max(1, fils);
  for (int n = 12; n >= 0 && !arrete(arret); --n) {
    std::vector<int> masques;
    for (int masque = 0; masque < 8191; ++masque)
      if (std::popcount(static_cast<unsigned>(masque)) == n) masques.push_back(masque);
    // The longest first, so that the threads end each set of lines together.
    std::stable_sort(masques.begin(), masques.end(), [](int a, int b) { return etats_du_masque(a) > etats_du_masque(b); });
    std::atomic<std::size_t> suivant{0};
    std::vector<std::thread> aides;
    for (int t = 1; t < fils; ++t)
      aides.emplace_back(resoudre_libre, std::ref(libres), std::cref(masques), std::ref(suivant), arret);
    resoudre_libre(libres, masques, suivant, arret);
    for (auto& t : aides) t.join();
  }
  if (arrete(arret)) return std::nullopt;
  std::copy(libres.begin(), libres.begin() + taille_libre_entiere, v.tables[libre].begin());
  for (std::size_t g = 0; g < nb_groupes_paire; ++g) {
    const auto groupe = libres.begin() + static_cast<std::ptrdiff_t>(taille_libre_entiere + g * nb_valeurs_paire);
    const auto [bas, haut] = std::minmax_element(groupe, groupe + nb_valeurs_paire);
    v.bas[g] = *bas;
    v.pas[g] = (*haut - *bas) / 65535.0f;
    for (std::size_t i = 0; i < nb_valeurs_paire; ++i)
      v.crans[g * nb_valeurs_paire + i] = static_cast<std::uint16_t>(
          v.pas[g] > 0 ? std::clamp(std::lround((groupe[static_cast<std::ptrdiff_t>(i)] - *bas) / v.pas[g]), 0l, 65535l) : 0);
  }
  return v;
}

}  // namespace zok::strategie
