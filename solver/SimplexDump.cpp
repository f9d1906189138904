/*
 * Names the folder of a solve's dump, lays out numbers and names as text, and writes folders and
 * files through POSIX calls. WriteDumpFile joins its lines in memory and hands the result to
 * WriteDumpText, which makes no folders, so CreatePrivateFolders has to run first when the folder
 * is new. A failed system call surfaces as ESolverError, and the functions share no state.
 */
#include "solver/SimplexDump.h"

#include "solver/SolverError.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string SimplexDumpFolder(const std::string& root, int optimizationCount, int iterCount,
                              const std::string& stage)
{
    std::string safeStage = stage;
    for (char& c : safeStage)
        if (c == '/')
            c = '_';
    char counters[64];
    // The precision pads with zeros and cuts nothing: 12 gives 000012, while 1234567 stays whole.
    std::snprintf(counters, sizeof counters, "%.6d/%.6d-", optimizationCount, iterCount);
    return root + "DebugSimplex/" + counters + safeStage + "/";
}

std::string FormatGeneral(double value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Zero would fail the 0.00001 test below and come out as "0E0".
    if (value == 0)
        return "0";
    // 15 significant digits in scientific form give the digits and the
    // exponent; the rest is layout.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const char* e = std::strchr(buffer, 'e');
    // Read after rounding to 15 digits, so 999999.9999999999 has the digit 1 and exponent 6.
    const int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char* p = buffer; p != e; ++p)
        if (*p != '.')
            digits += *p;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text;
    const int intDigits = exponent + 1;
    // 1234.5 has digits 12345 and intDigits 4, so the point goes after the 4; 0.00123 has digits
    // 123 and intDigits -2, so two zeros follow "0."; 1e15 has intDigits 16 and becomes "1E15".
    if (intDigits <= 15 && std::fabs(value) >= 0.00001) {
        if (intDigits <= 0) {
            // Appended piece by piece: GCC 12 misreads a chain of + on
            // temporaries as an overlapping copy (-Wrestrict).
            text = "0";
            text += decimalSeparator;
            text.append(static_cast<size_t>(-intDigits), '0');
            text += digits;
        }
        else if (static_cast<int>(digits.size()) <= intDigits)
            text = digits + std::string(intDigits - digits.size(), '0');
        else
            text = digits.substr(0, intDigits) + decimalSeparator + digits.substr(intDigits);
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) {
            text += decimalSeparator;
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return value < 0 ? "-" + text : text;
}

std::string FormatName32(const std::string& name)
{
    constexpr int Width = 32;
    // Cut after 32 characters: a UTF-8 character starts at every byte that
    // is not a continuation byte (10xxxxxx).
    std::string cut;
    int characters = 0;
    for (char c : name) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Stops at the start of the 33rd character, not after the 32nd is counted, so that the
        // continuation bytes of the 32nd are still copied.
        if (starts && characters == Width)
            break;
        if (starts)
            ++characters;
        cut += c;
    }
    return std::string(Width - characters, ' ') + cut;
}

void WriteDumpFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : lines)
        text += line + "\r\n";
    WriteDumpText(path, text);
}

void CreatePrivateFolders(const std::string& path)
{
    // Each prefix up to a '/' in turn, and the whole path.
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string folder = path.substr(0, end);
        if (!folder.empty() && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            throw ESolverError("Cannot create the folder \"" + folder + "\": " + std::strerror(errno));
        if (end == std::string::npos || end + 1 >= path.size())
            break;
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the type is checked
    // here. An empty path fails here too.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw ESolverError("Cannot create the folder \"" + path + "\"");
}

void WriteDumpText(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw ESolverError("Cannot create the file \"" + path + "\": " + std::strerror(errno));
    const char* data = text.data();
    size_t left = text.size();
    // A write may take fewer bytes than offered, so the loop goes on from where it stopped. Empty
    // text leaves an empty file.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            throw ESolverError("Cannot write the file \"" + path + "\": " + std::strerror(error));
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // Some file systems report a failed write no earlier than at close.
    if (::close(fd) != 0)
        throw ESolverError("Cannot write the file \"" + path + "\": " + std::strerror(errno));
}
