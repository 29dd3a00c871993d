/*
 * Keeps a list of path beginnings and tests paths against it as text.
 */
#include "transport/ReservedFiles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tessaline {
namespace {

struct Reserved {
    std::vector<std::string> beginnings;
};

}  // namespace

void ReserveFile(const std::filesystem::path& path) {
    Engine::Local<Reserved>().beginnings.push_back(path.lexically_normal());
}

// Both sides are normalised by text alone, so "a/./b" matches "a/b", but a relative path does not
// match an absolute one.
bool IsReservedFile(const std::filesystem::path& path) {
    const std::string text = path.lexically_normal();
    return std::ranges::any_of(Engine::Local<Reserved>().beginnings,
                               [&text](const std::string& beginning) { return text.starts_with(beginning); });
}

}  // namespace tessaline
