#pragma once

#include <functional>
#include <string>
#include <vector>

// What no report may carry. The layers that hold keys, tokens and passwords each say so here, since a report is made
// where it cannot see them.

namespace tessaline {

/// For the rest of the run, what `secrets` gives is held by the process. It is asked afresh each time, on the main
/// thread, as logins and settings change what it holds.
void HoldSecrets(std::function<std::vector<std::string>()> secrets);

/// Every text that the process holds as a secret now, empty ones left out.
std::vector<std::string> HeldSecrets();

}  // namespace tessaline
