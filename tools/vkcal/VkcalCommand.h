#pragma once
// vkcal's command table. A file of commands registers each of its commands once at start-up:
//
//     static const VkcalRegistration pack{{"pack", "good|fast IN OUT", "compress ...", RunPack}};
//
// main() finds the command by its word and runs it with the arguments that follow the word. The
// table's order is the order of `vkcal --help`, which sorts by word.

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// A command's own failure: main prints "vkcal: " + the message on one line of stderr and exits
// with status 1. Any other exception's message is printed as it is (a component's message).
class VkcalFailure : public std::runtime_error {
  public:
    using runtime_error::runtime_error;
};

struct VkcalCommand {
    std::string Word;       // "pack"
    std::string Arguments;  // "good|fast IN OUT", for the usage line
    std::string Help;       // one line
    // Runs with the arguments after the word; returns the exit status (0 when it worked).
    int (*Run)(const std::vector<std::string>& arguments);
};

std::vector<VkcalCommand>& VkcalCommands();

struct VkcalRegistration {
    explicit VkcalRegistration(VkcalCommand command);
};

// `vkcal info FILE` prints "key: value" lines: first the container's (method, sizes), then those
// of every describer that recognises the payload. A describer writes its lines and returns true,
// or returns false without writing when the payload is not of its kind. path names the file in
// its errors.
using VkcalPayloadDescriber = bool (*)(const std::vector<std::uint8_t>& payload,
                                       const std::string& path, std::ostream& out);

std::vector<VkcalPayloadDescriber>& VkcalPayloadDescribers();

struct VkcalDescriberRegistration {
    explicit VkcalDescriberRegistration(VkcalPayloadDescriber describer);
};
