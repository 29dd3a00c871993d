/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON. Execute
 * splits off the command word, Run picks the branch for it, and Arguments parses the rest. A
 * failure at either step travels as an exception back to Execute, which answers with an error
 * object instead. Arguments are checked before the driver is called, so a malformed line leaves it
 * as it was.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "drive/Driver.h"

namespace tessaline {
namespace {

using Json = nlohmann::ordered_json;

// In seconds: 604800, the week that the usage text of `wait` states.
constexpr double kLongestWait = 7 * 24 * 3600;
constexpr double kFurthestPixel = 1e6;

/// What follows a command's name.
class Arguments {
public:
    Arguments(std::string_view text, std::string usage) : text_(text), usage_(std::move(usage)) {}

    void None() const { Numbers<0>(0, 0); }

    // Reads exactly N numbers, each within the bounds. For N = 2, "10 20" passes, while "10", "10
    // x" and "10 20 30" throw the usage.
    template <std::size_t N>
    std::array<double, N> Numbers(double min, double max) const {
        std::istringstream stream(text_);
        std::array<double, N> numbers{};
        for (double& number : numbers) Require(stream >> number && number >= min && number <= max);
        // Asks for eof() and not for success, because reading the last number may already have
        // reached the end. For N = 0 this is the whole check.
        Require((stream >> std::ws).eof());
        return numbers;
    }

    Vec2 Position() const {
        const auto [x, y] = Numbers<2>(-kFurthestPixel, kFurthestPixel);
        return {x, y};
    }

    bool Switch() const {
        Require(text_ == "on" || text_ == "off");
        return text_ == "on";
    }

    const std::string& Remainder() const {
        Require(!text_.empty());
        return text_;
    }

private:
    void Require(bool holds) const {
        if (!holds) throw std::runtime_error("usage: " + usage_);
    }

    std::string text_, usage_;
};

Json Describe(const std::vector<Driver::Entry>& entries) {
    // Rounds to hundredths in double, so a float's 0.1 prints as 0.1. Adding 0.0 turns a negative
    // zero into plain zero: -0.001 rounds to -0 and comes out as 0.
    const auto tidy = [](float pixels) { return std::round(pixels * 100.0) / 100 + 0.0; };
    Json objects = Json::array();
    for (const auto& [path, rect, text, sprite] : entries) {
        Json object{{"path", path},
                    {"rect", {tidy(rect.min.x), tidy(rect.min.y), tidy(rect.Size().x), tidy(rect.Size().y)}}};
        if (text) object["text"] = *text;
        if (sprite) object["sprite"] = *sprite;
        objects.push_back(std::move(object));
    }
    return {{"objects", std::move(objects)}};
}

Json Run(Driver& driver, const std::string& command, std::string_view rest) {
    const auto arguments = [&](const char* usage) { return Arguments(rest, command + usage); };
    if (command == "tree") {
        arguments("").None();
        return Describe(driver.Tree());
    }
    if (command == "wait") {
        driver.Wait(arguments(" SECONDS (a week at most)").Numbers<1>(0, kLongestWait)[0]);
    } else if (command == "down") {
        driver.Down(arguments(" X Y").Position());
    } else if (command == "move") {
        driver.Move(arguments(" X Y").Position());
    } else if (command == "up") {
        arguments("").None();
        driver.Up();
    } else if (command == "type") {
        driver.Type(arguments(" TEXT").Remainder());
    } else if (command == "online") {
        driver.SetOnline(arguments(" on|off").Switch());
    } else if (command == "focus") {
        arguments("").None();
        driver.Focus();
    } else if (command == "shot") {
        driver.Shot(arguments(" FILE").Remainder());
    } else {
        throw std::runtime_error("unknown command \"" + command + "\"");
    }
    return Json::object();
}

}  // namespace

std::string Driver::Execute(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string command(line.substr(0, line.find(' ')));
    Json answer;
    try {
        // Without a space, the command is the whole line and size() + 1 lies past its end, where
        // substr would throw. The min gives an empty rest: for "tree", 4 and not 5.
        answer = Run(*this, command, line.substr(std::min(command.size() + 1, line.size())));
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, since dump would
    // otherwise throw here, outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tessaline
