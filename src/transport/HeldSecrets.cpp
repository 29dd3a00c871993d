#include "transport/HeldSecrets.h"

#include "engine/Engine.h"

namespace tessaline {
namespace {

struct Holders {
    std::vector<std::function<std::vector<std::string>()>> sources;
};

}  // namespace

void HoldSecrets(std::function<std::vector<std::string>()> secrets) {
    Engine::Local<Holders>().sources.push_back(std::move(secrets));
}

std::vector<std::string> HeldSecrets() {
    std::vector<std::string> held;
    for (const auto& source : Engine::Local<Holders>().sources)
        for (std::string& secret : source())
            if (!secret.empty()) held.push_back(std::move(secret));
    return held;
}

}  // namespace tessaline
