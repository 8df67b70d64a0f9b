/// Files as a crash, a full disk, another program or a curious user leaves them.
#pragma once

#include "Dice.h"

#include <string>
#include <vector>

namespace monkey
{

/// The files at any depth below a folder, whose path ends with a backslash.
std::vector<std::string> FilesBelow(const std::string& folder);

/// Cuts the file short, flips some of its bytes, adds a long tail, or replaces it with INI-like or random text.
/// A file that another holds open is left alone.
void SpoilFile(Dice& dice, const std::string& path);

/// Sections and keys with absurd values, broken brackets, lines without end.
std::string GarbageIni(Dice& dice);

/// An info file: mostly well formed, with wrong types, deep nesting, huge numbers and broken texts in it.
std::string GarbageJson(Dice& dice);

/// The bytes of a file, or none when it cannot be read.
std::string ReadQuietly(const std::string& path);

/// Writes the bytes, or does nothing when the file cannot be written.
void WriteQuietly(const std::string& path, const std::string& bytes);

} // namespace monkey
