#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The data file: one fixed-width keyed text held whole in memory (contenu_ini) and written back whole.
// A key is 7 characters ending in "]"; its value is the 16 characters that start 8 characters after
// the key's first entry. Saved games follow the key entries, each starting with "<".
//
// The file is Windows-1252, one byte per character, and contenu_ini holds its bytes as they are, so
// every position and width in it counts bytes. The values read and written through a key are UTF-8,
// converted here.

#include <string>
#include <string_view>
#include <vector>

#include "game/texte.h"
#include "rules/cles.h"

namespace zok {

class Platform;

// A number as a field value: its decimal text ("-" before a negative number), padded with spaces to
// 16 characters. A number wider than the field is held at the nearest one it holds
// (9999999999999999 or -999999999999999).
std::string champ16(long long n);
// A text padded with spaces (or cut) to exactly 16 characters (UTF-8: characters, not bytes).
std::string texte16(std::string_view text);

// Every key of the file, in file order, with the value a fresh file holds.
struct EntreeIni {
  std::string cle;
  std::string defaut;  // 16 characters
};
const std::vector<EntreeIni>& table_des_cles();
// Keys a file holds only once the program has written them ("ordi  ]" the game against the
// computer, "niveau]" its level): a fresh file has none, a file without them is not completed, and
// the first write inserts the entry where a missing key of the table goes.
const std::vector<EntreeIni>& cles_facultatives();

// The data file's content when it is created: every key with its default, one entry per line.
std::string contenu_initial();

// Where the parts of a text in the standard layout lie: the field of each key of the table (npos
// when the key is absent), and the first character of the saved games (the text's size when it
// holds none).
struct Disposition {
  std::vector<std::size_t> champs;  // in the order of table_des_cles(), then cles_facultatives()
  std::size_t debut_parties = 0;
};

// Brings a data file text into the standard layout and says where its parts lie. The text is read
// entry by entry: a key of the table, one separating character and its 16-character field; what lies
// between entries is kept as it is, and the first "<" there (after the text's first character)
// starts the saved games. A field is never looked into for a "<". A whole field on its line (16
// characters, then a line end or the end of the text) is read whatever it holds, so that a name
// holding a key moves nothing; another field ends early at a line end, at the end of the text or
// where the next entry runs into it: a key of the table not met yet, that the file does not hold
// again further on (in a later entry of a key, which nothing writes, any key of the table not met
// yet). The separating character may be a line break when the 16 characters after it are read as
// the field (in a later entry, when they are a whole field on its line). The first entry of a key
// cut short is completed with spaces (a later entry of the same key is never read, and stays as it
// is); a key of the table that is absent is inserted with its default after the last entry, before
// the saved games. Nothing else changes: every byte of the text stays, in order. Whatever a write
// puts in a field of the repaired text, the entries are then found where they were. The time taken
// grows with the text's size, not faster. True when the text changed.
bool reparer(std::string& texte, Disposition& disposition);

class DataFile {
 public:
  DataFile(Platform& platform, std::string path);

  const std::string& path() const { return path_; }
  // The whole file as the program works on it: its Windows-1252 bytes.
  const std::string& contenu_ini() const { return contenu_; }

  // Reads the file into contenu_ini; creates it with the defaults when it is missing. While a change
  // made in memory has not reached the disk, the memory copy is the truth and nothing is read.
  // A damaged file is repaired (see reparer) before anything is read from it or written to it.
  // A file that exists but cannot be read is reported; the game then works on the defaults and the
  // file is left alone until a later read succeeds.
  void lire_ini();
  // lire_ini when the memory copy does not stand for the file: nothing read yet, or the last read
  // failed. One copy of the program at a time works on a data folder, so once read the file changes
  // only through this copy: the memory copy is the file, and reading it again would bring nothing.
  void lire_ini_si_besoin() {
    if (source_ != Source::Fichier) lire_ini();
  }
  // Replaces the key's field by the first 16 characters of value, a line break in them becoming a
  // space so that the field stays on its line. A character Windows-1252 cannot hold is stored as
  // one of its undefined bytes (the rule of names keeps such characters out of every name). An optional key absent from the text is inserted
  // first; another key absent from the text changes nothing. The file on disk follows at the next
  // flush.
  void ecrire_ini(std::string_view key, std::string_view value);
  // The 16 characters of the key's field; 16 spaces when the key is absent.
  std::string lire_champ(std::string_view key) const;
  bool contient(std::string_view key) const;  // the text holds an entry of the key
  long long lire_nombre(std::string_view key) const { return valeur_texte(lire_champ(key)); }
  // Appends a saved game's record (Windows-1252, as ecrire_partie makes it) at the end of the text.
  void ajouter(std::string_view record);

  // Where the saved games begin in contenu_ini.
  std::size_t debut_des_parties() const { return disposition_.debut_parties; }

  // Writes contenu_ini to disk when it changed since the last write, atomically. On failure a French
  // message says so, the memory copy is kept and the next flush tries again. The program calls this
  // after every user action, so one action makes at most one physical write.
  bool flush();
  // The last flush, as the program ends: while the changes cannot be written, the player is asked
  // whether to try again, and told that they are lost otherwise. True when nothing is left unwritten.
  bool flush_before_exit();
  bool pending() const { return dirty_; }

 private:
  // Where contenu_ini comes from: nothing read yet, the file, or the defaults standing in for a file
  // that exists but could not be read (never written over).
  enum class Source { Aucune, Fichier, Defauts };

  void changer();  // contenu_ holds new data for the disk
  void prendre(std::string contenu);  // contenu_ becomes this text, repaired when it needs it
  // Where a key's field starts in contenu_, npos when it has none.
  std::size_t champ(std::string_view key) const;
  std::size_t inserer_facultative(std::string_view key);  // its field's position, npos for another key

  Platform& platform_;
  std::string path_;
  std::string contenu_;
  Disposition disposition_;
  Source source_ = Source::Aucune;
  bool dirty_ = false;
  bool lecture_signalee_ = false;   // the current read failure was reported
  bool ecriture_signalee_ = false;  // the failure to write the current changes was reported
};

}  // namespace zok
