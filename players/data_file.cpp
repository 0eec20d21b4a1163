#include "players/data_file.h"

#include "app/platform.h"

namespace zok {

std::string champ16(long long) { return std::string(16, ' '); }
std::string texte16(std::string_view) { return std::string(16, ' '); }
long long nombre_champ(std::string_view) { return 0; }
std::string sans_espaces(std::string_view text) { return std::string(text); }

DataFile::DataFile(Platform& platform, std::string path) : platform_(platform), path_(std::move(path)) {}

void DataFile::lire_ini() {}
void DataFile::ecrire_ini(std::string_view, std::string_view) {}
std::string DataFile::lire_champ(std::string_view) const { return std::string(16, ' '); }
void DataFile::ajouter(std::string_view) {}
bool DataFile::flush() { return true; }

std::string contenu_initial() { return {}; }

}  // namespace zok
