#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What no report may carry. The layers that hold keys, tokens and passwords each say so here, since a report is made
// where it cannot see them.

namespace tessaline {

/// For the rest of the run, what `secrets` gives is held by the process. It is asked afresh each time, on the main
/// thread, as logins and settings change what it holds.
void HoldSecrets(std::function<std::vector<std::string>()> secrets);

/// Every text that the process holds as a secret now, empty ones left out.
std::vector<std::string> HeldSecrets();

/// `text` with every secret blanked where it stands whole, and secrets that overlap under one blank. Inside a longer
/// word or number a secret is left, since the blanks would spell it out.
std::string BlankOut(std::string_view text, const std::vector<std::string>& secrets);
/// BlankOut with what the process holds, for whatever is logged or shown.
std::string WithoutHeldSecrets(std::string_view text);
/// Cuts a blanked text to at most `length` bytes, between two characters. A cut inside a word may leave its beginning
/// standing as a secret, which goes too.
void ShortenBlanked(std::string& text, std::size_t length, const std::vector<std::string>& secrets);

}  // namespace tessaline
