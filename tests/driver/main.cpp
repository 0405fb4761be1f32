// Plays the game by one command a line on standard input, and answers each with one line of JSON.

#include <csignal>
#include <ctime>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/driver.h"
#include "engine/base/strings.h"
#include "platform/data_folder.h"

namespace {

using Json = nlohmann::ordered_json;
using test::Driver;
using test::DriverError;

class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Takes the next word off the line, so the order of calls is the order of the arguments.
    std::string Word() {
        std::string word;
        if (!(words_ >> word)) throw DriverError("an argument is missing");
        return word;
    }

    float Number() {
        const std::string word = Word();
        const auto number = engine::ParseFloat(word);
        // The upper limit also keeps large counts within an int when Perform converts them.
        if (!number || *number < 0 || *number > 1e7f)
            throw DriverError("\"" + word + "\" is no usable number");
        return *number;
    }

    std::string Rest() {
        // At least one word is required. Spaces inside the text stay, those around it go.
        std::string rest = Word(), more;
        std::getline(words_, more);
        return std::string(engine::Trim(rest + more));
    }

private:
    std::istringstream words_;
};

void Perform(Driver& driver, Arguments arguments, Json& answer) {
    const std::string command = arguments.Word();
    if (command == "wait") {
        driver.Wait(arguments.Number());
    } else if (command == "tap") {
        driver.Tap(arguments.Rest());
    } else if (command == "touch") {
        // Braces evaluate from left to right, so x is read before y. Function arguments would not
        // guarantee that.
        const engine::Vec2 point{arguments.Number(), arguments.Number()};
        driver.Touch(point, arguments.Number());
    } else if (command == "key") {
        const std::string name = arguments.Word();
        const auto key = engine::KeyNamed(name);
        if (!key) throw DriverError("no key is named \"" + name + "\"");
        driver.PressKey(*key);
    } else if (command == "type") {
        driver.Type(arguments.Rest());
    } else if (command == "bat") {
        const auto style = test::BattingStyleNamed(arguments.Word());
        // A fraction in the number of balls is cut off.
        answer["balls"] = driver.Bat(style, static_cast<int>(arguments.Number()));
    } else if (command == "monkey") {
        driver.Monkey(arguments.Number());
    } else if (command == "shot") {
        driver.Shot(arguments.Rest());
    } else {
        throw DriverError("unknown command \"" + command + "\"");
    }
}

Json Answer(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        // A failed command still gets a full answer, with the scene, buttons and texts as it left
        // them.
        Perform(driver, Arguments(line), answer);
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    answer["scene"] = driver.Scene();
    answer["buttons"] = driver.Buttons();
    answer["texts"] = driver.Texts();
    // Empties the log, so each line is reported in one answer only.
    answer["log"] = std::exchange(driver.log, {});
    return answer;
}

}  // namespace

int main(int argc, char** argv) {
    // With the signal ignored, a write beyond the file size limit fails with an error instead of
    // ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        auto flags = app::ParseFlags(argc, argv);
        if (!flags) return 0;
        // Without this the driver would play in an empty folder of its own.
        if (flags->dataFolder.empty()) flags->dataFolder = platform::DefaultDataFolder();
        Driver driver(*flags, std::time(nullptr));
        // Runs the first frame before any command, so the first answer already describes a running
        // game.
        driver.RunFrame();
        for (std::string line; std::getline(std::cin, line);) {
            if (engine::Trim(line).empty()) continue;
            // Invalid UTF-8 is replaced, since dump would otherwise throw. Flushing after each
            // answer lets a program that waits at the other end of a pipe go on.
            std::cout << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace)
                      << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "runchase-drive: " << error.what() << '\n';
        return 1;
    }
}
