#pragma once
// The data file: one fixed-width keyed text held whole in memory (contenu_ini) and written back whole.
// A key is 7 characters ending in "]"; its value is the 16 characters that start 8 characters after
// the key's first occurrence. Saved games follow the keys, each starting with "<".

#include <string>
#include <string_view>

namespace zok {

class Platform;

// A number as a field value: its decimal text ("-" before a negative number), padded with spaces to
// 16 characters.
std::string champ16(long long n);
// A text padded with spaces (or cut) to exactly 16 characters.
std::string texte16(std::string_view text);
// The number a field starts with (leading spaces skipped, optional "-"); 0 when it starts with none.
long long nombre_champ(std::string_view field);
// A text without the spaces at both ends.
std::string sans_espaces(std::string_view text);

class DataFile {
 public:
  DataFile(Platform& platform, std::string path);

  const std::string& path() const { return path_; }
  // The whole file as the program works on it.
  const std::string& contenu_ini() const { return contenu_; }

  // Reads the file into contenu_ini; creates it with the defaults when it is missing. While a change
  // made in memory has not reached the disk, the memory copy is the truth and nothing is read.
  void lire_ini();
  // Replaces the key's field by the first 16 characters of value. A key absent from the text changes
  // nothing. The file on disk follows at the next flush.
  void ecrire_ini(std::string_view key, std::string_view value);
  // The 16 characters of the key's field; 16 spaces when the key is absent.
  std::string lire_champ(std::string_view key) const;
  long long lire_nombre(std::string_view key) const { return nombre_champ(lire_champ(key)); }
  // Appends a saved game at the end of the text.
  void ajouter(std::string_view record);

  // Writes contenu_ini to disk when it changed since the last write, atomically. On failure a French
  // message says so, the memory copy is kept and the next flush tries again. The program calls this
  // after every user action, so one action makes at most one physical write.
  bool flush();
  bool pending() const { return dirty_; }

 private:
  Platform& platform_;
  std::string path_;
  std::string contenu_;
  bool dirty_ = false;
};

// The data file's content when it is created: every key with its default.
std::string contenu_initial();

}  // namespace zok
