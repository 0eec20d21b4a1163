// The column totals of a sheet, the sums shown by a click on a row label, and the list of the last
// ten one-player games.

#include "app/program.h"
#include "ui/feuille1.h"

namespace zok {

int Feuille1::valeur_case(int i) const { return valeur_texte(cas[i]->caption); }

int Feuille1::valeur_tot(int i) const { return valeur_texte(tot[i]->caption); }

int Feuille1::valeur_total(int p) const { return valeur_texte(total[p]->caption); }

// Rewrites the seven totals of player p, and gives the neighbour that cell i opens in an ordered
// column the text texte_voisine: " " opens it when i was used, "" closes it when i was taken back.
void Feuille1::calculer_totaux(int p, int i) {
  std::array<int, 39> valeurs;
  for (int k = 0; k < 39; ++k) valeurs[k] = valeur_case(39 * p + k);
  const Totaux t = totaux_feuille(valeurs);
  for (int c = 0; c < 3; ++c) {
    tot[6 * p + c]->caption = std::to_string(t.petite[c]);
    tot[6 * p + 3 + c]->caption = std::to_string(t.grande[c]);
  }
  total[p]->caption = std::to_string(t.total);

  const int colonne = i / 13;
  if (colonne == 3 * p && i != 39 * p + 12) cas[i + 1]->caption = texte_voisine;
  if (colonne == 3 * p + 1 && i != 39 * p + 13) cas[i - 1]->caption = texte_voisine;
}

void Feuille1::etiquette1_click(int n) {
  const Element& etiquette = *etiquette1[n];
  if (cassh->left == etiquette.left && cassh->top == etiquette.top) {
    cacher_indication();
    return;
  }
  cassh->caption.clear();
  const int p = n / 16;
  int valeur;
  switch (n % 16) {
    case 6:
      valeur = valeur_tot(6 * p) + valeur_tot(6 * p + 1) + valeur_tot(6 * p + 2);
      break;
    case 10:
    case 11:
      valeur = 0;
      for (int c = 0; c < 3; ++c) valeur += valeur_case(39 * p + 13 * c + ligne_maxi) + valeur_case(39 * p + 13 * c + ligne_mini);
      break;
    case 12:
      valeur = nb_carres[p];
      break;
    case 13:
      valeur = nb_zoks[p];
      break;
    case 15:
      return;  // the grand total has nothing more to show
    default:
      cacher_indication();
      return;
  }
  cassh->move(etiquette.left, etiquette.top);
  cassh->caption = std::to_string(valeur);
}

void Feuille1::cmd_liste_parties_click() {
  if (nb_joueurs == 2) return;
  if (liste_parties->visible) {
    liste_parties->visible = false;
    return;
  }
  liste_parties->caption = texte_dernieres_parties(prog.dernieres_parties, prog.pos_partie);
  liste_parties->visible = true;
}

void Feuille1::liste_parties_click() { liste_parties->visible = false; }

}  // namespace zok
