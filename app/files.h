#pragma once
// Whole-file access with the standard library.

#include <optional>
#include <string>

namespace zok {

std::optional<std::string> read_whole_file(const std::string& path);
// Writes a temporary file in the same folder, flushes it to disk and renames it over the target, so
// the target holds either its old or its new content, never a part. False on any failure.
bool write_file_atomically(const std::string& path, const std::string& bytes);

}  // namespace zok
