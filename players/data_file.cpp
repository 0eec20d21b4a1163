#include "players/data_file.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "app/cp1252.h"
#include "app/platform.h"

namespace zok {

namespace {

constexpr std::size_t decalage = 8;  // from the key's first character to its field
constexpr std::size_t largeur = 16;
constexpr std::string_view fin_de_ligne = "\r\n";

// The number's text as the key table spells it: a leading space before a positive number.
std::string avec_espace(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// The key entries end where the saved games begin: at the first "<" after the first character.
std::size_t fin_des_cles(const std::string& texte) {
  std::size_t p = texte.find('<', 1);
  return p == std::string::npos ? texte.size() : p;
}

// The key's first occurrence among the key entries (which end at fin), or npos.
std::size_t occurrence(const std::string& texte, std::size_t fin, std::string_view cle) {
  return std::string_view(texte).substr(0, fin).find(cle);
}

// Where the key's field starts, or npos when the key is absent or its field does not lie wholly
// among the key entries (a damaged file): such a field is never read or written, so a write cannot
// reach a saved game or run past the end.
std::size_t position_champ(const std::string& texte, std::string_view cle) {
  std::size_t fin = fin_des_cles(texte);
  std::size_t p = occurrence(texte, fin, cle);
  if (p == std::string::npos || p + decalage + largeur > fin) return std::string::npos;
  return p + decalage;
}

std::string entree(const EntreeIni& e) { return e.cle + " " + e.defaut + std::string(fin_de_ligne); }

// Makes a damaged text hold every key again: a field cut short by the end of the key entries is
// completed with spaces, and each absent key is inserted with its default after the last entry,
// before the saved games. Nothing present is changed. True when the text changed.
bool completer(std::string& texte) {
  std::size_t fin = fin_des_cles(texte);
  std::size_t fin_voulue = fin;
  std::string manquantes;
  for (const EntreeIni& e : table_des_cles()) {
    std::size_t p = occurrence(texte, fin, e.cle);
    if (p == std::string::npos)
      manquantes += entree(e);
    else
      fin_voulue = std::max(fin_voulue, p + decalage + largeur);
  }
  if (fin_voulue == fin && manquantes.empty()) return false;
  texte.insert(fin, fin_voulue - fin, ' ');
  fin = fin_voulue;
  if (!manquantes.empty()) {
    if (fin > 0 && texte[fin - 1] != '\n') manquantes.insert(0, fin_de_ligne);
    texte.insert(fin, manquantes);
  }
  return true;
}

bool fichier_absent(const std::string& path) {
  std::error_code erreur;
  return std::filesystem::status(path, erreur).type() == std::filesystem::file_type::not_found;
}

}  // namespace

std::string champ16(long long n) {
  std::string t = std::to_string(n);
  if (t.size() < largeur) t.resize(largeur, ' ');
  return t;
}

std::string texte16(std::string_view text) {
  std::string t(text.substr(0, largeur));
  t.resize(largeur, ' ');
  return t;
}

long long nombre_champ(std::string_view field) {
  std::size_t i = field.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negatif = field[i] == '-';
  if (negatif || field[i] == '+') ++i;
  constexpr long long plus_grand = std::numeric_limits<long long>::max();
  long long n = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    int chiffre = field[i] - '0';
    if (n > (plus_grand - chiffre) / 10) return negatif ? -plus_grand : plus_grand;
    n = 10 * n + chiffre;
  }
  return negatif ? -n : n;
}

std::string sans_espaces(std::string_view text) {
  std::size_t debut = text.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  return std::string(text.substr(debut, text.find_last_not_of(' ') + 1 - debut));
}

std::string cle_rang(std::string_view prefixe, int rang) { return std::string(prefixe) + avec_espace(rang) + "]"; }
std::string cle_ligne(int ligne) { return "tot" + std::string(ligne < 10 ? " " : "") + avec_espace(ligne) + "]"; }
std::string cle_face(int face) { return "*" + avec_espace(face) + "***]"; }
std::string cle_tranche(int tranche) { return "tra " + avec_espace(tranche) + "]"; }

const std::vector<EntreeIni>& table_des_cles() {
  static const std::vector<EntreeIni> table = [] {
    const std::string blanc = texte16("");
    const std::string x = texte16("X");
    std::vector<EntreeIni> t = {{"f.top ]", champ16(1440)}, {"f.left]", champ16(1440)}, {"nom  1]", blanc},
                                {"nom  2]", blanc},         {"nbj   ]", champ16(1)},    {"nbpart]", blanc}};
    for (int l = 1; l <= 13; ++l) t.push_back({cle_ligne(l), blanc});
    t.push_back({"totsco]", blanc});
    for (int f = 1; f <= 6; ++f) t.push_back({cle_face(f), blanc});
    for (int b = 0; b <= 9; ++b) t.push_back({cle_tranche(b), blanc});
    // Record tables: holder X, value base - pas * rank.
    struct Table {
      const char *nom, *valeur;
      int taille, base, pas;
    };
    for (const Table& r : {Table{"rn  ", "rv  ", 7, 800, 25}, Table{"r3cn", "r3cv", 3, 300, 5},
                           Table{"r1cn", "r1cv", 3, 112, 4}, Table{"rgcn", "rgcv", 3, 310, 5},
                           Table{"rmmn", "rmmv", 3, 155, 5}, Table{"rncn", "rncv", 1, 6, 0},
                           Table{"rnzn", "rnzv", 1, 3, 0}, Table{"r5pn", "r5pv", 1, 600, 0},
                           Table{"r0pn", "r0pv", 1, 600, 0}})
      for (int rang = 1; rang <= r.taille; ++rang) {
        t.push_back({cle_rang(r.nom, rang), x});
        t.push_back({cle_rang(r.valeur, rang), champ16(r.base - r.pas * rang)});
      }
    return t;
  }();
  return table;
}

std::string contenu_initial() {
  std::string texte;
  for (const EntreeIni& e : table_des_cles()) texte += entree(e);
  return texte;
}

DataFile::DataFile(Platform& platform, std::string path) : platform_(platform), path_(std::move(path)) {}

void DataFile::lire_ini() {
  if (dirty_ && source_ == Source::Fichier) return;
  if (std::optional<std::string> lu = platform_.read_file(path_)) {
    // Changes made while the file was unreadable were computed from the defaults, not from its data:
    // writing them would destroy what the file holds, so they are dropped.
    contenu_ = std::move(*lu);
    champs_.clear();
    source_ = Source::Fichier;
    dirty_ = false;
    lecture_signalee_ = false;
    if (completer(contenu_)) changer();
    return;
  }
  if (fichier_absent(path_)) {
    // Created with the defaults, or written back from memory when it went away after a read.
    if (source_ == Source::Aucune) contenu_ = contenu_initial();
    champs_.clear();
    source_ = Source::Fichier;
    std::error_code erreur;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), erreur);
    changer();
    return;
  }
  if (source_ == Source::Aucune) {
    contenu_ = contenu_initial();
    champs_.clear();
    source_ = Source::Defauts;
  }
  if (lecture_signalee_) return;
  lecture_signalee_ = true;
  platform_.message("Impossible de lire le fichier de données\n" + utf8_to_cp1252(path_) + "\n\n" +
                        (source_ == Source::Defauts
                             ? "Le jeu continue avec les valeurs par défaut ; ce fichier ne sera pas modifié."
                             : "Le jeu continue avec les données déjà lues."),
                    "Zok");
}

std::size_t DataFile::champ(std::string_view key) const {
  auto [it, nouveau] = champs_.try_emplace(std::string(key), 0);
  if (nouveau) it->second = position_champ(contenu_, key);
  return it->second;
}

void DataFile::ecrire_ini(std::string_view key, std::string_view value) {
  std::size_t p = champ(key);
  if (p == std::string::npos) return;
  std::string valeur = texte16(value);
  if (contenu_.compare(p, largeur, valeur) == 0) return;
  contenu_.replace(p, largeur, valeur);
  if (valeur.find_first_of("<]") != std::string::npos) champs_.clear();
  changer();
}

std::string DataFile::lire_champ(std::string_view key) const {
  std::size_t p = champ(key);
  return p == std::string::npos ? texte16("") : contenu_.substr(p, largeur);
}

void DataFile::ajouter(std::string_view record) {
  contenu_ += record;
  champs_.clear();
  changer();
}

void DataFile::changer() {
  dirty_ = true;
  ecriture_signalee_ = false;
}

bool DataFile::flush() {
  if (!dirty_) return true;
  if (source_ != Source::Fichier) return false;
  if (platform_.write_file(path_, contenu_)) {
    dirty_ = false;
    return true;
  }
  if (!ecriture_signalee_) {
    ecriture_signalee_ = true;
    platform_.message("Impossible d'enregistrer le fichier de données\n" + utf8_to_cp1252(path_) +
                          "\n\nLes changements sont gardés et seront enregistrés dès que possible.",
                      "Zok");
  }
  return false;
}

}  // namespace zok
