#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace engine {

enum class FileRead { Ok, Missing, Failed };

// Reads a whole file that must be a regular file: a directory, FIFO or device in its place is a failure
// (opened without blocking, so a FIFO with no writer never hangs the caller), as is a file larger than
// `maxBytes`. `error` says why for Missing and Failed.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text,
                         std::string& error);

// Opens a regular file for appending, creating it when absent; nullptr (with `error`) when something else
// is in its place or it cannot be opened. Never blocks on a FIFO.
std::FILE* OpenRegularFileForAppend(const std::string& path, std::string& error);

} // namespace engine
