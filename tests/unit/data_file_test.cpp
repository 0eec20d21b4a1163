// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>

#include "fixture.h"
#include "rules/data_file.h"

namespace zok {
namespace {


// A text holding a key's field with another value, edited by hand as another program would.
using testing::avec;

const std::string partie_sauvee = "<partie 1     1 Ana abc   ] 11212345 >  ";

class DataFileTest : public testing::ProgramTest {
 protected:
  DataFile fichier() { return DataFile(platform, data_path()); }
  // A complete file with a few hand-made fields and one saved game that holds a key-like text.
  std::string fichier_type() const {
    std::string t = contenu_initial();
    t = avec(t, "tot  9]", "-25");
    t = avec(t, "tot 10]", "douze");
    t = avec(t, "totsco]", "12345");
    t = avec(t, "nom  1]", "Jérôme");
    t = avec(t, "f.left]", "-1200");
    return t + partie_sauvee;
  }
};

TEST(DataFileCodec, NumbersAndTexts) {
  EXPECT_EQ(champ16(2), "2               ");
  EXPECT_EQ(champ16(-1440), "-1440           ");
  EXPECT_EQ(champ16(0), "0               ");
  // A number wider than the field (a sum over a hostile file's value) is held at the widest one the
  // field holds, never cut to its first 16 digits.
  EXPECT_EQ(champ16(9999999999999999), "9999999999999999");
  EXPECT_EQ(champ16(12345678901234567), "9999999999999999");
  EXPECT_EQ(champ16(-999999999999999), "-999999999999999");
  EXPECT_EQ(champ16(-1000000000000000), "-999999999999999");
  EXPECT_EQ(champ16(std::numeric_limits<long long>::min()), "-999999999999999");
  EXPECT_EQ(texte16("Ana"), "Ana             ");
  EXPECT_EQ(texte16("12345678901234567890"), "1234567890123456");
}

TEST(DataFileCodec, KeysAreSevenCharacters) {
  EXPECT_EQ(cle_ligne(1), "tot  1]");
  EXPECT_EQ(cle_ligne(9), "tot  9]");
  EXPECT_EQ(cle_ligne(10), "tot 10]");
  EXPECT_EQ(cle_ligne(13), "tot 13]");
  EXPECT_EQ(cle_rang("rn  ", 1), "rn   1]");
  EXPECT_EQ(cle_rang("rncv", 1), "rncv 1]");
  EXPECT_EQ(cle_face(6), "* 6***]");
  EXPECT_EQ(cle_tranche(0), "tra  0]");
  for (const EntreeIni& e : table_des_cles()) {
    EXPECT_EQ(e.cle.size(), 7u) << e.cle;
    EXPECT_EQ(e.cle.back(), ']') << e.cle;
    EXPECT_EQ(e.defaut.size(), 16u) << e.cle;
  }
}

// The named keys and the families' prefixes are the bytes of the files already on disk; a family's
// prefix starts its own keys and no other (the Effacer commands reset keys by prefix).
TEST(DataFileCodec, NamedKeysKeepTheirBytes) {
  const std::pair<std::string_view, std::string_view> cles[] = {
      {cle_haut, "f.top ]"},        {cle_gauche, "f.left]"},       {cle_nom[0], "nom  1]"},
      {cle_nom[1], "nom  2]"},      {cle_nb_joueurs, "nbj   ]"},   {cle_nb_parties, "nbpart]"},
      {cle_score_total, "totsco]"}, {cle_ordinateur, "ordi  ]"},   {cle_niveau, "niveau]"},
      {cle_conseils, "consei]"}};
  for (const auto& [cle, octets] : cles) EXPECT_EQ(cle, octets);
  const struct {
    std::string_view prefixe;
    std::string premiere, derniere;
    int nombre;
  } familles[] = {{prefixe_lignes, cle_ligne(1), cle_ligne(13), 13},
                  {prefixe_faces, cle_face(1), cle_face(6), 6},
                  {prefixe_tranches, cle_tranche(0), cle_tranche(9), 10}};
  for (const auto& f : familles) {
    std::vector<std::string> cles_de_la_famille;
    for (const EntreeIni& e : table_des_cles())
      if (e.cle.starts_with(f.prefixe)) cles_de_la_famille.push_back(e.cle);
    ASSERT_EQ(cles_de_la_famille.size(), static_cast<std::size_t>(f.nombre)) << f.prefixe;
    EXPECT_EQ(cles_de_la_famille.front(), f.premiere) << f.prefixe;
    EXPECT_EQ(cles_de_la_famille.back(), f.derniere) << f.prefixe;
  }
}

// A fresh file holds every key once, each at its own entry, with the reset defaults.
TEST(DataFileCodec, InitialContentHoldsEveryKeyWithItsDefault) {
  std::string t = contenu_initial();
  EXPECT_EQ(table_des_cles().size(), 82u);
  EXPECT_EQ(t.find('<'), std::string::npos);
  std::size_t attendu = 0;
  for (const EntreeIni& e : table_des_cles()) {
    EXPECT_EQ(t.find(e.cle), attendu) << e.cle;
    EXPECT_EQ(t.substr(attendu + 8, 16), e.defaut) << e.cle;
    attendu += 7 + 1 + 16 + 2;
  }
  EXPECT_EQ(t.size(), attendu);
  struct Cas {
    const char* cle;
    const char* valeur;
  } cas[] = {{"nbj   ]", "1"},       {"nom  1]", ""},        {"nom  2]", ""},        {"nbpart]", ""},
             {"tot 13]", ""},       {"* 6***]", ""},        {"tra  9]", ""},        {"rn   4]", "X"},
             {"rv   1]", "775"},    {"rv   7]", "625"},     {"r3cv 3]", "285"},     {"r1cv 1]", "108"},
             {"rgcv 2]", "300"},    {"rmmv 3]", "140"},     {"rncn 1]", "X"},       {"rncv 1]", "6"},
             {"rnzv 1]", "3"},      {"r5pv 1]", "600"},     {"r0pn 1]", "X"},       {"r0pv 1]", "600"}};
  for (const Cas& c : cas) EXPECT_EQ(t.substr(t.find(c.cle) + 8, 16), texte16(c.valeur)) << c.cle;
}

TEST_F(DataFileTest, FieldsReadAsTextAndNumber) {
  write_data_file(fichier_type());
  DataFile ini = fichier();
  ini.lire_ini();
  ASSERT_EQ(ini.contenu_ini(), fichier_type());
  struct Cas {
    const char* cle;
    const char* texte;
    long long nombre;
  } cas[] = {
      {"nbpart]", "", 0},           {"tot  9]", "-25", -25},   {"tot 10]", "douze", 0},
      {"totsco]", "12345", 12345},  {"rncn 1]", "X", 0},       {"rn   1]", "X", 0},
      {"rv   1]", "775", 775},      {"nom  1]", "Jérôme", 0},  {"f.left]", "-1200", -1200},
      {"abc   ]", "", 0},  // only inside a saved game
      {"tot 14]", "", 0},  // not a key
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ini.lire_champ(c.cle), texte16(c.texte)) << c.cle;
    EXPECT_EQ(ini.lire_nombre(c.cle), c.nombre) << c.cle;
  }
}

// A field write replaces the 16 bytes of that field and nothing else: same length, same line breaks,
// same saved games. The value is UTF-8, its bytes on disk Windows-1252. A key that is absent, or present only inside a saved game, changes nothing.
TEST_F(DataFileTest, FieldWriteTouchesOnlyItsField) {
  struct Cas {
    const char* cle;
    std::string valeur;
    bool present;
  } cas[] = {
      {"nbj   ]", champ16(2), true},          {"f.top ]", champ16(-1440), true},
      {"tot  9]", champ16(-7), true},         {"tot 10]", champ16(10), true},
      {"nom  2]", texte16("Éloïse"), true},   {"rncv 1]", "12345678901234567890", true},
      {"totsco]", champ16(0), true},          {"abc   ]", champ16(5), false},
      {"tot 14]", champ16(5), false},
  };
  for (const Cas& c : cas) {
    write_data_file(fichier_type());
    DataFile ini = fichier();
    ini.lire_ini();
    ini.ecrire_ini(c.cle, c.valeur);
    std::string apres = ini.contenu_ini();
    std::string attendu = fichier_type();
    if (c.present) attendu.replace(attendu.find(c.cle) + 8, 16, utf8_to_cp1252(c.valeur).substr(0, 16));
    EXPECT_EQ(apres, attendu) << c.cle;
    EXPECT_EQ(ini.lire_champ(c.cle), c.present ? texte16(c.valeur) : texte16("")) << c.cle;
    EXPECT_EQ(ini.pending(), c.present) << c.cle;
  }
}

// Fields are Windows-1252 on disk and UTF-8 in the program, one byte per character: an accented
// name reads and writes back byte for byte, and 16 accented characters fill a field exactly.
TEST_F(DataFileTest, AccentedNamesSurviveTheDisk) {
  struct Cas {
    std::string nom, octets;
  } cas[] = {
      {"Éloïse", "\xC9lo\xEFse          "},
      {"Œuf à 2 €", "\x8C" "uf \xE0 2 \x80       "},
      {"ÉÈÊËÀÂÄÎÏÔÖÙÛÜÇœ", "\xC9\xC8\xCA\xCB\xC0\xC2\xC4\xCE\xCF\xD4\xD6\xD9\xDB\xDC\xC7\x9C"},
  };
  for (const Cas& c : cas) {
    write_data_file(testing::avec(contenu_initial(), "nom  2]", c.nom));
    EXPECT_NE(data_file().find("nom  2] " + c.octets + "\r\n"), std::string::npos) << c.nom;
    DataFile ini = fichier();
    ini.lire_ini();
    EXPECT_EQ(ini.lire_champ("nom  2]"), texte16(c.nom));
    ini.ecrire_ini("nom  2]", ini.lire_champ("nom  2]"));
    EXPECT_FALSE(ini.pending()) << c.nom;

    ini.ecrire_ini("nom  1]", texte16(c.nom));
    ASSERT_TRUE(ini.flush());
    EXPECT_NE(data_file().find("nom  1] " + c.octets + "\r\n"), std::string::npos) << c.nom;
    EXPECT_EQ(data_file().size(), contenu_initial().size()) << c.nom;
    DataFile relu = fichier();
    relu.lire_ini();
    EXPECT_EQ(sans_espaces(relu.lire_champ("nom  1]")), c.nom);
  }
}

// Many field changes and one flush make one physical write; a flush with nothing new writes nothing.
TEST_F(DataFileTest, OneFlushOneWrite) {
  write_data_file(fichier_type());
  DataFile ini = fichier();
  ini.lire_ini();
  for (int f = 1; f <= 6; ++f) {
    ini.lire_ini();
    ini.ecrire_ini(cle_face(f), champ16(ini.lire_nombre(cle_face(f)) + f));
  }
  EXPECT_TRUE(ini.flush());
  EXPECT_TRUE(ini.flush());
  EXPECT_EQ(platform.writes, 1);
  EXPECT_EQ(data_file(), ini.contenu_ini());
  EXPECT_EQ(ini.lire_nombre("* 6***]"), 6);
}

TEST_F(DataFileTest, MissingFileIsCreatedWithTheDefaults) {
  DataFile ini = fichier();
  ini.lire_ini();
  EXPECT_EQ(ini.contenu_ini(), contenu_initial());
  EXPECT_TRUE(ini.flush());
  EXPECT_EQ(data_file(), contenu_initial());
  EXPECT_TRUE(platform.shown.empty());

  DataFile ailleurs(platform, data_path() + ".d/zok/zok.ini");
  ailleurs.lire_ini();
  EXPECT_TRUE(ailleurs.flush());
  EXPECT_TRUE(std::filesystem::exists(data_path() + ".d/zok/zok.ini"));
}

// An existing file that cannot be read is reported once; the game works on the defaults and the file
// is never written over with them. Once readable again, its own data come back.
TEST_F(DataFileTest, UnreadableFileIsReportedAndLeftAlone) {
  write_data_file(fichier_type());
  platform.fail_reads = true;
  DataFile ini = fichier();
  for (int i = 0; i < 3; ++i) ini.lire_ini();
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0].title, "Zok");
  EXPECT_NE(platform.shown[0].text.find("Impossible de lire"), std::string::npos);
  EXPECT_EQ(ini.lire_nombre("rv   1]"), 775);
  ini.ecrire_ini("nbj   ]", champ16(2));
  EXPECT_FALSE(ini.flush());
  EXPECT_EQ(platform.writes, 0);
  EXPECT_EQ(data_file(), fichier_type());

  platform.fail_reads = false;
  ini.lire_ini();
  EXPECT_EQ(ini.contenu_ini(), fichier_type());
  EXPECT_EQ(platform.shown.size(), 1u);
}

// A file that cannot be written keeps the changes in memory and on disk keeps its old content; the
// failure is reported once per batch of new changes, and the next successful flush writes them all.
TEST_F(DataFileTest, UnwritableFileKeepsTheChangesUntilTheNextChance) {
  write_data_file(fichier_type());
  DataFile ini = fichier();
  ini.lire_ini();
  platform.fail_writes = true;
  ini.ecrire_ini("nbj   ]", champ16(2));
  EXPECT_FALSE(ini.flush());
  EXPECT_FALSE(ini.flush());
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(platform.shown[0].title, "Zok");
  EXPECT_NE(platform.shown[0].text.find("Impossible d'enregistrer"), std::string::npos);
  EXPECT_EQ(data_file(), fichier_type());

  ini.lire_ini();  // the memory copy stays the truth
  EXPECT_EQ(ini.lire_nombre("nbj   ]"), 2);
  ini.ecrire_ini("tot  9]", champ16(3));
  EXPECT_FALSE(ini.flush());
  EXPECT_EQ(platform.shown.size(), 2u);

  platform.fail_writes = false;
  EXPECT_TRUE(ini.flush());
  EXPECT_EQ(data_file(), ini.contenu_ini());
  EXPECT_EQ(ini.lire_nombre("tot  9]"), 3);
  EXPECT_EQ(platform.shown.size(), 2u);
}

// A damaged file gets its missing keys back with their defaults, inserted after its key entries and
// before its saved games; every byte it held stays, in order, and its saved games stay whole.
TEST_F(DataFileTest, DamagedFileGetsItsMissingKeysBack) {
  std::string complet = contenu_initial();
  std::string sans_records = complet.substr(0, complet.find("rn   1]"));
  std::string tronque = complet.substr(0, complet.find("rv   3]") + 10);
  struct Cas {
    const char* nom;
    std::string octets;
    std::size_t fin_des_cles;  // where the keys were inserted
  } cas[] = {
      {"records missing", sans_records + partie_sauvee, sans_records.size()},
      {"truncated in a field", tronque, tronque.size()},
      {"garbage", std::string("\xFF\x00\x01zok]]\r\n\x9D", 10), 10},
      {"empty", "", 0},
  };
  for (const Cas& c : cas) {
    write_data_file(c.octets);
    DataFile ini = fichier();
    ini.lire_ini();
    const std::string& t = ini.contenu_ini();
    EXPECT_EQ(t.substr(0, c.fin_des_cles), c.octets.substr(0, c.fin_des_cles)) << c.nom;
    EXPECT_EQ(t.substr(t.size() - (c.octets.size() - c.fin_des_cles)), c.octets.substr(c.fin_des_cles)) << c.nom;
    for (const EntreeIni& e : table_des_cles()) {
      std::size_t p = t.find(e.cle);
      ASSERT_NE(p, std::string::npos) << c.nom << " " << e.cle;
      EXPECT_LT(p + 24, t.find('<', 1)) << c.nom << " " << e.cle;
    }
    EXPECT_TRUE(ini.flush()) << c.nom;
    EXPECT_EQ(data_file(), t) << c.nom;
  }
  // The truncated value is completed with spaces, not replaced by its default.
  write_data_file(tronque);
  DataFile ini = fichier();
  ini.lire_ini();
  EXPECT_EQ(ini.lire_champ("rv   3]"), texte16("72"));
  EXPECT_EQ(ini.lire_nombre("rv   4]"), 700);
}

// Damage that editors and other programs do to the file, repaired at the first read by completing
// the entries cut short: each key then reads its own value, every byte of the damaged file stays in
// order, a write of any field stays on its own line, and the file never needs a second repair.
TEST_F(DataFileTest, DamagedEntriesAreCompletedAndFieldsStayOnTheirLines) {
  const std::string type = fichier_type();
  auto remplacer = [](std::string t, const std::string& de, const std::string& par) {
    for (std::size_t p = t.find(de); p != std::string::npos; p = t.find(de, p + par.size())) t.replace(p, de.size(), par);
    return t;
  };
  auto sans_blancs_de_fin = [&](std::string t) {
    for (std::size_t p; (p = t.find(" \r\n")) != std::string::npos;) t.erase(p, 1);
    return t;
  };
  const std::string cles = type.substr(0, type.find('<'));
  auto repete = [](const std::string& t, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += t;
    return r;
  };
  const std::string rogne = sans_blancs_de_fin(type);
  const std::string colle =
      remplacer(type, "nbpart]                 \r\ntot  1]                 \r\n", "nbpart]tot  1] 5       \r\n");
  const std::string tot1_apres_nbj = remplacer(remplacer(type, "tot  1]                 \r\n", ""), partie_sauvee,
                                               "nbj   ]\ntot  1] 5\r\ntot  1] 6\r\n" + partie_sauvee);
  auto avant_la_partie = [](std::string t, const std::string& ajout) { return t.insert(t.find(partie_sauvee), ajout); };
  const std::string sans_nbpart =
      remplacer(testing::avec(type, "nom  2]", "Ana<  nbpart] x"), "nbpart]                 \r\n", "");
  const std::string nom2_dans_f_top = remplacer(remplacer(type, "nom  2]                 \r\n", ""),
                                                "f.left]", "f.top ] 1440nom  2] Eve\r\nf.left]");
  struct Cas {
    const char* nom;
    std::string octets;
    std::string repare;  // the exact repaired text, when it is known
    std::vector<std::pair<const char*, const char*>> valeurs;  // fields that differ from the typical file
    std::pair<const char*, const char*> ecrit = {};  // a field written after the first read, if any
  } cas[] = {
      {"trailing spaces stripped", rogne, type, {}},
      {"LF line ends", remplacer(rogne, "\r\n", "\n"), remplacer(type, "\r\n", "\n"), {}},
      {"last key without a line end", sans_blancs_de_fin(cles).substr(0, sans_blancs_de_fin(cles).size() - 2),
       cles.substr(0, cles.size() - 2), {}},
      {"entries run into each other", remplacer(sans_blancs_de_fin(cles), "\r\n", "") + "\r\n" + partie_sauvee, "", {}},
      {"separator missing before a line end", remplacer(type, "nbpart]                 \r\n", "nbpart]\r\n"), type, {}},
      // The next entry run into a key in place of its separating character ends that key's entry,
      // even where the rest of the line is 16 characters wide.
      {"next entry in place of the separator", colle,
       remplacer(testing::avec(type, "tot  1]", "5"), "nbpart]                 \r\n", "nbpart]                 "),
       {{"tot  1]", "5"}}},
      {"a \"<\" in a record holder", testing::avec(type, "rn   1]", "Ana<Bob"), testing::avec(type, "rn   1]", "Ana<Bob"),
       {{"rn   1]", "Ana<Bob"}}},
      {"a key inside a name", testing::avec(type, "nom  2]", "xtot  1]nbpart]"),
       testing::avec(type, "nom  2]", "xtot  1]nbpart]"), {{"nom  2]", "xtot  1]nbpart]"}}},
      // A line break is a separating character like any other when a whole field follows it, so
      // that a value written on the line after its key is read, and the file is left as it is.
      {"LF as the separator", remplacer(cles, "] ", "]\n") + partie_sauvee, remplacer(cles, "] ", "]\n") + partie_sauvee, {}},
      {"CR as the separator", remplacer(cles, "] ", "]\r") + partie_sauvee, remplacer(cles, "] ", "]\r") + partie_sauvee, {}},
      // Only the first entry of a key is read and written: the later ones are left as they are.
      {"an entry repeated", cles + repete("nbpart] 1\r\n", 200) + partie_sauvee,
       cles + repete("nbpart] 1\r\n", 200) + partie_sauvee, {}},
      // A whole field on its line is read whatever it holds, even the key of an entry the file
      // lacks: that entry is inserted, the name is not cut.
      {"a missing key inside a whole field", sans_nbpart,
       avant_la_partie(sans_nbpart, "nbpart] " + texte16("") + "\r\n"), {{"nom  2]", "Ana<  nbpart] x"}}},
      // A later entry followed by a line break and a short line holding the first entry of a key
      // ends there, before that entry, which reads the same once completed to its full width.
      {"a later entry before a short line", tot1_apres_nbj,
       remplacer(tot1_apres_nbj, "tot  1] 5\r\n", "tot  1] " + texte16("5") + "\r\n"), {{"tot  1]", "5"}}},
      // The entry run into a later entry of another key stays where it is when a write puts its key
      // text further on, and the field written reads back whole.
      {"a key text written after an entry run into a later one", nom2_dans_f_top,
       remplacer(nom2_dans_f_top, "nom  2] Eve\r\n", "nom  2] " + texte16("Eve") + "\r\n"),
       {{"nom  2]", "Eve"}}, {"nbpart]", "Ana<  nom  2] x "}},
  };
  for (const Cas& c : cas) {
    write_data_file(c.octets);
    DataFile ini = fichier();
    ini.lire_ini();
    const std::string t = ini.contenu_ini();
    if (!c.repare.empty()) {
      EXPECT_EQ(t, c.repare) << c.nom;
    }
    std::size_t j = 0;
    for (char octet : t)
      if (j < c.octets.size() && octet == c.octets[j]) ++j;
    EXPECT_EQ(j, c.octets.size()) << c.nom << ": a byte of the damaged file was lost";
    for (const EntreeIni& e : table_des_cles()) {
      std::string attendu = testing::champ(type, e.cle);
      for (auto [cle, valeur] : c.valeurs)
        if (e.cle == cle) attendu = texte16(valeur);
      EXPECT_EQ(ini.lire_champ(e.cle), attendu) << c.nom << " " << e.cle;
    }
    const bool avec_partie = c.octets.find(partie_sauvee) != std::string::npos;
    EXPECT_EQ(ini.debut_des_parties(), avec_partie ? t.size() - partie_sauvee.size() : t.size()) << c.nom;
    if (auto [cle, valeur] = c.ecrit; cle) {
      ini.ecrire_ini(cle, valeur);
      ASSERT_TRUE(ini.flush()) << c.nom;
      DataFile relu = fichier();
      relu.lire_ini();
      EXPECT_FALSE(relu.pending()) << c.nom << ": repaired after a write";
      EXPECT_EQ(relu.lire_champ(cle), texte16(valeur)) << c.nom;
      for (const EntreeIni& e : table_des_cles())
        EXPECT_EQ(relu.lire_champ(e.cle), ini.lire_champ(e.cle)) << c.nom << " " << e.cle;
    }

    int n = 0;
    for (const EntreeIni& e : table_des_cles()) ini.ecrire_ini(e.cle, champ16(++n));
    ASSERT_TRUE(ini.flush()) << c.nom;
    DataFile relu = fichier();
    relu.lire_ini();
    EXPECT_FALSE(relu.pending()) << c.nom << ": repaired twice";
    n = 0;
    for (const EntreeIni& e : table_des_cles()) EXPECT_EQ(relu.lire_nombre(e.cle), ++n) << c.nom << " " << e.cle;
    const std::string disque = data_file();
    if (avec_partie) {
      EXPECT_EQ(disque.substr(disque.size() - partie_sauvee.size()), partie_sauvee) << c.nom;
    }
    // The writes put no line end of their own into the file.
    EXPECT_EQ(std::count(disque.begin(), disque.end(), '\n'), std::count(t.begin(), t.end(), '\n')) << c.nom;
  }
}

// A line break in a value would cut its field short at the next read: it is written as a space.
TEST_F(DataFileTest, LineBreakInAValueBecomesASpace) {
  write_data_file(fichier_type());
  DataFile ini = fichier();
  ini.lire_ini();
  ini.ecrire_ini("nom  2]", "Ana\r\nBob");
  EXPECT_EQ(ini.lire_champ("nom  2]"), texte16("Ana  Bob"));
  ASSERT_TRUE(ini.flush());
  DataFile relu = fichier();
  relu.lire_ini();
  EXPECT_FALSE(relu.pending());
  EXPECT_EQ(relu.lire_champ("nom  2]"), texte16("Ana  Bob"));
}

TEST_F(DataFileTest, CompleteFileIsNotRewrittenWhenRead) {
  write_data_file(fichier_type());
  DataFile ini = fichier();
  ini.lire_ini();
  EXPECT_FALSE(ini.pending());
  EXPECT_TRUE(ini.flush());
  EXPECT_EQ(platform.writes, 0);
}

// Real file-system failures, as a user without the right to write there meets them. Root may write
// anywhere, so the check runs in a child process that gives up root first.
void sans_droits(const std::function<bool()>& scenario) {
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        std::_Exit(scenario() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DataFileTest, ReadOnlyFolderOnDisk) {
  write_data_file(fichier_type());
  std::string dossier = std::filesystem::path(data_path()).parent_path().string();
  ::chmod(dossier.c_str(), 0555);
  ::chmod(data_path().c_str(), 0644);
  sans_droits([&] {
    DataFile ini = fichier();
    ini.lire_ini();
    ini.ecrire_ini("nbj   ]", champ16(2));
    return ini.lire_nombre("nbj   ]") == 2 && !ini.flush() && platform.shown.size() == 1 &&
           platform.shown[0].title == "Zok";
  });
  sans_droits([&] {
    // A missing file in a folder where it cannot be created.
    DataFile ini(platform, dossier + "/autre.ini");
    ini.lire_ini();
    return ini.lire_nombre("rv   1]") == 775 && !ini.flush() && platform.shown.size() == 1;
  });
  ::chmod(data_path().c_str(), 0600);
  sans_droits([&] {
    DataFile ini = fichier();
    ini.lire_ini();
    ini.ecrire_ini("nbj   ]", champ16(2));
    return !ini.flush() && platform.shown.size() == 1 &&
           platform.shown[0].text.find("Impossible de lire") != std::string::npos;
  });
  ::chmod(dossier.c_str(), 0755);
  EXPECT_EQ(data_file(), fichier_type());
  EXPECT_FALSE(std::filesystem::exists(dossier + "/autre.ini"));
}

// A folder in the way of the file's own folder: creating the file fails, the game goes on.
TEST_F(DataFileTest, FileThatCannotBeCreated) {
  write_data_file("pas un dossier");
  DataFile ini(platform, data_path() + "/zok.ini");
  ini.lire_ini();
  EXPECT_EQ(ini.lire_nombre("r5pv 1]"), 600);
  EXPECT_FALSE(ini.flush());
  ASSERT_EQ(platform.shown.size(), 1u);
  EXPECT_EQ(data_file(), "pas un dossier");
}

// The optional keys: a file that lacks them is read and written back byte for byte; the first write
// of one inserts its entry before the saved games (on a line of its own, also after a last entry
// without a line end), and from then on it is read and rewritten in place.
TEST_F(DataFileTest, OptionalKeysAppearOnlyOnceWritten) {
  std::string sans_fin = contenu_initial();
  sans_fin.resize(sans_fin.size() - 2);
  for (const std::string& avant : {fichier_type(), sans_fin + partie_sauvee}) {
    write_data_file(avant);
    DataFile ini = fichier();
    ini.lire_ini();
    ini.ecrire_ini("nbj   ]", champ16(1));
    EXPECT_FALSE(ini.contient("ordi  ]"));
    EXPECT_EQ(ini.lire_champ("ordi  ]"), texte16(""));
    EXPECT_TRUE(ini.flush());
    EXPECT_EQ(data_file(), avant);

    ini.ecrire_ini("ordi  ]", champ16(1));
    ini.ecrire_ini("niveau]", champ16(1));
    ini.ecrire_ini("tot  9]", champ16(4));
    EXPECT_TRUE(ini.flush());
    const std::string apres = data_file();
    const std::size_t parties = avant.find(partie_sauvee);
    const std::string saut = avant[parties - 1] == '\n' ? "" : "\r\n";
    EXPECT_EQ(apres, testing::avec(avant.substr(0, parties), "tot  9]", "4") + saut + "ordi  ] " + champ16(1) +
                         "\r\nniveau] " + champ16(1) + "\r\n" + partie_sauvee);

    DataFile relu = fichier();
    relu.lire_ini();
    EXPECT_EQ(relu.contenu_ini(), apres);
    EXPECT_EQ(relu.lire_nombre("ordi  ]"), 1);
    relu.ecrire_ini("ordi  ]", champ16(0));
    EXPECT_EQ(relu.contenu_ini().size(), apres.size());
    EXPECT_EQ(relu.lire_nombre("ordi  ]"), 0);
    EXPECT_EQ(relu.lire_nombre("niveau]"), 1);
  }
}

}  // namespace
}  // namespace zok
