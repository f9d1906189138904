#pragma once
// The pieces of the solver's debug dumps: the folder of one solve, the
// number and name formats of the dump files, and a dump file itself (UTF-8
// with a byte-order mark, lines ended by CR LF, readable by its owner only).

#include <string>
#include <vector>

// "<root>DebugSimplex/000003/000007-FirstTouch/": the folder of one solve,
// from the optimisation counter, the solve counter and the stage name. The
// root ends with '/' or is empty; a '/' in the stage name becomes '_', so
// that a stage stays one folder.
std::string SimplexDumpFolder(const std::string& root, int optimizationCount, int iterCount,
                              const std::string& stage);

// A number in the general format: the shortest of fixed and scientific
// notation with up to 15 significant digits, no trailing zeros, "1E-6" for
// small and large values, '.' or the separator given between the parts.
std::string FormatGeneral(double value, char decimalSeparator = '.');

// A name right-aligned in 32 characters and cut after 32 (counted in
// characters, not bytes).
std::string FormatName32(const std::string& name);

// Makes the folder with every missing parent; each folder made here is
// its owner's only (0700), those that were there keep their mode. Throws
// ESolverError naming the folder that cannot be made.
void CreatePrivateFolders(const std::string& path);

// Writes the text as it stands to the file (created or replaced, mode
// 0600). Throws ESolverError naming the file when it cannot be created or
// written.
void WriteDumpText(const std::string& path, const std::string& text);
// The lines after a byte-order mark, each ended by CR LF; fails the same way.
void WriteDumpFile(const std::string& path, const std::vector<std::string>& lines);
