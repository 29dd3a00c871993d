#include "app/Options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <charconv>

#include "engine/platform/Application.h"

namespace tessaline {
namespace {

template <class T>
T Number(std::string_view text, T min, T max, const char* complaint) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || number < min || number > max) throw std::runtime_error(complaint);
    return number;
}

Vec2i ParseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        return Number(digits, 64, 8192, "--size takes WIDTHxHEIGHT, each from 64 to 8192");
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

Options::Address ParseAddress(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    const bool hasHost = colon != std::string_view::npos && colon > 0;
    const int port = Number(hasHost ? text.substr(colon + 1) : "", 1, 65535, "--backend takes HOST:PORT");
    return {std::string(text.substr(0, colon)), port};
}

void Declare(CLI::App& cli, Options& options) {
    const auto add = [&cli](const char* name, const char* value, const char* help,
                            const std::function<void(const std::string&)>& take) {
        cli.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    add("--data-dir", "DIR", "The persistent data folder (default: the user's)", [&](const std::string& text) {
        if (text.empty()) throw std::runtime_error("--data-dir takes a folder, and an empty name is none");
        options.dataDir = std::filesystem::absolute(text);
    });
    add("--size", "WxH", "The window's size (default: 540x960)",
        [&](const std::string& text) { options.size = ParseSize(text); });
    add("--scene", "NAME", "The first scene (default: the game's)",
        [&](const std::string& text) { options.scene = text; });
    add("--seed", "N", "The seed of the game's random draws", [&](const std::string& text) {
        options.seed = Number<std::uint64_t>(text, 0, UINT64_MAX, "--seed takes a whole number, 0 or more");
    });
    add("--backend", "HOST:PORT", "Send .localhost names there and start no backend",
        [&](const std::string& text) { options.backend = ParseAddress(text); });
    cli.add_flag("--offline", options.offline, "Report no network");
    cli.set_version_flag("--version", Application::ProductName() + " " + Application::Version());
}

}  // namespace

std::filesystem::path Options::DataFolder() const {
    return dataDir.empty() ? Application::UserDataFolder() : dataDir;
}

int RunWithOptions(int argc, const char* const* argv, const std::string& description, void (*program)(const Options&)) {
    const std::string name = std::filesystem::path(argc > 0 ? argv[0] : "tessaline").filename();
    CLI::App cli(description, name);
    Options options;
    try {
        Declare(cli, options);
        cli.parse(argc, argv);
        program(options);
        return 0;
    } catch (const CLI::Success& answer) {
        return cli.exit(answer);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace tessaline
