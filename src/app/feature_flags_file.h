#pragma once
// Setting.ini: despite its name a binary file of one 8-byte record, the four radio feature flags
// as 16-bit little-endian integers. Read at start, written back at exit.

#include <QString>

#include <array>
#include <cstdint>

using RadioFeatureFlagArray = std::array<int16_t, 4>;

// The flags of the file. A missing file is created empty and gives four zeros, as does an empty
// one; a file shorter than the record gives zeros for the flags it does not hold. A file that
// cannot be opened or read gives 1, 1, 1, 0.
RadioFeatureFlagArray ReadFeatureFlags(const QString& path);

// Writes the record at the start of the file, keeping any bytes after it; whether it worked. A
// file longer than its kind holds (the record and one appended block, app/file_start.h) is not
// read, and nothing is written.
bool WriteFeatureFlags(const QString& path, const RadioFeatureFlagArray& flags);
